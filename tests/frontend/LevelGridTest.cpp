// The level grid and the level start on the real page: tiles tapped through the input path, the
// selection state each start writes, the scroll bands and paging, the tiles' stars, the
// rewarded video and leaving the page.
#include "frontend/Levelstatus.h"
#include "frontend/Setlevelvalues.h"
#include "platform/present/Scrollbar.h"
#include "platform/present/Text.h"
#include "platform/services/VideoAds.h"
#include "promo/QuorvelSdk.h"
#include "tests/frontend/LevelPageFixture.h"

using namespace frontendtest;

namespace {

// Levels count from 1 and the tile list from 0, so level 1 is entry 0; at() throws for a level
// without a tile instead of reading past the list.
Ref<Levelstatus> TileOf(int level) {
    return Levelselction::Obj->_Setlevelstatus->Alllevelstatus.at(static_cast<size_t>(level - 1));
}

// Taps level n's tile where the grid shows it, paging the grid there first.
void TapTile(int level) {
    // A page holds ten levels: level 10 gives 9 / 10 = 0, the first page, and level 11 gives 10 /
    // 10 = 1. The loops below end only if a tap moves indexvalue within the two frames that Tap
    // runs.
    const int wanted = (level - 1) / 10;
    while (Levelselction::indexvalue < wanted) LevelPageTest::Tap(SceneObject::Find("Nextbtn"));
    while (Levelselction::indexvalue > wanted) LevelPageTest::Tap(SceneObject::Find("Prevbtn"));
    // Tap aims at where the tile's rectangle is at that moment, so the grid's slide has to finish
    // first.
    LevelPageTest::Seconds(0.3f);
    LevelPageTest::Tap(Ref<SceneObject>(TileOf(level)->Object()));
}

}  // namespace

// Each case opens the page anew, starts one level by a tap and compares the selection statics with
// the tables, read at level - 1. A null scene stands for the level scene named in the tables.
TEST_F(LevelPageTest, TappingAnOpenTileWritesTheSelectionStateAndLoadsItsScene) {
    const auto& tables = content::ContentData::Levels();
    struct Case {
        int level;
        int price;  // of the level, from the tables
        int reward;
        const char* scene;
        int timerIndex;
    } cases[] = {
        {1, 0, 2000, "LEVEL1", 7},  // AssignTimerIndexvalue keeps the 7 it had
        {2, 5000, 4000, nullptr, 2},
        {11, 0, 2000, nullptr, 11},
        {61, 10000, 6000, nullptr, 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Stops the test if the tables no longer hold the price this case was written for, so that
        // changed data is not mistaken for a wrong reward.
        ASSERT_EQ(tables.LevelPrices[c.level - 1], c.price);
        // No other case expects 7, so levels 2, 11 and 61 must overwrite it while level 1 must
        // leave it alone.
        Levelselction::AssignTimerIndexvalue = 7;
        Levelselction::indexvalue = 0;
        Open();
        // The unlock string is written when the page is already open, so the tap has to go by the
        // stored string and not by what the page showed on opening.
        OpenLevels(90);
        TapTile(c.level);
        EXPECT_TRUE(loadingPanel->ActiveSelf()) << "the loading panel shows";
        EXPECT_EQ(UIcontrols::LevelNumber, c.level);
        EXPECT_EQ(Levelselction::Rewardvalue, c.reward);
        EXPECT_EQ(Levelselction::AssignTimerIndexvalue, c.timerIndex);
        EXPECT_EQ(AllstationsContainer::MainstationNumber,
                  tables.config->Startpointindexes[c.level - 1]);
        EXPECT_EQ(AllstationsContainer::DestinationStationNumber,
                  tables.config->LevelIndexes[c.level - 1]);
        EXPECT_EQ(Levelselction::Startpointindex, tables.config->Startpointindexes[c.level - 1]);
        // The scene is checked a frame later than the panel, because the panel belongs to the menu
        // scene that the load replaces.
        Frames(1);
        EXPECT_EQ(Scenes::Active().name, c.scene ? c.scene : tables.snm.LevelName);
    }
}

TEST_F(LevelPageTest, ASubStationTargetIsSetAndTheNextLevelClearsIt) {
    Open();
    OpenLevels(90);
    ASSERT_EQ(content::ContentData::Levels().SubstationNames[9], "MUZAFFARPUR");
    Levelselction::Selectedlevlenumber = 10;
    page->Playbuttonclicked();
    EXPECT_EQ(AllstationsContainer::TargetSubStationName, "MUZAFFARPUR");
    EXPECT_EQ(page->Endstate->GetText(), "MUZAFFARPUR") << "the destination label shows it";
    EXPECT_EQ(page->StartstationState->GetText(), "MADHYA PRADESH");
    // No frame has run since level 10 was started, so the page is still there and this second
    // start has to replace the target and labels the first one wrote.
    Levelselction::Selectedlevlenumber = 11;
    page->Playbuttonclicked();
    EXPECT_EQ(AllstationsContainer::TargetSubStationName, "");
    EXPECT_EQ(page->Startstate->GetText(), "PATNA");
    EXPECT_EQ(page->Endstate->GetText(), "THIRUVANANTHAPURAM");
    EXPECT_EQ(page->EndstationState->GetText(), "KERALA");
}

TEST_F(LevelPageTest, ALockedTileOrALevelOutsideTheTablesStartsNothing) {
    Open();
    LogCapture log;
    Levelselction::Rewardvalue = 123;
    TapTile(3);  // only level 1 is open
    EXPECT_EQ(Levelselction::Selectedlevlenumber, 0);
    // 0 and -4 lie below the first level and 91 beyond the last; read at n - 1, they would index
    // the tables at -1, -5 and 90.
    for (int n : {0, 91, -4}) {
        Levelselction::Selectedlevlenumber = n;
        page->Playbuttonclicked();
        EXPECT_TRUE(log.HasError("level " + std::to_string(n) + " is outside the level tables"))
            << log.Dump();
    }
    // One frame is enough for a started level to change the scene, so a wrongly accepted start
    // would show by now.
    Frames(2);
    EXPECT_FALSE(loadingPanel->ActiveSelf());
    // Nothing in this test sets LevelNumber: 2 is what it held before, and a start would have
    // replaced it.
    EXPECT_EQ(UIcontrols::LevelNumber, 2);
    EXPECT_EQ(Levelselction::Rewardvalue, 123);
    EXPECT_EQ(Scenes::Active().name, "MenuTest");
}

// The expected value is the page of the highest open level divided by 8, at most 1: 11 open levels
// give page 1 and 0.125, 81 give page 8 and 1. The grid moves 1200 per page, so 0.875 puts it at
// -8400.
TEST_F(LevelPageTest, TheScrollBarFollowsTheOpenLevelsAndMovesTheGridToThatPage) {
    struct Case {
        int open;
        float value;
    } cases[] = {{1, 0}, {10, 0}, {11, 0.125f}, {80, 0.875f}, {81, 1}, {100, 1}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.open) + " open levels");
        OpenLevels(c.open);
        // The page is hidden and shown again because the bar is expected to follow the open levels
        // when the page is shown.
        page->Disableit();
        page->ShowLevelSelection();
        Frames(1);
        EXPECT_FLOAT_EQ(page->_scrollbar->Value(), c.value);
        EXPECT_FLOAT_EQ(page->Containerobj->GetTransform().LocalPosition().x, -9600 * c.value);
    }
}

TEST_F(LevelPageTest, PagingStopsAtTheFirstAndLastPages) {
    Open();
    Tap(Named("Prevbtn"));
    EXPECT_EQ(Levelselction::indexvalue, 0);
    // Index 8 is the last of nine pages. The grid is put at x 0 on purpose, out of step with the
    // index, so that only the tap on Next can bring it to 8 * -1200 = -9600.
    Levelselction::indexvalue = 8;
    page->Containerobj->GetTransform().SetLocalPosition({0, 80, 0});
    Tap(Named("Nextbtn"));
    EXPECT_EQ(Levelselction::indexvalue, 8);
    Seconds(0.3f);
    EXPECT_FLOAT_EQ(page->Containerobj->GetTransform().LocalPosition().x, -9600)
        << "the grid is sent to the last page again";
    Tap(Named("Prevbtn"));
    Seconds(0.3f);
    EXPECT_EQ(Levelselction::indexvalue, 7);
    EXPECT_FLOAT_EQ(page->Containerobj->GetTransform().LocalPosition().x, -8400);
}

TEST_F(LevelPageTest, TilesShowTheirLockAndAtMostTheStarsTheyHave) {
    Open();
    OpenLevels(3);
    Prefs::SetString(Upgradepage::Levelsstarsunlocked, "29" + std::string(98, '0'));
    // This comes after the whole star string is written, which would otherwise put level 4 back to
    // 0.
    Levelselction::SetLevelStarsStatus(4, 3);  // locked: shows none
    page->_Setlevelstatus->CheckAlllevelstatus();
    // Draws a tile's stars as text, one character per star object: two lit out of three give
    // "**.".
    auto lit = [](int level) {
        std::string s;
        for (auto& star : TileOf(level)->Allstars) s += star->ActiveSelf() ? '*' : '.';
        return s;
    };
    EXPECT_EQ(lit(1), "**.");
    EXPECT_EQ(lit(2), "***") << "a count of 9 lights the three stars there are";
    EXPECT_EQ(lit(3), "...");
    EXPECT_EQ(lit(4), "...");
    EXPECT_EQ(TileOf(1)->Currentimage->GetSprite(), TileOf(1)->Unlockedlevel);
    EXPECT_EQ(TileOf(4)->Currentimage->GetSprite(), TileOf(4)->Lockedlevel);
    EXPECT_EQ(TileOf(4)->_levelnumbertext->GetText(), "4");
}

TEST_F(LevelPageTest, TheRewardedVideoPaysOnlyWhenWatchedAndNotAfterTheSceneHasGone) {
    Open();
    ASSERT_TRUE(Named("WatchADButton")) << "the video button shows once the page has opened";
    const int before = Prefs::GetInt(Upgradepage::TotalCash, 0);
    // Waits until a video is ready, starts it by a tap and ends it with the given call; the frames
    // after that let the result reach the page before the cash is read.
    auto watch = [&](bool (*end)()) {
        EXPECT_TRUE(Runtime::RunUntil([] { return QuorvelSdk::IsReady(); }, 600));
        Tap(Named("WatchADButton"));
        ASSERT_TRUE(VideoAds::IsShowing());
        end();
        Frames(3);
    };
    watch(VideoAds::Skip);
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, 0), before) << "a skipped video pays nothing";
    watch(VideoAds::Finish);
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, 0), before + 5000);
    EXPECT_EQ(page->Availabelcashtext->GetText(), std::to_string(before + 5000));
    // The library keeps the action: a video finishing after the menu scene has gone pays nothing.
    EXPECT_TRUE(Runtime::RunUntil([] { return QuorvelSdk::IsReady(); }, 600));
    page->WatchVedio();
    Scenes::Load("LEVEL1");
    Frames(2);
    // Capturing starts after the scene change, so the log check covers only the video's late
    // finish.
    LogCapture log;
    VideoAds::Finish();
    Frames(3);
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, 0), before + 5000);
    EXPECT_FALSE(log.HasError("")) << log.Dump();
}

TEST_F(LevelPageTest, LeavingBeforeTheMapShowsKeepsTheMapAndItsCameraOff) {
    Open();
    EXPECT_TRUE(page->Mapobj->ActiveSelf()) << "the map shows once the page has slid in";
    EXPECT_TRUE(page->Maincam->IsEnabled());
    page->Disableit();
    for (const char* leave : {"ShowMenu", "Showupgradepage"}) {
        SCOPED_TRACE(leave);
        page->ShowLevelSelection();
        // Open gave the page 0.5 s before the map was checked; leaving after 0.1 s comes before
        // that, and the wait below brings the total to 0.6 s, when a map still due to show would
        // have appeared.
        Seconds(0.1f);
        page->Invoke(leave);
        Seconds(0.5f);
        EXPECT_FALSE(page->Object().ActiveSelf());
        EXPECT_FALSE(page->Mapobj->ActiveSelf());
        EXPECT_FALSE(page->Maincam->IsEnabled());
        EXPECT_FLOAT_EQ(page->Object().GetTransform().LocalPosition().x, 0)
            << "the page is put back at its resting place";
    }
}
