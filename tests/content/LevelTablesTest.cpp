// The level tables worked out from the level file and the network: both readings of
// LevelIndexes give the stations wanted, every level from 2 to 90 has a forward route, the
// allowances make three stars reachable, and bad level entries are named in the log.
#include <cstdio>
#include <set>

#include "content/levels/LevelTableReader.h"
#include "content/network/NetworkReader.h"
#include "platform/core/Log.h"
#include "tests/content/ContentFixture.h"

using namespace content;
using namespace platform;

namespace {

// Reads the bundled network once per test, then feeds it with either the bundled level file or
// JSON written in the test to LevelTableReader, and checks the tables that come back. The base
// SetUp must run first, and net must be filled before a reader call dereferences it. Level n sits
// at index n - 1 in the per-level tables, while LevelIndexes is also read as ten times the start
// plus a route-map slot, so the tests convert between the two. Tests that feed faulty input
// capture the log and check both the messages and the tables that remain.
class LevelTablesTest : public contenttest::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        net = std::make_unique<TrackNetwork>(
            NetworkReader::ReadFile(ContentDir() + "/network/network.json").network);
    }
    std::unique_ptr<TrackNetwork> net;
};

}  // namespace

TEST_F(LevelTablesTest, BothReadingsOfLevelIndexesGiveTheStationsWanted) {
    // The capture has to exist before the file is read, so that its dump can show the reader's
    // messages when the error count is not zero.
    LogCapture log;
    LevelTables t = LevelTableReader::ReadFile(ContentDir() + "/levels/levels.json", *net);
    ASSERT_EQ(t.errors, 0) << log.Dump();
    const GameConfigure& c = *t.config;
    // The last route-map read is start 9, slot 8, at index 10 * 9 + 8 = 98, so 99 entries are
    // needed although there are only 90 levels. The sizes are asserted, not merely expected,
    // because the loops below index without bounds checks.
    ASSERT_EQ(c.LevelIndexes.size(), 99u) << "the route map reads slot 8 of start 9";
    ASSERT_EQ(c.Startpointindexes.size(), 90u);
    ASSERT_EQ(c.StationTimervalues.size(), 90u);
    ASSERT_EQ(c.StationRotationValues.size(), 100u);
    ASSERT_EQ(c.DestinationStationName.size(), 10u);
    ASSERT_EQ(t.SubstationNames.size(), 90u);
    for (int s = 0; s < 10; ++s) {
        std::set<int> slots;
        for (int slot = 0; slot < 9; ++slot) {
            // One index serves both readings. With s = 3 and slot = 2, k is 32: level 33 starts at
            // station 3, and the third slot on the map of start 3 leads to (3 + 1 + 2) % 10 = 6.
            int k = 10 * s + slot;
            // By level number: level k + 1 starts at s (no level starts at 9) ...
            if (s < 9) {
                EXPECT_EQ(c.Startpointindexes[k], s) << "level " << k + 1;
            }
            // ... and by route-map slot: the nine other stations, nearest first.
            EXPECT_EQ(c.LevelIndexes[k], (s + 1 + slot) % 10) << "start " << s << " slot " << slot;
            slots.insert(c.LevelIndexes[k]);
        }
        // Nine distinct values that do not include s mean that each other station can be reached
        // from this start exactly once.
        EXPECT_EQ(slots.size(), 9u);
        EXPECT_EQ(slots.count(s), 0u);
        if (s < 9) {
            // Slot 9 is left out of the loop above because the formula there would give (s + 1 +
            // 9) % 10 = s, the start itself. Level 10 * s + 10 therefore needs a middle station as
            // its end.
            EXPECT_FALSE(t.SubstationNames[10 * s + 9].empty())
                << "the tenth level of start " << s << " ends at a middle station";
        }
    }
    for (int d = 0; d < 10; ++d) EXPECT_EQ(c.DestinationStationName[d], c.MainStationNames[d]);
}

// LevelPrices[t] is the price of route-map slot t for every start, and level t + 1's price,
// which sets its reward: slot 0 (level 1) is free, the eight others cost coins.
TEST_F(LevelTablesTest, BothReadingsOfTheFirstNinePricesAreSet) {
    LevelTables t = LevelTableReader::ReadFile(ContentDir() + "/levels/levels.json", *net);
    ASSERT_GE(t.LevelPrices.size(), 9u);
    EXPECT_EQ(t.LevelPrices[0], 0) << "slot 0 and level 1 are free";
    // The same entry is read as slot and as level slot + 1, so changing the price of slot 3 also
    // changes the price of level 4.
    for (int slot = 1; slot < 9; ++slot) {
        const int price = t.LevelPrices[slot];
        EXPECT_TRUE(price == 5000 || price == 10000)
            << "slot " << slot << " (level " << slot + 1 << ") costs " << price;
    }
}

TEST_F(LevelTablesTest, EveryLevelHasARouteAndAnAllowanceForThreeStars) {
    LevelTables t = LevelTableReader::ReadFile(ContentDir() + "/levels/levels.json", *net);
    int middle = 0, counted = 0, junctionsTaken = 0;
    float longest = 0, total = 0, slowest = 0;
    int mostStops = 0;
    // Level 1 is left out, which gives the 89 routes named in the printed summary.
    for (int n = 2; n <= 90; ++n) {
        const PlannedRoute& r = t.routes[n - 1];
        ASSERT_FALSE(r.stops.empty()) << "level " << n << " has no route";
        const ResolvedStation& last = *r.stops.back().station;
        // A non-empty substation name and a middle station at the end of the route must go
        // together; either one alone would send the player to a different place than the table
        // names.
        EXPECT_EQ(last.site.IsMiddle(), !t.SubstationNames[n - 1].empty()) << "level " << n;
        EXPECT_EQ(last.site.IsMiddle() ? last.site.name : last.site.name,
                  t.SubstationNames[n - 1].empty()
                      ? t.config->DestinationStationName[t.config->LevelIndexes[n - 1]]
                      : t.SubstationNames[n - 1]);
        // A good run ends at the destination, or 3 s after a counting level's last finish
        // trigger, with the stops before it.
        const std::vector<float>& finishAt = t.levels[n - 1].finishAt;
        // A counting level has one finish position for each unit of its target. A target of 0
        // means an empty list, and the run then ends at the end of the route.
        EXPECT_EQ(finishAt.size(), static_cast<size_t>(t.LevelTarget[n - 1])) << "level " << n;
        const float end = finishAt.empty() ? r.length : finishAt.back();
        int stops = 0;
        // Each comparison adds 0 or 1, so only stops at or before the end of the run count. Stops
        // beyond a counting level's last trigger cost no time.
        for (const auto& s : r.stops) stops += s.along <= end;
        // Travel is reckoned at 60 units a second, with 24 s for each stop and 14 s on top. A run
        // of 6000 units with three stops takes 100 + 72 + 14 = 186 s.
        float good = end / 60 + 24.0f * static_cast<float>(stops) + 14 + (finishAt.empty() ? 0 : 3);
        // Three stars need the run within half the allowance: a good run earns them, one at half
        // its pace (twice the time) does not.
        const int allowance = t.config->StationTimervalues[n - 1];
        // Together with the upper bound below this brackets the allowance. For a good run of 186 s
        // it must be at least 372 s and less than 744 s; at 744 s, a run of 372 s would still fit
        // into half of it.
        EXPECT_GE(allowance, 2 * good) << "level " << n;
        // A level a phone player finishes in one sitting.
        EXPECT_LE(stops, 6) << "level " << n << " asks for " << stops << " stops";
        EXPECT_LE(good, 600) << "level " << n << ": a good run takes " << good << " s";
        EXPECT_LT(allowance, 4 * good) << "level " << n << ": a run at half pace keeps three stars";
        middle += last.site.IsMiddle();
        counted += t.LevelTarget[n - 1] > 0;
        for (const auto& j : r.junctions) junctionsTaken += j.take;
        longest = std::max(longest, r.length);
        slowest = std::max(slowest, good);
        mostStops = std::max(mostStops, stops);
        total += r.length;
    }
    // The checks in the loop would also pass if no level ended at a middle station, counted
    // triggers or took a junction, so these minimums make sure that such levels exist.
    EXPECT_GE(middle, 12);
    EXPECT_GE(counted, 6);
    EXPECT_GT(junctionsTaken, 20);
    std::printf(
        "[ levels ] 89 routes, %.0f units in all, the longest %.0f; at most %d stops and %.0f s "
        "for a good run; %d end at middle stations, %d won by counting; level 2 allows %d s, "
        "level 90 %d s\n",
        total, longest, mostStops, slowest, middle, counted, t.config->StationTimervalues[1],
        t.config->StationTimervalues[89]);
}

TEST_F(LevelTablesTest, BadLevelEntriesAreNamedAndKeepSafeTables) {
    Log::SetEcho(false);
    LogCapture log;
    std::string levels =
        R"({"sceneName": "X", "destinationNames": ["BHOPAL", "PATNA", "THIRUVANANTHAPURAM",
        "SECUNDERABAD", "KOLKATA", "SRINAGAR", "GANDHINAGAR", "BANGALORE", "JAIPUR", "DELHI"],
        "routeSlotsOfStart9": [0, 1, 2, 3, 4, 5, 6, 7, 9], "levels": [)";
    for (int n = 1; n <= 90; ++n) {
        std::string entry = R"({"level": )" + std::to_string(n) + R"(, "start": )" +
                            std::to_string((n - 1) / 10) + R"(, "destination": )" +
                            std::to_string(((n - 1) / 10 + 1) % 10) + "}";
        // Level 5 ends where it starts, which the reader must refuse. The other overrides each
        // spoil one further field, while the default entry leads from each start to the next
        // station, so that its neighbours stay valid.
        if (n == 5) entry = R"({"level": 5, "start": 0, "destination": 0})";
        if (n == 6)
            entry = R"({"level": 6, "start": 0, "destination": 3, "subStation": "NOWHERE"})";
        if (n == 7) entry = R"({"level": 7, "start": 0, "destination": 3, "price": 700})";
        // 1e10 is a whole number but lies above 2147483647, the largest signed 32-bit value. The
        // 3000000000 of level 12 would fit only an unsigned one, and the -1e300 of level 13 is a
        // valid double far below the range.
        if (n == 11) entry = R"({"level": 11, "start": 1, "destination": 2, "price": 1e10})";
        if (n == 12)
            entry = R"({"level": 12, "start": 1, "destination": 2, "finishTarget": 3000000000})";
        if (n == 13) entry = R"({"level": 13, "start": 1, "destination": 2, "aiTrains": -1e300})";
        levels += entry + (n < 90 ? "," : "]}");
    }
    LevelTables t = LevelTableReader::ReadText(levels, "bad.json", *net);
    // Six spoiled levels (5, 6, 7, 11, 12 and 13) and the last route slot of start 9, which names
    // station 9 itself, make seven errors.
    EXPECT_EQ(t.errors, 7) << log.Dump();
    EXPECT_TRUE(log.HasError(
        "levels 'bad.json': levels[4] (level 5): 'start' and 'destination' must be two different"));
    EXPECT_TRUE(log.HasError("(level 6): 'subStation' names no middle station: \"NOWHERE\""));
    EXPECT_TRUE(log.HasError("(level 7): 'price' must be 0, 5000 or 10000"));
    EXPECT_TRUE(log.HasError("routeSlotsOfStart9[8]: must be a station 0..8"));
    for (const char* fault :
         {"(level 11): 'price' must be a whole number within the 32-bit range, got 10000000000.0",
          "(level 12): 'finishTarget' must be a whole number within the 32-bit range",
          "(level 13): 'aiTrains' must be a whole number within the 32-bit range"}) {
        EXPECT_TRUE(log.HasError(fault)) << fault << "\n" << log.Dump();
    }
    EXPECT_EQ(t.config->LevelIndexes.size(), 99u);
    EXPECT_EQ(t.config->LevelIndexes[98], 8) << "a faulty slot keeps a safe destination";
    // Index 4 is level 5, whose entry asked for station 0. The table holds 1 instead, the station
    // after its start.
    EXPECT_EQ(t.config->LevelIndexes[4], 1) << "a faulty level keeps a safe destination";
    EXPECT_FALSE(t.routes[7].stops.empty()) << "the good levels around it keep their routes";
}

TEST_F(LevelTablesTest, ANumberBeyondADoubleOrASceneNameThatIsNotTextIsAnError) {
    Log::SetEcho(false);
    LogCapture log;
    // 1e400 exceeds the largest double, about 1.8e308, so the text is refused as a whole and no
    // level entry is looked at.
    LevelTables overflow = LevelTableReader::ReadText(R"({"levels": [1e400]})", "big.json", *net);
    EXPECT_TRUE(log.HasError("levels 'big.json': not valid JSON")) << log.Dump();
    EXPECT_EQ(overflow.config->StationTimervalues.size(), 90u) << "default tables stay";
    LevelTables scene = LevelTableReader::ReadText(R"({"sceneName": 5})", "scene.json", *net);
    EXPECT_TRUE(log.HasError("levels 'scene.json': 'sceneName' must be text")) << log.Dump();
    EXPECT_EQ(scene.snm.LevelName, "");
}

TEST_F(LevelTablesTest, ARouteTooLongForATimeInSecondsHasNoTime) {
    PlannedRoute route;
    // The length still fits a float, but no whole number of seconds in an int could hold the time,
    // so the result must be empty and not an overflowed number.
    route.length = 1e30f;
    EXPECT_FALSE(LevelTableReader::TimeFor(route).has_value());
    route.length = 6000;
    // Falling back to 0 makes a missing time fail the comparison instead of throwing. At 60 units
    // a second plus 14 s, 6000 units take 114 s, and twice that is 228 s.
    EXPECT_GT(LevelTableReader::TimeFor(route).value_or(0), 200);
}
