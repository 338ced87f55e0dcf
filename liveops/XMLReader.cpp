/*
 * Downloads the common configuration and copies its values into AdManager and
 * NotificationController, then fetches the more-games pictures one after another. LoadAllCommonXML
 * waits for the text and keeps its root in MainNode, ReadAllCommonXmlData stores the values in a
 * fixed order, and ReadMoreGames starts the chain of DownloadImg routines. The last picture of a
 * complete chain hands over to LCMoreGames. Values are written as they are read, so an error part
 * way leaves the earlier ones in place.
 */
#include "liveops/XMLReader.h"

#include <exception>
#include <string>
#include <vector>

#include "liveops/AdManager.h"
#include "liveops/LCMoreGames.h"
#include "liveops/NotificationController.h"
#include "liveops/PictureSprite.h"
#include "platform/core/Log.h"
#include "platform/services/Downloads.h"
#include "platform/services/TextConvert.h"
#include "platform/services/XmlDocument.h"
#include "platform/services/XmlError.h"

using namespace platform;

namespace {

constexpr int MaxMoreGames = 10;

// Clears `list`, then appends the "_"-joined integers of `text`; a bad item throws with the
// items before it kept.
void ReadIntList(const std::string& text, std::vector<int>& list) {
    list.clear();
    TextConvert::AppendIntList(text, list);
}

}  // namespace

void XMLReader::Start() {
    StartRoutine("LoadAllCommonXML");
    StartRoutine("LoadMenuAdXML");
}

void XMLReader::DeclareMethods(MethodTable& t) {
    t.AddRoutine("LoadAllCommonXML", &XMLReader::LoadAllCommonXML);
    t.AddRoutine("LoadMenuAdXML", &XMLReader::LoadMenuAdXML);
}

Routine XMLReader::LoadAllCommonXML() {
    if (!AdManager::instance->isWifi_OR_Data_Availble()) co_return;
    DownloadRef request = Downloads::GetText(AdManager::instance->AllCommonUrl);
    co_await WaitForDownload(request);
    if (request->HasError()) co_return;
    Log::Error("implement code");
    // A malformed text keeps a root that was complete before the fault (trailing text).
    XmlDocument doc = XmlDocument::Parse(request->Text(), "common configuration document");
    const XmlElement& root = doc.DocumentElement();
    // A root with another name becomes an empty element, which ReadAllCommonXmlData rejects with
    // an error that is logged below.
    MainNode = root.Name() == "GameData" ? root : XmlElement{};
    try {
        ReadAllCommonXmlData();
    } catch (const std::exception& e) {
        Log::Error(std::string("XMLReader: the common configuration read stopped: ") + e.what());
    }
}

// There is no rollback. If "Desc" is missing, for example, the levels, coins and ad rotations are
// already replaced, while the texts, delays and everything read later keep their former values.
void XMLReader::ReadAllCommonXmlData() {
    if (!MainNode) throw XmlError("the document element is not GameData");
    AdManager& m = *AdManager::instance;
    XmlElement levels = MainNode.RequireChild("PopUpLvls");
    ReadIntList(levels.RequireAttribute("RateInLvls"), m.RatingPopInLevels);
    ReadIntList(levels.RequireAttribute("ShareInLvls"), m.SharingPopInLevels);
    XmlElement coins = MainNode.RequireChild("Coins");
    m.RateCoins = TextConvert::ToInt(coins.RequireAttribute("RateCoins"));
    m.ShareCoins = TextConvert::ToInt(coins.RequireAttribute("ShareCoins"));
    XmlElement adType = MainNode.RequireChild("AdType");
    ReadIntList(adType.RequireAttribute("RotationType"), m.RotationAdsList);
    ReadIntList(adType.RequireAttribute("RotationRewardType"), m.RotationVideoAdsList);
    // Reached only when both rotation lists were read in full; a bad item in either skips it.
    m.SetInitialAdIndex();
    XmlElement desc = MainNode.RequireChild("Desc");
    m.RateDesc = desc.RequireAttribute("RateDesc");
    m.ShareDesc = desc.RequireAttribute("ShareDesc");
    XmlElement delay = MainNode.RequireChild("Addelay");
    m.LcAdDelay = TextConvert::ToFloat(delay.RequireAttribute("lcaddelay"));
    m.LfAdDelay = TextConvert::ToFloat(delay.RequireAttribute("lfaddelay"));
    m.PreLfAdDelay = TextConvert::ToFloat(delay.RequireAttribute("prelfdelay"));
    m.LsAdDelay = TextConvert::ToFloat(delay.RequireAttribute("upldelay"));
    m.UpgradeAdDelay = TextConvert::ToFloat(delay.RequireAttribute("upldelay"));
    m.AdDelay = TextConvert::ToInt(delay.RequireAttribute("Addelay"));
    // With a delay of 30 this stores -30, so at time 0 the full delay already counts as elapsed.
    m.LastAdShownTime = -static_cast<float>(m.AdDelay);
    m.ShareUrl = MainNode.RequireChild("shareLink").RequireAttribute("urlFB");
    // Collected apart from the slots, so a short list overwrites only the first ones: three items
    // change slots 0 to 2 and leave the others alone.
    std::vector<int> pages;
    try {
        TextConvert::AppendIntList(MainNode.RequireChild("AdIn").RequireAttribute("pages"), pages);
    } catch (...) {
        // The items before the bad one still go to their slots.
        for (size_t i = 0; i < pages.size() && i < m.AdInPages.size(); ++i)
            m.AdInPages[i] = pages[i];
        // Rethrown so the read still stops here, before the notification and more-games parts.
        throw;
    }
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i >= m.AdInPages.size()) throw XmlError("AdIn pages holds more than six items");
        m.AdInPages[i] = pages[i];
    }
    // Optional, unlike the elements above. "app_12_x" gives cut 3 and end 6, so the two parts are
    // "app" and "12" and the rest is dropped. With no second '_' the length is huge and substr
    // stops at the end of the text.
    if (XmlElement push = MainNode.FirstChild("Notification")) {
        const std::string value = push.RequireAttribute("pushservice");
        const size_t cut = value.find('_');
        // Without a '_' the whole value is stored here before the next line throws.
        NotificationController::instance->PushAppID = value.substr(0, cut);
        if (cut == std::string::npos) throw XmlError("Notification pushservice holds no '_'");
        const size_t end = value.find('_', cut + 1);
        NotificationController::instance->GoogleProjectID = value.substr(cut + 1, end - cut - 1);
    }
    MoreGamesNode = MainNode.FirstChild("moregames");
    if (MoreGamesNode) ReadMoreGames();
}

void XMLReader::ReadMoreGames() {
    AdManager& m = *AdManager::instance;
    m.MgImgLinkList.clear();
    // Gaps in the numbering close up: with only links 1 and 3 present, they land at positions 0
    // and 1.
    for (int n = 1; n <= MaxMoreGames; ++n) {
        const std::string name = "mgImgLink" + std::to_string(n);
        if (MoreGamesNode.HasAttribute(name))
            m.MgImgLinkList.push_back(MoreGamesNode.Attribute(name));
    }
    m.MgLinkToList.clear();
    // Looks up no more targets than there are pictures, so this list is never the longer one.
    // DownloadImg relies on that when it checks an index against the targets and then uses it on
    // the picture links.
    for (size_t n = 1; n <= m.MgImgLinkList.size(); ++n) {
        const std::string name = "mgLinkto" + std::to_string(n);
        if (MoreGamesNode.HasAttribute(name))
            m.MgLinkToList.push_back(MoreGamesNode.Attribute(name));
    }
    // The slots must exist before the first download, which writes by index. An empty sprite marks
    // a picture not yet loaded.
    m.MgImgList.assign(m.MgImgLinkList.size(), Sprite{});
    if (!m.MgImgLinkList.empty()) StartRoutine(DownloadImg(m.MgImgLinkList[0], 0), "DownloadImg");
}

// `url` is taken by value so that the routine owns its text across the wait.
Routine XMLReader::DownloadImg(std::string url, int Index) {
    AdManager& m = *AdManager::instance;
    const int found = IsFoundMGLink(Index);
    NextMGIndex = Index + 1;
    // The field moves on when a later picture starts inside this routine; this one's own
    // successor decides what happens after it.
    const int next = NextMGIndex;
    // An equal link that is already loaded shares its sprite instead of being downloaded again.
    if (found != -1) {
        m.MgImgList[Index] = m.MgImgList[found];
    } else {
        DownloadRef request = Downloads::GetPicture(url, m.AllCommonUrl);
        co_await WaitForDownload(request);
        // A failed download gives the platform's placeholder picture, used as it comes.
        m.MgImgList[Index] =
            PictureSprite::Make(request->GetPicture(), "moregames" + std::to_string(Index));
    }
    // Started only after this slot is filled, so the pictures load in turn and a later duplicate
    // can find this one.
    if (next < static_cast<int>(m.MgLinkToList.size())) {
        StartRoutine(DownloadImg(m.MgImgLinkList[next], next), "DownloadImg");
    }
    // With three pictures, only the routine for index 2 has next = 3 and passes this test. The
    // flag keeps an existing list from being built again.
    if (!LCMoreGames::instance->IsCreatedMGList && next >= static_cast<int>(m.MgImgList.size())) {
        LCMoreGames::instance->CreateMGList(static_cast<int>(m.MgImgList.size()));
    }
}

int XMLReader::IsFoundMGLink(int Index) {
    const AdManager& m = *AdManager::instance;
    for (int j = 0; j < static_cast<int>(m.MgImgLinkList.size()); ++j) {
        if (j == Index) continue;
        // The sprite test skips equal links not loaded yet. For links A, B, A, index 0 gets -1
        // because slot 2 is still empty, and index 2 later gets 0.
        if (m.MgImgLinkList[j] == m.MgImgLinkList[Index] && m.MgImgList[j]) return j;
    }
    return -1;
}
