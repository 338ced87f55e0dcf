// The menu-advert document over HTTP: the entry of this app or the common one, the push ids,
// the two web-view addresses for the host, the advert picture and where a bad document stops.
#include <string>
#include <vector>

#include "liveops/MenuAdPage.h"
#include "platform/services/HostBridge.h"
#include "platform/services/PushService.h"
#include "tests/liveops/DocumentsFixture.h"

using namespace liveopstest;

namespace {

// Read() stores this as package.identifier, which makes an element of this name the app's own
// entry. Any other name, such as org.other.game, belongs to another app, and then the common entry
// is used.
constexpr const char* Package = "com.example.railgame";

// Each test serves one document through Read() and then compares fields, host calls, requests and
// push starts. Read() first puts "old" in every field the document may fill, so a field that still
// says "old" was never assigned, while an empty string was assigned as empty.
class MenuAdDocumentTest : public DocumentsTest {
  protected:
    // Serves the document on a later run, marks the fields it may fill, lets the downloads end.
    void Read(const std::string& menuAd) {
        Settings::Set("package.identifier", Package);
        Serve(nullptr, menuAd.c_str());
        // Calls from the start-up are dropped here, so HostCalls() lists only what this document
        // causes.
        HostBridge::ClearCalls();
        AdManager& m = Manager();
        m.MenuAdImgLink = m.MenuAdLinkTo = m.MgLink = m.ExitLink = "old";
        Push().PushAppID = Push().GoogleProjectID = "old";
        // PushStarts() counts log lines, so the log has to be emptied before Settle() lets the
        // read happen, or lines of an earlier Read() would be counted too.
        log.Clear();
        Settle();
    }
    // One entry; `extra` holds more attributes, `skip` names one to leave out.
    std::string Entry(const std::string& name, const std::string& extra = "",
                      const std::string& image = "/ad.png", const std::string& skip = "") const {
        std::string out = "<" + name + " " + extra;
        auto add = [&](const std::string& a, const std::string& v) {
            // A skipped attribute is absent altogether, which the reader treats differently from
            // an empty one. Values stand in single quotes, so a value holding that character would
            // break the markup.
            if (a != skip) out += " " + a + "='" + v + "'";
        };
        // An empty `image` gives mimg='' and not the server's bare address, so the attribute
        // exists but names no picture.
        add("mimg", image.empty() ? "" : Url(image));
        add("linkto", "https://example.invalid/" + name + "/ad");
        add("MgLink", "https://example.invalid/" + name + "/more");
        add("exitLink", "https://example.invalid/" + name + "/exit");
        return out + "/>";
    }
    static std::vector<std::string> HostCalls() {
        std::vector<std::string> out;
        // Only static calls on the companion class count; other bridge traffic would make the
        // exact comparisons in the tests fail.
        for (const HostCall& c : HostBridge::Calls())
            if (c.kind == HostCall::Kind::CallStatic && c.className == Companion)
                out.push_back(c.member + "(" + c.args + ")");
        return out;
    }
    // Calls of initPushLocally: the first sets the service up, later ones say it is set up.
    [[nodiscard]] int PushStarts() const {
        // The first start leaves the service initialized and adds no such line, while each later
        // one adds one. Two starts therefore give 1 + 1 = 2, and a read that stops before the
        // set-up gives 0.
        return (PushService::IsInitialized() ? 1 : 0) +
               CountLines("push already set up in this process");
    }
    [[nodiscard]] static bool Pushed(const std::string& app) { return PushService::AppId() == app; }
};

}  // namespace

// The app's own entry stands between a foreign one and the common one, so neither the first nor
// the last entry wins by position. The push attribute is cut at '_': "app-id_777_x" gives the
// application "app-id" and the project "777", and the third piece is not used.
TEST_F(MenuAdDocumentTest, ThisAppsEntryGivesTheLinksThePushIdsAndThePicture) {
    Read("<games>" + Entry("org.other.game") + Entry(Package, "pushservice='app-id_777_x'") +
         Entry("common") + "</games>");
    const AdManager& m = Manager();
    EXPECT_TRUE(log.Has(LogLevel::Info, "---------- found"));
    EXPECT_EQ(m.MenuAdImgLink, Url("/ad.png"));
    EXPECT_EQ(m.MenuAdLinkTo, std::string("https://example.invalid/") + Package + "/ad");
    EXPECT_EQ(m.MgLink, std::string("https://example.invalid/") + Package + "/more");
    EXPECT_EQ(m.ExitLink, std::string("https://example.invalid/") + Package + "/exit");
    // The vectors are compared in order, so the exit view must be requested before the more-games
    // view.
    const std::vector<std::string> host = {
        "LoadDummyExitView(string '" + m.ExitLink + "')",
        "LoadDummyMoreGamesView(string '" + m.MgLink + "')",
    };
    EXPECT_EQ(HostCalls(), host);
    EXPECT_EQ(PushStarts(), 1);
    EXPECT_EQ(Push().GoogleProjectID, "777");
    // This asks the service itself, not the controller's field, so it shows that the ids were
    // stored before the set-up ran.
    EXPECT_TRUE(Pushed("app-id")) << log.Dump();
    EXPECT_EQ(Requests("/ad.png"), 1);
    ASSERT_TRUE(m.menuAdImg);
    EXPECT_EQ(m.menuAdImg.GetTexture().Width(), 16);
    EXPECT_TRUE(MenuAdPage::instance->MenuAdImg->GetSprite() == m.menuAdImg);
}

// With no entry of its own the app takes its links from the common one, but the push fields keep
// "old" although both entries carry ids. The set-up still starts once, and both web views are
// still requested.
TEST_F(MenuAdDocumentTest, AnotherAppTakesTheCommonEntryAndIgnoresItsPushIds) {
    Read("<games>" + Entry("org.other.game", "pushservice='other_1'") +
         Entry("common", "pushservice='common_2'") + "</games>");
    EXPECT_TRUE(log.Has(LogLevel::Info, "not found"));
    EXPECT_EQ(Manager().MgLink, "https://example.invalid/common/more");
    EXPECT_EQ(Push().PushAppID, "old");
    EXPECT_EQ(Push().GoogleProjectID, "old");
    EXPECT_EQ(PushStarts(), 1);
    EXPECT_EQ(HostCalls().size(), 2u);
}

TEST_F(MenuAdDocumentTest, AnEmptyPictureAddressOrAFailedPictureGivesNoAdvert) {
    Read("<games>" + Entry("common", "", "") + "</games>");
    EXPECT_EQ(Manager().MenuAdImgLink, "");
    EXPECT_EQ(Requests("/ad.png"), 0);
    EXPECT_FALSE(Manager().menuAdImg);
    EXPECT_EQ(PushStarts(), 1) << "the push set-up still starts";

    // Here the address is not empty, so a request goes out and fails. The outcome for the advert
    // is the same as with no address.
    Read("<games>" + Entry("common", "", "/nowhere.png") + "</games>");
    EXPECT_TRUE(log.Has(LogLevel::Info, "menuAd not loaded=HTTP 404")) << log.Dump();
    EXPECT_FALSE(Manager().menuAdImg);
}

TEST_F(MenuAdDocumentTest, ABadDocumentStopsWhereItFailsWithoutLinksForTheHost) {
    struct Case {
        std::string name;
        std::string doc;
        int pushStarts;
        std::string imgLink;  // MenuAdImgLink afterwards
    };
    // The last column shows how far the read got. mimg is stored before linkto is looked up, so a
    // missing linkto still leaves the picture address, while the push ids are handled before mimg,
    // so 'lonely' leaves it "old". Only the malformed document starts the push set-up, from the
    // caught parse failure.
    const Case cases[] = {
        {"no linkto", "<games>" + Entry("common", "", "/ad.png", "linkto") + "</games>", 0,
         Url("/ad.png")},
        {"no mimg", "<games>" + Entry("common", "", "/ad.png", "mimg") + "</games>", 0, "old"},
        {"no entry at all", "<games>" + Entry("org.other.game") + "</games>", 0, "old"},
        {"another root", "<apps>" + Entry("common") + "</apps>", 0, "old"},
        {"pushservice without '_'", "<games>" + Entry(Package, "pushservice='lonely'") + "</games>",
         0, "old"},
        {"malformed", "<games>" + Entry("common") + "<common", 1, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read(c.doc);
        EXPECT_EQ(PushStarts(), c.pushStarts);
        EXPECT_EQ(Manager().MenuAdImgLink, c.imgLink);
        EXPECT_EQ(Manager().ExitLink, "old");
        EXPECT_TRUE(HostCalls().empty());
        EXPECT_EQ(Requests("/ad.png"), 0);
        EXPECT_FALSE(Manager().menuAdImg);
    }
    // This looks at the state left by the last case in the table, so the malformed document has to
    // stay last.
    EXPECT_EQ(Push().PushAppID, "old") << "the malformed case changed nothing";
    Read("<games>" + Entry(Package, "pushservice='lonely'") + "</games>");
    // "lonely" has only one piece. It is stored as the application id, and the read stops at the
    // absent second piece, so the project id stays "old".
    EXPECT_EQ(Push().PushAppID, "lonely");
    EXPECT_EQ(Push().GoogleProjectID, "old");
    EXPECT_TRUE(log.HasError("the menu-advert read stopped")) << log.Dump();
}

// Unlike the malformed case above, the root element is closed before the stray text. The failure
// starts the set-up once, the completed read starts it again, and the links and the picture still
// arrive.
TEST_F(MenuAdDocumentTest, TrailingTextStartsThePushSetUpTwiceAndTheEntryIsRead) {
    Read("<games>" + Entry("common") + "</games><oops");
    EXPECT_EQ(PushStarts(), 2);
    EXPECT_EQ(Manager().ExitLink, "https://example.invalid/common/exit");
    EXPECT_TRUE(Manager().menuAdImg);
}

// The push set-up runs once a process: with trailing text the call from the caught failure sets
// it up with the ids in place then, and the ids of this app's entry, read after it, stay unused.
TEST_F(MenuAdDocumentTest, WithTrailingTextTheFailuresPushSetUpCountsAndTheEntrysIdsAreUnused) {
    Read("<games>" + Entry(Package, "pushservice='entry-app_222'") + "</games><oops");
    EXPECT_TRUE(log.Has(LogLevel::Info, "---------- found"));
    EXPECT_EQ(Push().PushAppID, "entry-app") << "the entry is read";
    EXPECT_EQ(Push().GoogleProjectID, "222");
    EXPECT_EQ(PushStarts(), 2);
    // "old" is the mark Read() put in the fields, so it is what the service received when the
    // failure started it.
    EXPECT_TRUE(Pushed("old")) << "set up before the entry was read: " << PushService::AppId();
    EXPECT_EQ(PushService::SenderNumber(), "old");
    EXPECT_EQ(PushService::Posts().size(), 1u) << "one reminder, not one per call";
    EXPECT_EQ(Manager().ExitLink, std::string("https://example.invalid/") + Package + "/exit");
}

TEST_F(MenuAdDocumentTest, OnALaterRunThePictureOpensTheMenuAtOnce) {
    // Taken before Read(), so the time spent settling the downloads counts towards the limit of 4
    // s.
    const double start = Time::Now();
    Read("<games>" + Entry("common") + "</games>");
    ASSERT_TRUE(Manager().menuAdImg);
    EXPECT_TRUE(
        log.Has(LogLevel::Info, "---------- OpenMenuScene from XML Reader is Menuloaded=False"));
    EXPECT_TRUE(Runtime::RunUntil([] { return MenuLoaded(); }, 3));
    EXPECT_LT(Time::Now() - start, 4) << "well before the 8 s wait";
    EXPECT_EQ(menuBuilds, 1);
    // Ten more seconds carry the game past the 8 s wait. The builder counts each build, so a count
    // of 1 shows that the wait did not load the menu a second time.
    RunGameSeconds(10);
    EXPECT_EQ(menuBuilds, 1) << "the wait's own load finds the menu loaded";
}

TEST_F(MenuAdDocumentTest, WhileTheGiftShowsThePictureWaitsForThePage) {
    // Emptying the store makes the run started by Read() a first run, which is what brings up the
    // welcome gift.
    Prefs::DeleteAll();
    Read("<games>" + Entry("common") + "</games>");
    ASSERT_TRUE(Manager().menuAdImg);
    EXPECT_TRUE(GiftShowing());
    // On a later run the menu opens within three frames of the picture, so three seconds without
    // it show that the gift page holds it back, even though the picture is already on its page.
    RunGameSeconds(3);
    EXPECT_FALSE(MenuLoaded());
    EXPECT_TRUE(MenuAdPage::instance->MenuAdImg->GetSprite() == Manager().menuAdImg);
}
