// The menu page in the real menu scene: where the scene opens, the items' drop, the keys, the
// hand-overs started by name on hidden pages, settings over the menu, mute and the coin label.
#include <string>
#include <vector>

#include "frontend/Levelselction.h"
#include "liveops/AdManager.h"
#include "platform/present/Key.h"
#include "platform/services/MobileAds.h"
#include "promo/QuorvelSdk.h"
#include "tests/frontend/MenuSceneFixture.h"

using namespace platform;

namespace {

class MenupageTest : public frontendtest::MenuSceneTest {
  protected:
    // Copies the local positions in the order of Allobjs, so index i means the same item in two
    // snapshots and whole snapshots can be compared.
    static std::vector<Vector3> ItemPlaces() {
        std::vector<Vector3> at;
        for (const Ref<SceneObject>& item : Menu().Allobjs)
            at.push_back(item->GetTransform().LocalPosition());
        return at;
    }
    // Gives the index of the first entry that contains the fragment, or -1. Checks therefore read
    // "at least 0" as logged and "below 0" as absent, and two indexes compare as the order in
    // which the lines were logged.
    static int IndexOf(const LogCapture& log, const std::string& fragment) {
        const auto& e = log.Entries();
        for (size_t i = 0; i < e.size(); ++i)
            if (e[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace

TEST_F(MenupageTest, TheFirstEntryStaysOnTheMenuAndEveryLaterEntryGoesOnToTheTrainPage) {
    LogCapture log;
    StartGame();
    EXPECT_TRUE(AdManager::instance) << "the live-operations object came with the first scene";
    EXPECT_TRUE(Shown("Menupage"));
    EXPECT_FALSE(Shown("Upgradepage"));
    EXPECT_TRUE(Menupage::IsUpgradeshown);
    EXPECT_GE(IndexOf(log, "----- RunActions pageType=Menu"), 0) << log.Dump();
    EXPECT_LT(IndexOf(log, "----- RunActions pageType=Upgrade"), 0);
    // One second is well past the 0.25 s after which a later entry changes pages, so a change
    // wrongly started by this first entry would be visible by now.
    Seconds(1);
    EXPECT_FALSE(Shown("Upgradepage")) << "the first entry stays on the menu";

    // Back from a level: the items drop out, the train page slides in 0.25 s after the start.
    log.Clear();
    Scenes::Load(content::MenuScene::Name);
    Frames(1);  // the scene switch, its creation and its start
    EXPECT_TRUE(Shown("Menupage"));
    // This wait and the next one bracket the 0.25 s: 0.22 s falls short of it, and another 0.06 s
    // makes 0.28 s. That is late enough for the train page to be open and early enough to catch it
    // still sliding, with PageX above 0.
    Seconds(0.22f);
    EXPECT_FALSE(Shown("Upgradepage"));
    EXPECT_LT(Menu().Allobjs[0]->GetTransform().LocalPosition().y, Menu().ypos[0].y)
        << "the items are on their way down";
    Seconds(0.06f);
    EXPECT_TRUE(Shown("Upgradepage"));
    EXPECT_FALSE(Shown("Menupage")) << "the items have gone";
    EXPECT_GT(PageX(), 0) << "the train page slides in from the right";
    Seconds(0.2f);
    EXPECT_EQ(PageX(), 0);
    // The log was cleared before this entry. Without that, the search would find the menu report
    // of the first entry, and the order of the two reports would say nothing about this one.
    int menu = IndexOf(log, "----- RunActions pageType=Menu");
    int trains = IndexOf(log, "----- RunActions pageType=Upgrade");
    EXPECT_GE(menu, 0);
    EXPECT_GT(trains, menu) << "the menu report comes first, then the train page's";
}

TEST_F(MenupageTest, UpDropsTheItemsInAndDownSendsThemOutAndHidesThePage) {
    EnterMenu();
    const std::vector<Vector3> rest = ItemPlaces();
    Key(Key::DownArrow);
    EXPECT_LT(Menu().Allobjs[0]->GetTransform().LocalPosition().y, rest[0].y);
    Seconds(0.3f);
    EXPECT_FALSE(Shown("Menupage"));
    EXPECT_EQ(ItemPlaces(), rest) << "the items wait at their places while hidden";

    Menu().MenupageOpen();
    Frames(1);
    EXPECT_TRUE(Shown("Menupage"));
    Seconds(0.3f);
    EXPECT_EQ(ItemPlaces(), rest);
    // The items are at rest before the press, so a higher y one frame later can only come from the
    // key. The check after 0.3 s then shows that the drop ends at the same places.
    InputFeed::PressKey(Key::UpArrow);
    Frames(1);
    for (size_t i = 0; i < rest.size(); ++i)
        EXPECT_GT(Menu().Allobjs[i]->GetTransform().LocalPosition().y, rest[i].y)
            << "Up drops item " << i << " in again from above";
    Seconds(0.3f);
    EXPECT_EQ(ItemPlaces(), rest);
}

TEST_F(MenupageTest, PagesStartedByNameOpenWhileTheirObjectsAreHidden) {
    EnterMenu();
    // With the menu closed as well, each of the three pages is hidden when its turn comes, which
    // the assert in the loop confirms before the call is scheduled.
    Menu().MenupageClose();
    Seconds(0.3f);
    ASSERT_FALSE(Shown("Menupage"));
    struct Case {
        Ref<Behaviour> page;
        const char* method;
        const char* object;
    };
    const Case cases[] = {
        {Menupage::Obj, "MenupageOpen", "Menupage"},
        {Upgradepage::Obj, "ShowUpgradepage", "Upgradepage"},
        {Menu().Levelselection->GetComponent<Levelselction>(), "ShowLevelSelection",
         "Levelselection"},
    };
    for (const Case& c : cases) {
        ASSERT_FALSE(Shown(c.object)) << c.object;
        // The call is due after 0.1 s and the check comes at 0.14 s, so a timer that stood still
        // while its object was hidden would fail here.
        c.page->CallLater(c.method, 0.1f);
        Seconds(0.14f);
        EXPECT_TRUE(Shown(c.object)) << c.method << " opened its hidden page";
    }
}

// The interstitial opens with the panel; the menu stays where it was under it.
TEST_F(MenupageTest, SettingsOpenAnInterstitialAndThePanelOverTheStillMenu) {
    const std::string unit = Settings::GetString("ads.interstitialUnit");
    EnterMenu();
    // The items need time to finish their drop. Places read while they were still moving would not
    // match the ones compared at the end.
    Seconds(0.5f);
    const std::vector<Vector3> rest = ItemPlaces();
    Tap("Settingsbtn");  // the first request only loads an advert
    EXPECT_TRUE(Shown("Settingspage"));
    EXPECT_EQ(MobileAds::LoadCount(unit), 1) << unit;
    Seconds(0.3f);
    Tap("Closebtn");
    Seconds(0.3f);
    EXPECT_FALSE(Shown("Settingspage"));
    // The test finishes the pending load by hand. That is what makes the second tap differ from
    // the first: it finds an advert ready to show.
    ASSERT_TRUE(MobileAds::CompleteLoad(unit));
    Frames(2);

    Tap("Settingsbtn");
    EXPECT_EQ(MobileAds::ShowingAdUnit(), unit);
    EXPECT_TRUE(Shown("Settingspage"));
    EXPECT_TRUE(Shown("Menupage"));
    Seconds(0.3f);
    EXPECT_EQ(ItemPlaces(), rest) << "the menu items stay where they are";
    EXPECT_EQ(Menu()._Settingspageref->GetTransform().LocalPosition().x, 0);
}

TEST_F(MenupageTest, SettingsOpenWhereNoLibraryObjectExists) {
    LogCapture log;
    EnterMenu();
    // The frame after this gives the destruction time to take effect, and the assert then proves
    // that the tap below really runs without the library object.
    SceneObject::Destroy(Ref<SceneObject>(&QuorvelSdk::Instance()->Object()));
    Frames(1);
    ASSERT_FALSE(QuorvelSdk::Instance());
    Tap("Settingsbtn");
    EXPECT_TRUE(Shown("Settingspage"));
    EXPECT_FALSE(log.HasError("")) << log.Dump();
}

TEST_F(MenupageTest, MuteSilencesTheFiveSourcesAndItsOwnClickAndUnmuteIsHeard) {
    EnterMenu();
    Tap("Settingsbtn");
    Seconds(0.3f);
    ASSERT_TRUE(Shown("Mutetex"));
    EXPECT_FALSE(Shown("Unmutetex"));
    struct Step {
        const char* button;
        bool muted;
    };
    // The order matters: the second step taps a button that shows only while muted, so it depends
    // on the first step having worked.
    for (Step s : {Step{"Mutetex", true}, Step{"Unmutetex", false}}) {
        // Ends the click left over from the previous tap, so that a playing source after this tap
        // can only have been started by it.
        Menu().Buttonsound->Stop();
        Tap(s.button);
        EXPECT_EQ(Settingspage::isMute, s.muted) << s.button;
        for (const Ref<AudioSource>& source : Menu().Sources())
            EXPECT_EQ(source->IsMuted(), s.muted) << source->Name() << " after " << s.button;
        EXPECT_TRUE(Menu().Buttonsound->IsPlaying()) << "the click plays, heard only unmuted";
        EXPECT_EQ(Shown("Unmutetex"), s.muted);
        EXPECT_EQ(Shown("Mutetex"), !s.muted);
    }
}

// The flag lives for the process: a menu scene entered while muted starts with its sources
// muted; a new process (a reset of the statics) starts with sound.
TEST_F(MenupageTest, TheMuteFlagOutlivesTheSceneButNotTheProcess) {
    EnterMenu();
    Tap("Settingsbtn");
    Seconds(0.3f);
    Tap("Mutetex");
    EnterMenu();
    for (const Ref<AudioSource>& source : Menu().Sources()) EXPECT_TRUE(source->IsMuted());
    EXPECT_TRUE(Menu().Bgsound->IsPlaying()) << "the music plays, silently";

    Runtime::Reset();  // a new process
    // The frame time and the scene registration are given again after the reset, because EnterMenu
    // needs both.
    Runtime::SetFrameTime(Physics::FixedStep);
    Scenes::Add(content::MenuScene::Name, content::MenuScene::Build);
    EnterMenu();
    for (const Ref<AudioSource>& source : Menu().Sources()) EXPECT_FALSE(source->IsMuted());
}

TEST_F(MenupageTest, TheCoinLabelShowsTheBalanceAtEachEnable) {
    EnterMenu();
    Ref<Showcoins> coins = Showcoins::Obj;
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->_Currettext->GetText(), "1000") << "the defaults exist before the label";
    for (int balance : {0, 250, 2147483647}) {
        Prefs::SetInt(Upgradepage::TotalCash, balance);
        // The label takes up the balance when it is enabled, so the page has to be hidden and
        // shown again after each write. The 0.3 s lets the items leave and the page hide; opening
        // a page that is still active would enable nothing.
        Menu().MenupageClose();
        Seconds(0.3f);
        Menu().MenupageOpen();
        Frames(1);
        EXPECT_EQ(coins->_Currettext->GetText(), std::to_string(balance));
    }
}

// Without the live-operations object the two game-services buttons do nothing, quietly.
TEST_F(MenupageTest, TheGameServicesButtonsNeedTheLiveOperationsObject) {
    LogCapture log;
    EnterMenu();
    // StartGame brings the live-operations object with its first scene, whereas EnterMenu goes to
    // the menu without it. The assert keeps the taps below from running with the object present.
    ASSERT_FALSE(AdManager::instance);
    Tap("Achievementsbtn");
    Tap("Leaderboardbtn");
    Tap("Ratebtn");
    EXPECT_FALSE(log.HasError("")) << log.Dump();
    EXPECT_TRUE(Shown("Menupage"));
}

// The items leave first; the chosen page opens by name 0.25 s after the tap.
TEST_F(MenupageTest, ThePlayAndLevelsButtonsOpenTheirPagesOnceTheItemsHaveLeft) {
    struct Case {
        const char* button;
        const char* page;
    };
    for (Case c : {Case{"Playbtn", "Upgradepage"}, Case{"Levelsbtn", "Levelselection"}}) {
        EnterMenu();
        Seconds(0.5f);
        Tap(c.button);
        Seconds(0.2f);  // 0.2 s after the click, which came with the release
        EXPECT_FALSE(Shown(c.page)) << c.button;
        EXPECT_TRUE(Shown("Menupage")) << "the items are still leaving";
        // Together with the wait above this makes 0.28 s, just past the 0.25 s at which the page
        // opens, while 0.2 s was still short of it.
        Seconds(0.08f);
        EXPECT_TRUE(Shown(c.page)) << c.button;
        EXPECT_FALSE(Shown("Menupage"));
        // The flag is static and would carry over into the next pass, where a set flag sends the
        // menu on to the train page by itself. That would open a page which the second button is
        // not meant to open.
        Menupage::IsUpgradeshown = false;
    }
}
