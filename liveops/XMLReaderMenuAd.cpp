// The menu-advert document: one entry per app, keyed by the package identifier, and "common" for
// every other app.
#include <exception>
#include <string>

#include "liveops/AdManager.h"
#include "liveops/MenuAdPage.h"
#include "liveops/NotificationController.h"
#include "liveops/PictureSprite.h"
#include "liveops/WebViewController.h"
#include "liveops/WelcomeGiftPage.h"
#include "liveops/XMLReader.h"
#include "platform/core/Log.h"
#include "platform/services/App.h"
#include "platform/services/Downloads.h"
#include "platform/services/Prefs.h"
#include "platform/services/XmlDocument.h"
#include "platform/services/XmlError.h"

using namespace platform;

Routine XMLReader::LoadMenuAdXML() {
    if (!AdManager::instance->isWifi_OR_Data_Availble()) co_return;
    DownloadRef request = Downloads::GetText(AdManager::instance->MenuAdUrl);
    co_await WaitForDownload(request);
    if (request->HasError()) co_return;
    Log::Error("implement code");
    XmlDocument doc = XmlDocument::Parse(request->Text(), "menu-advert document");
    // A malformed text still starts the push set-up; the read then goes on with what parsed.
    if (!doc.IsWellFormed()) NotificationController::instance->initPushLocally();
    const XmlElement& root = doc.DocumentElement();
    // Any other document element leaves MainMenuAdNode empty, which ReadMenuAdXmlData turns into
    // an XmlError, so a wrong document ends in the catch below.
    MainMenuAdNode = root.Name() == "games" ? root : XmlElement{};
    try {
        ReadMenuAdXmlData();
    } catch (const std::exception& e) {
        Log::Error(std::string("XMLReader: the menu-advert read stopped: ") + e.what());
    }
}

// Applies the entry field by field with no rollback: an exception half way leaves the earlier
// fields changed and skips both the picture download and the push set-up at the end.
void XMLReader::ReadMenuAdXmlData() {
    if (!MainMenuAdNode) throw XmlError("the document element is not games");
    AdManager& m = *AdManager::instance;
    XmlElement entry = MainMenuAdNode.FirstChild(App::PackageIdentifier());
    // An app with its own entry never falls back to "common", not even for single attributes, and
    // pushservice is read only from such an entry.
    if (entry) {
        Log::Info("---------- found");
        if (entry.HasAttribute("pushservice")) {
            const std::string value = entry.Attribute("pushservice");
            const size_t cut = value.find('_');
            // Splits at the first two underscores: "app1_proj_x" gives PushAppID "app1" and
            // GoogleProjectID "proj". Without any underscore the whole value lands in PushAppID
            // before the throw.
            NotificationController::instance->PushAppID = value.substr(0, cut);
            if (cut == std::string::npos) throw XmlError("pushservice holds no '_'");
            // A second underscore is optional: when find returns npos, the length below becomes
            // huge and substr clips it, so "app1_proj" also gives "proj".
            const size_t end = value.find('_', cut + 1);
            NotificationController::instance->GoogleProjectID =
                value.substr(cut + 1, end - cut - 1);
        }
    } else {
        Log::Info("not found");
        entry = MainMenuAdNode.RequireChild("common");
    }
    m.MenuAdImgLink = entry.RequireAttribute("mimg");
    m.MenuAdLinkTo = entry.RequireAttribute("linkto");
    m.MgLink = entry.RequireAttribute("MgLink");
    m.ExitLink = entry.RequireAttribute("exitLink");
    WebViewController::instance->LoadDummyUrls();
    // An empty link means no advert picture. Otherwise LoadMenuAd runs at once up to its first
    // wait, so it relies on the fields set above.
    if (!m.MenuAdImgLink.empty()) StartRoutine(LoadMenuAd(), "LoadMenuAd");
    NotificationController::instance->initPushLocally();
}

Routine XMLReader::LoadMenuAd() {
    AdManager& m = *AdManager::instance;
    DownloadRef request = Downloads::GetPicture(m.MenuAdImgLink, m.MenuAdUrl);
    co_await WaitForDownload(request);
    if (request->HasError()) {
        Log::Info("menuAd not loaded=" + request->Error());
        co_return;
    }
    Log::Info(std::string("---------- OpenMenuScene from XML Reader is Menuloaded=") +
              (m.IsMenuLoaded ? "True" : "False"));
    // The picture must be in menuAdImg before the page is told to refresh its texture and before
    // the menu scene opens.
    m.menuAdImg = PictureSprite::Make(request->GetPicture(), "menuAd");
    MenuAdPage::instance->SetMenuAdTexture();
    // The menu waits while the welcome gift page is showing, and also until the gift is recorded
    // as received; an unset preference counts as "false".
    if (!WelcomeGiftPage::instance->Object().ActiveInHierarchy() &&
        Prefs::GetString("IsGotWelcomeGift", "false") == "true") {
        // Started on AdManager, so the routine lives and stops with that object and not with this
        // reader.
        m.StartRoutine(m.OpenMenuScene(0, true), "OpenMenuScene");
    }
}
