/*
 * Builds small station scenes in memory, lets one frame run the container's set-up and checks
 * which objects it switched, turned, moved and marked. The route travels through static fields
 * that outlive a scene, so it has to be chosen before that frame runs, and the fixture puts the
 * defaults back before each test. The level tables are generated by simple formulas, which lets
 * the tests work out the expected numbers, and the failure test spoils one input at a time to see
 * that the other steps still run. The last two tests need no tables: they call the announcement
 * muting and the station's trigger switching directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "frontend/Settingspage.h"
#include "level/Camfollow.h"
#include "level/UIcontrols.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/present/AudioSource.h"
#include "sim/AllstationsContainer.h"
#include "sim/CheckStation.h"
#include "tests/support/Printers.h"

using namespace platform;

namespace {

// Ten main stations (hidden, as the scene keeps them), their finish points with target markers,
// three middle stations, the people, the help groups and the container with the level tables.
struct StationsScene {
    std::vector<Ref<SceneObject>> stations, finishes, middles;
    Ref<SceneObject> people, level2, level3, mapobjs, rig;
    Ref<AllstationsContainer> container;

    // A station without a CheckStation counts as unmarked, so it can be checked like the others.
    // ActiveSelf reads the marker's own switch, so a hidden parent station does not change the
    // answer.
    [[nodiscard]] bool Marked(const Ref<SceneObject>& station) const {
        auto check = station->GetComponent<CheckStation>();
        return check && check->Finderobj->ActiveSelf();
    }
};

// The tables are filled so that a value reveals its entry: the time for level n is 100 + n in
// entry n - 1, and yaw entry n is 1.5 * n degrees. The largest yaw is 99 * 1.5 = 148.5, so no
// angle wraps round and they can be compared directly.
std::shared_ptr<GameConfigure> Tables() {
    auto t = std::make_shared<GameConfigure>();
    for (int level = 1; level <= 10; ++level) t->StationTimervalues.push_back(100 + level);
    for (int i = 0; i < 100; ++i) t->StationRotationValues.push_back(static_cast<float>(i) * 1.5f);
    for (int i = 0; i < 10; ++i) t->DestinationStationName.push_back("NAME" + std::to_string(i));
    return t;
}

Ref<SceneObject> StationWithMarker(const std::string& name, bool withCheck = true) {
    auto b = Build(name).Tag("FinishStation");
    if (!withCheck) return b;
    // The marker starts hidden, so finding it active later means that the set-up switched it on.
    auto finder = b.Child("Finder").Active(false);
    b.With<CheckStation>([&](CheckStation& c) { c.Finderobj = finder; });
    return b;
}

StationsScene MakeStations(std::shared_ptr<const GameConfigure> tables) {
    StationsScene s;
    // Holds back the creation of the components until the scene is wired. When the caller has a
    // scope of its own open, creation waits for that one.
    BuildScope scope;
    for (int i = 0; i < 10; ++i) {
        // The spacing of 100 makes a position tell which station it came from. The tilt of 10 and
        // 5 lets the tests see that only the yaw is replaced.
        s.stations.push_back(Build("Main" + std::to_string(i))
                                 .At({100.0f * i, 0, 7})
                                 .Euler({10, 33, 5})
                                 .Active(false));
        s.finishes.push_back(
            StationWithMarker("Station" + std::string("NAME") + std::to_string(i)));
    }
    // Middle stations are found by the sub-station name at the end of their own name. AGRA fits
    // three of them, and the third has no CheckStation, which the set-up has to get past.
    s.middles = {StationWithMarker("StationMiddle1AGRA"), StationWithMarker("StationMiddle2AGRA"),
                 StationWithMarker("StationMiddle3AGRA", false),
                 StationWithMarker("StationMiddle4PUNE")};
    // The people start away from every station and with another yaw, so both the move and the turn
    // can be seen.
    s.people = Build("People").At({1, 2, 3}).Euler({0, 12, 0});
    s.level2 = Build("Level2help").Active(false);
    s.level3 = Build("Level3help").Active(false);
    s.mapobjs = Build("Mapobjs").Active(false);
    s.rig = Build("CameraRig").Add<Camfollow>();
    // The rig is published by hand through the static reference, so that the set-up has a camera
    // rig to place.
    Camfollow::Obj = ObjectBuilder(s.rig).Get<Camfollow>();
    auto c = Build("Stations").With<AllstationsContainer>([&](AllstationsContainer& a) {
        a._Allstations = s.stations;
        a._AllstationFinishpoints = s.finishes;
        a._Allmiddlestations = s.middles;
        a.Peopleobj = s.people;
        a.Level2help = s.level2;
        a.Level3help = s.level3;
        a.Mapobjs = s.mapobjs;
        // May be null: the case without tables passes nullptr through here.
        a.gameData = std::move(tables);
    });
    s.container = c.Get<AllstationsContainer>();
    return s;
}

// Writes all four values together, so nothing of an earlier route stays behind.
void ChooseRoute(int start, int dest, const std::string& sub, int level) {
    AllstationsContainer::MainstationNumber = start;
    AllstationsContainer::DestinationStationNumber = dest;
    AllstationsContainer::TargetSubStationName = sub;
    UIcontrols::LevelNumber = level;
}

class AllstationsContainerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Reset();
        ChooseRoute(1, 2, "", 2);  // the defaults of a process that chose no route
    }
    void TearDown() override { Runtime::Reset(); }
};

}  // namespace

TEST_F(AllstationsContainerTest, TheDefaultRouteSetsItselfUpFromTheTablesAtLevelValue12) {
    // No selection written: a level scene opened directly.
    StationsScene s = MakeStations(Tables());
    EXPECT_EQ(AllstationsContainer::Obj, s.container) << "set at creation, before any start";
    Runtime::Frame();
    const AllstationsContainer& a = *s.container;
    // The route is packed into one number, 10 * start + destination, here 10 * 1 + 2 = 12. The
    // same number picks the yaw, 12 * 1.5 = 18 degrees.
    EXPECT_EQ(a.LevelValue, 12);
    EXPECT_EQ(a.AssignTimervalue, 102) << "level 2 reads entry 1";
    EXPECT_EQ(AllstationsContainer::TargetDestinationName, "NAME2");
    Vector3 e = s.stations[1]->GetTransform().EulerAngles();
    EXPECT_FLOAT_EQ(e.y, 18.0f) << "yaw of entry 12";
    EXPECT_FLOAT_EQ(e.x, 10.0f);
    EXPECT_FLOAT_EQ(e.z, 5.0f);
    EXPECT_TRUE(s.stations[1]->ActiveSelf());
    EXPECT_FALSE(s.stations[2]->ActiveSelf());
    EXPECT_FALSE(s.finishes[1]->ActiveSelf()) << "no stop at the start";
    EXPECT_TRUE(s.finishes[2]->ActiveSelf());
    // The people take over both the place and the yaw of the start station.
    EXPECT_EQ(s.people->GetTransform().Position(), (Vector3{100, 0, 7}));
    EXPECT_FLOAT_EQ(s.people->GetTransform().EulerAngles().y, 18.0f);
    EXPECT_EQ(s.rig->GetTransform().Position(), (Vector3{100, 0, 7}))
        << "the camera rig starts at the station";
    EXPECT_TRUE(s.mapobjs->ActiveSelf());
}

TEST_F(AllstationsContainerTest, TheRouteDecidesYawTargetMarkersAndHelpGroups) {
    struct Case {
        int start, dest;
        const char* sub;
        int level;
        std::vector<int> markedFinishes;
        std::vector<int> markedMiddles;
        bool level2, level3;
    };
    // With an empty sub-station name the finish point of the destination is marked. A name moves
    // the marks to the middle stations that fit it, so in the AGRA row finish point 7 stays
    // unmarked, and a name that fits nothing marks no finish point either. As for the help groups,
    // the row with level 9 shows level2 and the row with level 8 shows level3.
    const std::vector<Case> cases = {
        {1, 2, "", 2, {2}, {}, false, false},
        {3, 7, "", 9, {7}, {}, true, false},
        {0, 9, "", 8, {9}, {}, false, true},
        {3, 7, "AGRA", 5, {}, {0, 1}, false, false},  // the middle station without a CheckStation
                                                      // is skipped
        {9, 0, "PUNE", 10, {}, {3}, false, false},
        {4, 5, "NOWHERE", 1, {}, {}, false, false},
    };
    for (const auto& c : cases) {
        // Each row needs a new runtime and then its route, in this order, before the scene is
        // built.
        Runtime::Reset();
        ChooseRoute(c.start, c.dest, c.sub, c.level);
        StationsScene s = MakeStations(Tables());
        Runtime::Frame();
        const std::string label = std::to_string(c.start) + "->" + std::to_string(c.dest) + " '" +
                                  c.sub + "' level " + std::to_string(c.level);
        // Row 3 to 7 reads entry 37, which is 55.5 degrees; row 0 to 9 reads entry 9, which is
        // 13.5.
        const float yaw = static_cast<float>(10 * c.start + c.dest) * 1.5f;
        EXPECT_FLOAT_EQ(s.stations[c.start]->GetTransform().EulerAngles().y, yaw) << label;
        EXPECT_FLOAT_EQ(s.people->GetTransform().EulerAngles().y, yaw) << label;
        EXPECT_EQ(s.container->AssignTimervalue, 100 + c.level) << label;
        for (int i = 0; i < 10; ++i) {
            bool want = std::find(c.markedFinishes.begin(), c.markedFinishes.end(), i) !=
                        c.markedFinishes.end();
            EXPECT_EQ(s.Marked(s.finishes[i]), want) << label << ": finish point " << i;
        }
        for (int i = 0; i < 3; ++i) {
            bool want = std::find(c.markedMiddles.begin(), c.markedMiddles.end(), i) !=
                        c.markedMiddles.end();
            EXPECT_EQ(s.Marked(s.middles[i]), want) << label << ": middle station " << i;
        }
        EXPECT_EQ(s.level2->ActiveSelf(), c.level2) << label;
        EXPECT_EQ(s.level3->ActiveSelf(), c.level3) << label;
    }
}

TEST_F(AllstationsContainerTest, BadTablesAndMissingStationsAreReportedAndEndOnlyTheirStep) {
    struct Case {
        const char* name;
        std::function<void(GameConfigure&)> breakTables;
        bool dropTables;
        bool dropStartStation;
        const char* error;
    };
    // Each table is cut to end right before the entry that the default route needs: 12 yaw values
    // fill entries 0 to 11, while route value 12 asks for the thirteenth. The message names both
    // the size and the entry.
    const std::vector<Case> cases = {
        {"no timer entry", [](GameConfigure& t) { t.StationTimervalues.resize(1); }, false, false,
         "level table StationTimervalues has 1 entries, entry 1 is needed"},
        {"short yaw table", [](GameConfigure& t) { t.StationRotationValues.resize(12); }, false,
         false, "level table StationRotationValues has 12 entries, entry 12 is needed"},
        {"no destination name", [](GameConfigure& t) { t.DestinationStationName.resize(2); }, false,
         false, "level table DestinationStationName has 2 entries, entry 2 is needed"},
        {"no tables", nullptr, true, false, "gameData (the level tables) is not set"},
        {"no start station", nullptr, false, true, "_Allstations has no station 1"},
    };
    Log::SetEcho(false);
    for (const auto& c : cases) {
        Runtime::Reset();
        // This static name would otherwise still hold the value from the case before.
        AllstationsContainer::TargetDestinationName.clear();
        auto tables = Tables();
        // The cases that drop the tables or the station carry no function, and calling an empty
        // std::function would throw.
        if (c.breakTables) c.breakTables(*tables);
        // Opened before the scene is built, so errors reported during creation are caught as well.
        LogCapture log;
        StationsScene s;
        {
            BuildScope scope;  // break the scene before the container's creation runs
            s = MakeStations(c.dropTables ? nullptr : tables);
            // The entry is emptied and not erased, so the other stations keep their numbers.
            if (c.dropStartStation) s.container->_Allstations[1] = {};
        }
        Runtime::Frame();
        EXPECT_TRUE(log.HasError(std::string("AllstationsContainer on 'Stations': ") + c.error))
            << c.name << "\n"
            << log.Dump();
        // The steps that do not need the broken part still ran.
        EXPECT_TRUE(s.Marked(s.finishes[2])) << c.name;
        EXPECT_FALSE(s.finishes[1]->ActiveSelf()) << c.name;
        EXPECT_EQ(s.container->LevelValue, 12) << c.name;
        // The time can only be read when the tables exist and have the entry for the level, so
        // those two cases are left out.
        if (!c.dropTables && std::string(c.name) != "no timer entry") {
            EXPECT_EQ(s.container->AssignTimervalue, 102) << c.name;
        }
        if (!c.dropStartStation) {
            EXPECT_TRUE(s.stations[1]->ActiveSelf()) << c.name;
        }
    }
    // The echo switch is global and is turned back on for the tests that follow.
    Log::SetEcho(true);
}

TEST_F(AllstationsContainerTest, MutingSilencesEveryStationSourceAndUnmutingFreesThemAll) {
    // Has to be set before the stations are built and started, since they read it then.
    Settingspage::isMute = true;  // each station mutes its announcement at start
    std::vector<Ref<StationAnouncement>> audio;
    std::vector<Ref<AudioSource>> sources;
    for (int i = 0; i < 3; ++i) {
        auto station = Build("Audio" + std::to_string(i));
        std::vector<Ref<AudioSource>> own;
        for (int k = 0; k < 3; ++k) {
            own.push_back(
                station.Child("Source" + std::to_string(k)).Add<AudioSource>().Get<AudioSource>());
        }
        station.With<StationAnouncement>([&](StationAnouncement& a) { a._Allaudiosources = own; });
        audio.push_back(station.Get<StationAnouncement>());
        // The sources are gathered station by station, so in the text of mutes each group of three
        // letters is one station.
        sources.insert(sources.end(), own.begin(), own.end());
    }
    Log::SetEcho(false);  // no tables or stations here
    auto c = Build("Stations").With<AllstationsContainer>([&](AllstationsContainer& a) {
        a._Allstationanouncements = audio;
    });
    Runtime::Frame();
    Log::SetEcho(true);
    auto mutes = [&] {
        std::string m;
        for (auto& s : sources) m += s->IsMuted() ? "M" : ".";
        return m;
    };
    // The first source of each station is its announcement, and it alone follows the settings.
    EXPECT_EQ(mutes(), "M..M..M..") << "the settings mute only the announcements";
    c.Get<AllstationsContainer>()->Allstaionsanouncementsstatus(true);
    EXPECT_EQ(mutes(), "MMMMMMMMM");
    c.Get<AllstationsContainer>()->Allstaionsanouncementsstatus(false);
    // Unmuting clears all nine, including the three that the settings had muted at the start.
    EXPECT_EQ(mutes(), ".........");
}

TEST_F(AllstationsContainerTest, AStationSwitchesItsTriggerAndMarkerAndReportsAMissingOne) {
    auto station = Build("StationNAME1");
    Ref<SceneObject> trigger = station.Child("Trigger");
    // Starts hidden, so that EnableColliderobj can be seen to bring back the marker together with
    // the trigger.
    Ref<SceneObject> marker = station.Child("Train").Active(false);
    station.With<CheckStation>([&](CheckStation& c) {
        c.Colliderobj = trigger;
        c.TrainObj = marker;
    });
    CheckStation& check = *station.Get<CheckStation>();
    check.DisableColliderobj();
    EXPECT_FALSE(trigger->ActiveSelf());
    check.EnableColliderobj();
    EXPECT_TRUE(trigger->ActiveSelf() && marker->ActiveSelf())
        << "re-armed: trigger and train marker";
    check.DisableTrainobj();
    EXPECT_FALSE(marker->ActiveSelf());
    EXPECT_TRUE(trigger->ActiveSelf());

    // The marker was hidden just above, so finding it active at the end shows that the call goes
    // on after reporting the missing trigger.
    check.Colliderobj = {};
    LogCapture log;
    Log::SetEcho(false);
    check.EnableColliderobj();
    Log::SetEcho(true);
    EXPECT_TRUE(log.HasError("CheckStation on 'StationNAME1': Colliderobj is not set in the scene; skipped"))
        << log.Dump();
    EXPECT_TRUE(marker->ActiveSelf()) << "the train marker still comes back";
}
