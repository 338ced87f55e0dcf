// The network file: the bundled network resolves without a fault, and each kind of bad input
// is named in the log with its item while the rest of the file is kept.
#include <ostream>
#include <string>

#include "content/network/NetworkReader.h"
#include "content/network/TrackNetwork.h"
#include "platform/core/Log.h"
#include "tests/content/ContentFixture.h"
#include "tests/content/SmallNetwork.h"

using namespace content;
using namespace platform;

namespace {

class TrackNetworkTest : public contenttest::ContentTest {};

// Builds the good two-line network with one number changed, or with more lines added. Both edits
// rely on the exact text of SmallNetworkText: if a search finds nothing, the npos position makes
// replace or insert throw std::out_of_range.
std::string SmallNetwork(const std::string& branchEnd = "1741.37", const std::string& extra = "") {
    std::string text = contenttest::SmallNetworkText();
    // The 7 is the length of "1741.37", the z at which the loop rejoins the main line. With the
    // default argument the number is replaced by itself and the text stays as it was.
    text.replace(text.find("1741.37"), 7, branchEnd);
    // The insertion point is just before the bracket that closes the "lines" array, so `extra` has
    // to begin with a comma to continue the list.
    if (!extra.empty()) text.insert(text.find("],\n      \"stations\""), extra);
    return text;
}

// The text with its first `from` replaced by `to`.
std::string Swap(std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    // Without a match the text comes back unchanged. A bad-input case whose `from` no longer
    // occurs then runs on the good network and fails on its error count.
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

}  // namespace

TEST_F(TrackNetworkTest, TheBundledNetworkResolvesWhole) {
    LogCapture log;
    NetworkReadResult read = NetworkReader::ReadFile(ContentDir() + "/network/network.json");
    TrackNetwork net(read.network);
    // The reader and the TrackNetwork each keep their own count, so the sum has to be zero for the
    // file to be good at both stages.
    EXPECT_EQ(read.errors + net.Errors(), 0) << log.Dump();
    EXPECT_EQ(net.Stations().size(), 10u);
    EXPECT_GE(net.MiddleStations().size(), 12u);
    // Equal counts show that resolving dropped none of the lines that were read.
    EXPECT_EQ(net.Lines().size(), read.network.lines.size());
    int diverges = 0, merges = 0;
    for (const TrackJunction& j : net.Junctions())
        (j.kind == TrackJunction::Kind::Diverge ? diverges : merges)++;
    EXPECT_GE(diverges, 4);
    EXPECT_GE(merges, 2);
}

struct BadInput {
    const char* name;
    std::string text;
    const char* fault;  // a fragment of the logged error
    // False where "Main" itself is the faulty line or where the text as a whole is not valid JSON,
    // so that no line is left.
    bool keepsMain;     // the good line "Main" still resolves
};

// GoogleTest finds this by argument-dependent lookup, which is why it stands in the same namespace
// as BadInput. A failing case is then printed by its name, not as raw bytes.
void PrintTo(const BadInput& in, std::ostream* os) {
    *os << in.name;
}

class BadNetworkTest : public TrackNetworkTest, public ::testing::WithParamInterface<BadInput> {};

TEST_P(BadNetworkTest, IsNamedInTheLogAndTheRestIsKept) {
    const BadInput& in = GetParam();
    Log::SetEcho(false);
    LogCapture log;
    NetworkReadResult read = NetworkReader::ReadText(in.text, "test.json");
    TrackNetwork net(read.network);
    // A fault may be found while reading the text or only when the lines are resolved against each
    // other, so the test accepts it from either stage.
    EXPECT_GT(read.errors + net.Errors(), 0);
    // The quoted name is the second argument of ReadText, which stands in for a file name when the
    // input is a string.
    EXPECT_TRUE(log.HasError("CONTENT: network 'test.json': ")) << log.Dump();
    EXPECT_TRUE(log.HasError(in.fault))
        << "expected an error containing \"" << in.fault << "\", got:\n"
        << log.Dump();
    // LineIndex gives a negative value for a line that was not kept.
    EXPECT_EQ(net.LineIndex("Main") >= 0, in.keepsMain);
}

// Each name becomes part of a test name, so it must be unique and free of spaces. Lines and
// stations are counted from 0 in the messages but pieces from 1: "Sharp" follows Main and Loop as
// lines[2], and its arc is piece 2. JoinMisses moves the rejoin from 1741.37 to 1700, so the loop
// ends 41.37 away. 1e400 is too large for a double and the whole text is refused, while 1e39 fits
// a double but exceeds a float's 3.4e38, so only that station is faulty.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadNetworkTest,
    ::testing::Values(
        BadInput{"NotJson", "{\n  \"lines\": [,\n", "not valid JSON at line 2", false},
        BadInput{
            "SharpArc",
            SmallNetwork("1741.37", R"(, {"name": "Sharp", "start": {"x": 50, "z": 0, "heading": 0},
                 "pieces": [{"straight": 10}, {"arc": 90, "turn": 30}]})"),
            "lines[2] 'Sharp': piece 2: radius must be at least 150, got 90", true},
        BadInput{"JoinMisses", SmallNetwork("1700"), "lines[1] 'Loop': it ends 41", true},
        BadInput{"JunctionTooEarly",
                 R"({"lines": [{"name": "Main", "start": {"x": 0, "z": 0, "heading": 0},
                 "pieces": [{"straight": 2000}]}, {"name": "B", "from": {"line": "Main", "at": 100, "side": "left"},
                 "pieces": [{"straight": 200}]}], "stations": [], "middleStations": []})",
                 "lines[1] 'B': the junction at 100 on 'Main' must lie on a straight", true},
        BadInput{"UnknownLine",
                 R"({"lines": [{"name": "Main", "start": {"x": 0, "z": 0, "heading": 0},
                 "pieces": [{"straight": 2000}]}, {"name": "B", "from": {"line": "Nowhere", "at": 900, "side": "left"},
                 "pieces": [{"straight": 200}]}], "stations": [], "middleStations": []})",
                 "names no line defined before it: \"Nowhere\"", true},
        BadInput{
            "StationAtJunction", Swap(SmallNetwork(), "\"at\": 1900", "\"at\": 450"),
            "stations[0] 'ALPHA': the stop point at 450 on 'Main' lies in a junction's approach",
            true},
        BadInput{"BadSide", Swap(SmallNetwork(), "\"side\": \"right\"}", "\"side\": \"up\"}"),
                 "'from.side' must be \"left\" or \"right\", got \"up\"", true},
        BadInput{"NoPieces",
                 R"({"lines": [{"name": "Main", "start": {"x": 0, "z": 0, "heading": 0}}],
                 "stations": [], "middleStations": []})",
                 "lines[0] 'Main': 'pieces' is missing", false},
        BadInput{
            "TwoStationsOneNumber",
            Swap(SmallNetwork(), "\"at\": 1900}]",
                 R"("at": 1900}, {"number": 0, "name": "GAMMA", "line": "Main", "at": 1000}])"),
            "stations[1] 'GAMMA': another station has this number or name", true},
        BadInput{"LowerCaseName", Swap(SmallNetwork(), "BETA", "Beta"),
                 "must be upper-case letters", true},
        BadInput{"BeyondADouble", Swap(SmallNetwork(), "\"at\": 1900", "\"at\": 1e400"),
                 "not valid JSON", false},
        BadInput{"BeyondAFloat", Swap(SmallNetwork(), "\"at\": 1900", "\"at\": 1e39"),
                 "stations[0] 'ALPHA': 'at' must be a number within a float's range", true}),
    [](const ::testing::TestParamInfo<BadInput>& info) { return std::string(info.param.name); });

TEST_F(TrackNetworkTest, AMissingFileIsAnErrorAndAnEmptyNetwork) {
    Log::SetEcho(false);
    LogCapture log;
    NetworkReadResult read = NetworkReader::ReadFile(ContentDir() + "/network/no-such-file.json");
    EXPECT_EQ(read.errors, 1);
    EXPECT_TRUE(read.network.lines.empty());
    // The message gives the file's name without its directory, although ReadFile was passed the
    // full path.
    EXPECT_TRUE(log.HasError("network 'no-such-file.json': cannot open the file")) << log.Dump();
}

TEST_F(TrackNetworkTest, ABranchLeavesAtTheFrogAngleAndRunsBackOntoItsLine) {
    NetworkReadResult read = NetworkReader::ReadText(SmallNetwork(), "small.json");
    TrackNetwork net(read.network);
    // Stops here on any error, because the checks below index lines and junctions that a faulty
    // network might not have.
    ASSERT_EQ(read.errors + net.Errors(), 0);
    const TrackPath& loop = net.Lines().at(1).path;
    // The branch already has the full frog angle at distance 0, so there is a kink where it leaves
    // the main line and no gradual curve.
    EXPECT_NEAR(loop.PoseAt(0).heading, TrackNetwork::FrogDegrees, 1e-3f);
    EXPECT_NEAR(loop.PoseAt(600).x, 7.71f, 0.02f) << "the loop runs parallel beside the main line";
    EXPECT_NEAR(loop.End().x, 0, 0.05f);
    // The same 1741.37 that SmallNetwork can replace. Together with x = 0 it puts the loop's end
    // on the main line, which is what makes the join a merge.
    EXPECT_NEAR(loop.End().z, 1741.37f, 0.05f);
    ASSERT_EQ(net.Junctions().size(), 2u);
    EXPECT_EQ(net.Junctions()[0].kind, TrackJunction::Kind::Diverge);
    EXPECT_EQ(net.Junctions()[1].kind, TrackJunction::Kind::Merge);
    EXPECT_NEAR(DeltaDegrees(net.MiddleStations().at(0).stop.heading, 0), 0, 1e-3f);
}
