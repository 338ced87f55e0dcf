// The route map on the real page: the arrows' wrap rules, the price and buy or start control of
// each route, purchases, the destination shuffle, the hand tutorial, the train marker and the
// start action, driven by taps on the page's controls.
#include "frontend/CheckToggle.h"
#include "platform/core/Random.h"
#include "platform/present/Button.h"
#include "platform/present/Text.h"
#include "tests/frontend/LevelPageFixture.h"

using namespace frontendtest;

namespace {

class RouteMapTest : public LevelPageTest {
  protected:
    // A player who has done the hand tutorial.
    void OpenMap() {
        // This creates the first-run save, in which the tutorial flag reads "false". The flag is
        // then overwritten before Open, because a page opened on "false" starts the hand tutorial.
        Levelselction::Initializedata();
        Prefs::SetString(Upgradepage::Leveltutorialcheck, "true");
        Open();
    }
    // Puts the page on a route without any taps. Each start owns ten entries of LevelIndexes, so
    // start 2 with slot 3 reads entry 23. The entry holds the destination station, which need not
    // equal the slot. CheckLevelStatus must come last, since it refreshes the price and the
    // controls from these three values.
    void Route(int start, int slot) {
        Levelselction::Startpointindex = start;
        Levelselction::Tempdestinationindex = slot;
        Levelselction::Destinationpointindex =
            page->gameData->LevelIndexes.at(static_cast<size_t>(start * 10 + slot));
        page->CheckLevelStatus();
    }
    // Relies on Find passing over inactive objects, so that a control which is switched off gives
    // null.
    static bool Shown(const char* name) { return SceneObject::Find(name) != nullptr; }
};

}  // namespace

TEST_F(RouteMapTest, TheStartArrowsWrapAndStepOverTheDestination) {
    OpenMap();
    // The first three cases step or wrap through the ten stations: 9 goes on to 0, 1 back to 0,
    // and 0 back to 9. In the last two the neighbour is the destination itself: the station after
    // 3 would be 4, so the arrow goes on to 5, and the one before 5 would be 4, so it goes back to
    // 3.
    struct Case {
        const char* arrow;
        int from, destination, to;
    } cases[] = {
        {"StartNext", 9, 5, 0}, {"StartPrev", 1, 5, 0}, {"StartPrev", 0, 5, 9},
        {"StartNext", 3, 4, 5}, {"StartPrev", 5, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arrow) + " from " + std::to_string(c.from));
        Levelselction::Startpointindex = c.from;
        Levelselction::Destinationpointindex = c.destination;
        // Slot 4 is there to be reset: a start arrow must return to slot 0 and take the
        // destination from the first entry of the new start, such as entry 50 for start 5.
        Levelselction::Tempdestinationindex = 4;
        Tap(Named(c.arrow));
        EXPECT_EQ(Levelselction::Startpointindex, c.to);
        EXPECT_EQ(Levelselction::Tempdestinationindex, 0);
        EXPECT_EQ(Levelselction::Destinationpointindex, page->gameData->LevelIndexes[c.to * 10]);
        EXPECT_EQ(page->Startpointtext->GetText(), page->Statnames[c.to]);
    }
}

TEST_F(RouteMapTest, TheDestinationArrowsWrapAndSkipTheStart) {
    OpenMap();
    // A table where slot 1 of start 2 leads back to the start, so the arrows step over it.
    auto tables = std::make_shared<GameConfigure>(*page->gameData);
    tables->LevelIndexes[21] = 2;
    // The edit is made on a copy that then takes the place of the page's table, so the table the
    // page was opened with keeps its values.
    page->gameData = tables;
    // The arrows move through slots 0 to 8, so next from 8 gives 0 and previous from 0 gives 8.
    // With the changed table, start 2 passes over slot 1 in both directions, from 0 to 2 and from
    // 2 to 0.
    struct Case {
        const char* arrow;
        int start, slot, to;
    } cases[] =
        {
            {"DestinationNext", 0, 8, 0}, {"DestinationPrev", 0, 0, 8},
            {"DestinationNext", 2, 0, 2}, {"DestinationPrev", 2, 2, 0},
            {"DestinationNext", 9, 7, 8},  // start 9's last slot is in the tables
        };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.arrow) + " from slot " + std::to_string(c.slot));
        Route(c.start, c.slot);
        Tap(Named(c.arrow));
        EXPECT_EQ(Levelselction::Tempdestinationindex, c.to);
        EXPECT_EQ(Levelselction::Destinationpointindex, tables->LevelIndexes[c.start * 10 + c.to]);
        EXPECT_NE(Levelselction::Destinationpointindex, c.start);
        EXPECT_EQ(page->Endpointext->GetText(),
                  page->Statnames[static_cast<size_t>(Levelselction::Destinationpointindex)]);
    }
}

TEST_F(RouteMapTest, ThePriceIsTheSlotsWhateverTheStartAndOnlyAOneOpensTheRoute) {
    OpenMap();
    for (int start : {0, 4, 9}) {
        for (int slot = 0; slot < 9; ++slot) {
            Route(start, slot);
            EXPECT_EQ(page->Pricetext->GetText(), std::to_string(page->LevelPrices[slot]))
                << "start " << start << " slot " << slot;
        }
    }
    Route(3, 2);
    // The save string is indexed by start x 10 + destination station, not by the slot. Index 32,
    // made from slot 2, would be the wrong character wherever the table puts another station in
    // that slot.
    const size_t route = static_cast<size_t>(30 + Levelselction::Destinationpointindex);
    std::string levels = Prefs::GetString(Upgradepage::Totallevelsunlocked, "");
    // The page is stricter than GetLevelStatus, for which any character but '0' counts as open:
    // here '2' and 'x' keep the buy control. The '1' comes last, so the controls are seen to
    // change from buy to start.
    for (char c : {'0', '2', 'x', '1'}) {
        levels[route] = c;
        Prefs::SetString(Upgradepage::Totallevelsunlocked, levels);
        page->CheckLevelStatus();
        EXPECT_EQ(Shown("Buybtn"), c != '1') << "route character '" << c << "'";
        EXPECT_EQ(Shown("Playbtn"), c == '1') << "route character '" << c << "'";
    }
}

TEST_F(RouteMapTest, BuyingTakesTheExactPriceAndOneCoinShortChangesNothing) {
    OpenMap();
    Route(2, 3);  // slot 3 costs coins
    const int price = page->LevelPrices[3];
    ASSERT_GT(price, 0);
    const int route = 2 * 10 + Levelselction::Destinationpointindex;
    Prefs::SetInt(Upgradepage::TotalCash, price - 1);
    Tap(Named("Buybtn"));
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, 0), price - 1);
    // GetLevelStatus takes a level number, which counts from 1, so the route index needs one
    // added. The direct look into the string further down uses the index as it is.
    EXPECT_EQ(Levelselction::GetLevelStatus(route + 1), 0);
    EXPECT_TRUE(Shown("Buybtn"));
    Prefs::SetInt(Upgradepage::TotalCash, price);
    Tap(Named("Buybtn"));
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, 0), 0);
    EXPECT_EQ(Prefs::GetString(Upgradepage::Totallevelsunlocked, "")[route], '1')
        << "the route's own index, start x 10 + destination";
    EXPECT_FALSE(Shown("Buybtn"));
    EXPECT_TRUE(Shown("Playbtn"));
    EXPECT_EQ(page->Availabelcashtext->GetText(), "0");
}

// 0.6 s of waits, each ending on a frame boundary.
TEST_F(RouteMapTest, TheShuffleSettlesOnTheFirstFreeSlotAfterSixTenthsOfASecond) {
    OpenMap();
    // The seed makes the random picks of the shuffle repeat from run to run. The slot it settles
    // on is the first free one and does not depend on them.
    Random::Seed(7);
    for (int state : {0, 6}) {
        SCOPED_TRACE("state " + std::to_string(state));
        Tap(Named("Dropdownbuttondown"));
        Seconds(0.3f);
        // The 5 is a marker set by the test. The trail keeps it while the shuffle runs and gets
        // 1000 at the end, so the trail time tells whether the shuffle is over: not yet after 0.56
        // s, but certainly after 0.76 s.
        page->_Trailrenderobj->SetTime(5);
        Tap(Named("State" + std::to_string(state)));  // the tap's release frame starts it
        EXPECT_EQ(Levelselction::Startpointindex, state);
        Seconds(0.56f);
        EXPECT_FLOAT_EQ(page->_Trailrenderobj->Time(), 5) << "still shuffling";
        Seconds(0.2f);
        EXPECT_FLOAT_EQ(page->_Trailrenderobj->Time(), 1000) << "the shuffle has ended";
        // The two states cover both outcomes: for state 0 the first slot is passed over and slot 1
        // is taken, for state 6 slot 0 itself is free.
        EXPECT_EQ(Levelselction::Tempdestinationindex, state == 0 ? 1 : 0);
        EXPECT_TRUE(page->DestinationStates[Levelselction::Destinationpointindex]->ActiveSelf());
        EXPECT_TRUE(page->Soucestates[state]->ActiveSelf());
    }
}

TEST_F(RouteMapTest, TheHandTutorialLeadsThroughTheListOnceAndNeverComesBack) {
    Open();  // a first run: "Leveltutorialcheck" reads "false"
    auto interactable = [](const Ref<SceneObject>& o) {
        return o->GetComponent<Button>()->IsInteractable();
    };
    EXPECT_TRUE(page->Showhand1->ActiveSelf());
    EXPECT_FALSE(interactable(page->Playbtn));
    EXPECT_FALSE(interactable(page->Backbutton));
    Tap(Named("Dropdownbuttondown"));
    // During the tutorial the open list comes without its down and up buttons, so choosing a state
    // is the step that leads on. The up button is back when the list is opened after the tutorial.
    EXPECT_FALSE(page->Dropdownbuttondown->ActiveSelf());
    EXPECT_FALSE(page->Dropdownupbutton->ActiveSelf());
    EXPECT_FALSE(page->Showhand1->ActiveSelf());
    EXPECT_TRUE(page->Showhand2->ActiveSelf());
    Seconds(0.3f);
    Tap(Named("State3"));
    EXPECT_FALSE(page->Showhand2->ActiveSelf());
    EXPECT_EQ(Prefs::GetString(Upgradepage::Leveltutorialcheck, ""), "true");
    EXPECT_TRUE(interactable(page->Playbtn));
    EXPECT_TRUE(interactable(page->Backbutton));
    Seconds(1);
    page->ShowList();
    EXPECT_TRUE(page->Dropdownupbutton->ActiveSelf()) << "a later list keeps its buttons";
    Ref<CheckToggle> chosen = page->AllStatesbtns[3]->GetComponent<CheckToggle>();
    EXPECT_TRUE(chosen->Toggleobj->ActiveSelf());
    EXPECT_EQ(chosen->Statename->GetText(), "TELANGANA");
    page->HideList();
    // Closing and opening the page runs its opening a second time, now with the flag stored as
    // "true". The first hand must stay hidden and the start button usable from the outset.
    page->Disableit();
    page->ShowLevelSelection();
    Seconds(0.5f);
    EXPECT_FALSE(page->Showhand1->ActiveSelf());
    EXPECT_TRUE(interactable(page->Playbtn));
}

TEST_F(RouteMapTest, AfterADestinationArrowTheMarkerRestsThenClosesOnTheDestination) {
    OpenMap();
    Route(0, 1);
    Tap(Named("DestinationNext"));
    // Both ends are read after the tap, because the arrow changes the route from slot 1 to slot 2.
    // The assert below makes sure the way is long enough for the later distances to differ
    // clearly.
    const Vector3 start = page->Startpointpos, end = page->Endpointpos;
    ASSERT_GT(Vector3::Distance(start, end), 10);
    auto left = [&] { return Vector3::Distance(page->Trainobj->GetTransform().Position(), end); };
    EXPECT_FLOAT_EQ(left(), Vector3::Distance(start, end)) << "the marker starts at the start";
    Seconds(0.15f);
    EXPECT_FLOAT_EQ(left(), Vector3::Distance(start, end)) << "and rests there for 0.25 s";
    // Brings the total to 0.35 s, past the 0.25 s of rest, so the marker must have left its start.
    Seconds(0.2f);
    const float first = left();
    EXPECT_LT(first, Vector3::Distance(start, end));
    Seconds(0.2f);
    const float second = left();
    Seconds(0.2f);
    const float third = left();
    EXPECT_LT(second, first);
    EXPECT_LT(third, second);
    // The three distances are taken 0.2 s apart, so a smaller step means a lower speed. With 8, 4
    // and 2 units left, for instance, the steps would be 4 and then 2.
    EXPECT_LT(second - third, first - second) << "it slows as it closes in";
    EXPECT_GT(page->_Trailrenderobj->Points().size(), 2u) << "it draws its trail";
}

TEST_F(RouteMapTest, TheStartActionNeedsALevelChosenOnTheGrid) {
    OpenMap();
    OpenLevels(90);
    Route(0, 0);
    // Level 0 stands for no choice on the grid. The start action must then leave the page, the
    // loading panel and the active scene as they are, even after half a second.
    Levelselction::Selectedlevlenumber = 0;
    page->Showupgrade();
    Seconds(0.5f);
    EXPECT_TRUE(page->Object().ActiveSelf()) << "the page stays";
    EXPECT_FALSE(loadingPanel->ActiveSelf());
    EXPECT_EQ(Scenes::Active().name, "MenuTest");
    // Start 0 covers route indexes 0 to 9 only, so a level number of 12 cannot have come from the
    // route shown.
    Levelselction::Selectedlevlenumber = 12;
    Tap(Named("Playbtn"));
    EXPECT_EQ(UIcontrols::LevelNumber, 12) << "the grid's level starts, not the route shown";
    Frames(1);
    EXPECT_EQ(Scenes::Active().name, content::ContentData::Levels().snm.LevelName);
}

TEST_F(RouteMapTest, FreeStationsOpenTheirRoutesAndEntriesThatAreNotTwoDigitsAreSkipped) {
    OpenMap();
    LogCapture log;
    // Each entry is a start digit followed by a destination digit, so "23" opens index 23 and "91"
    // index 91. The others are too short, not digits, too long or empty, and they stand between
    // the good ones to show that a skipped entry does not end the pass.
    page->Freestations = {"23", "2", "ab", "234", "91", ""};
    page->CheckFreeStations();
    const std::string levels = Prefs::GetString(Upgradepage::Totallevelsunlocked, "");
    EXPECT_EQ(levels[23], '1');
    EXPECT_EQ(levels[91], '1');
    // The three are index 0, open since the first-run save, and the two valid entries 23 and 91.
    EXPECT_EQ(std::count(levels.begin(), levels.end(), '1'), 3) << levels;
    for (const char* bad : {"\"2\"", "\"ab\"", "\"234\"", "\"\""})
        EXPECT_TRUE(log.HasError(std::string("Freestations entry ") + bad)) << log.Dump();
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, 0), 1000) << "no coins change";
}
