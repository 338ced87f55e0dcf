// What the track builder makes for the game code to find: tags, names, headings, junction
// pairs, station finish points, and frictionless static guides, on the bundled network.
#include <cmath>
#include <set>
#include <string>

#include "content/network/NetworkReader.h"
#include "content/network/StationBuilder.h"
#include "content/network/TrackBuilder.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "sim/CheckJunction.h"
#include "sim/CheckStation.h"
#include "sim/SetTrackStatus.h"
#include "sim/StationAnouncement.h"
#include "tests/content/ContentFixture.h"

using namespace content;
using namespace platform;

namespace {

// Builds the whole track from the bundled network for each test and compares the objects made with
// the network they came from. SetUp reads the network, then builds inside a BuildScope that ends
// with SetUp, so the tests see the finished tree. Junctions and middle stations in the built track
// share their index with the network's lists, while finish points are found by station number.
// Each walks everything under the track root, and the tests count what they visit so that an empty
// walk cannot pass.
class TrackBuilderTest : public contenttest::ContentTest {
  protected:
    void SetUp() override {
        ContentTest::SetUp();
        NetworkReadResult read = NetworkReader::ReadFile(ContentDir() + "/network/network.json");
        net = std::make_unique<TrackNetwork>(read.network);
        BuildScope scope;
        track = TrackBuilder::Build(*net);
    }

    // Every object under the track, active or not.
    template <typename F>
    void Each(F&& f) {
        Walk(*track.root, f);
    }
    template <typename F>
    static void Walk(SceneObject& o, F& f) {
        f(o);
        for (int i = 0; i < o.GetTransform().ChildCount(); ++i)
            Walk(o.GetTransform().Child(i).Object(), f);
    }

    // The crossing test of the train's first body, for a train running along its track.
    static bool PassesForward(const SceneObject& trigger, float trackHeading) {
        // The difference is taken without wrapping. A trigger at 180 and a train heading 0 differ
        // by 180 and pass; equal headings differ by 0 and fail. The upper bound of 271 also turns
        // away headings such as 359 and 0, which are almost the same direction.
        float diff = std::fabs(trackHeading - trigger.GetTransform().EulerAngles().y);
        return diff > 170 && diff <= 271;
    }

    std::unique_ptr<TrackNetwork> net;
    BuiltTrack track;
};

}  // namespace

TEST_F(TrackBuilderTest, HeadingTestedTriggersPassForATrainRunningForward) {
    int checked = 0;
    Each([&](SceneObject& o) {
        if (!o.CompareTag("SetorReset") && !o.CompareTag("Savepoint") &&
            !o.CompareTag("StationReach"))
            return;
        Ref<BoxCollider> box = o.GetComponent<BoxCollider>();
        ASSERT_TRUE(box && box->IsTrigger()) << o.Name() << " must be a trigger volume";
        // The track runs against the trigger's own forward.
        float heading = WrapDegrees(o.GetTransform().EulerAngles().y + 180);
        EXPECT_TRUE(PassesForward(o, heading)) << o.Name();
        // Turning the heading by another 180 degrees makes it equal to the trigger's own, so the
        // difference is 0 and the crossing must be refused.
        EXPECT_FALSE(PassesForward(o, WrapDegrees(heading + 180)))
            << o.Name() << " passes a train running backward";
        if (o.CompareTag("SetorReset")) {
            Ref<SetTrackStatus> group = o.GetComponent<SetTrackStatus>();
            ASSERT_TRUE(group) << o.Name();
            // A group without junctions would pass the heading test and yet switch nothing.
            EXPECT_FALSE(group->CheckJunctionstatusObjs.empty()) << o.Name();
        }
        ++checked;
    });
    // The checks run only for matching tags, so the count proves that they ran at all.
    EXPECT_GT(checked, 80);
}

TEST_F(TrackBuilderTest, EachFacingJunctionHasATurnWindowBeforeItsSwitchAndAGroupThatResetsIt) {
    int facing = 0;
    for (size_t i = 0; i < net->Junctions().size(); ++i) {
        const TrackJunction& j = net->Junctions()[i];
        // Entry i of both lists must be the same junction. The use of at() raises an error if the
        // builder made fewer than the network has.
        Ref<CheckJunction> junction = track.junctions.at(i);
        ASSERT_TRUE(junction && junction->Disablecollider && junction->Enablecollider);
        EXPECT_TRUE(junction->Disablecollider->IsGuide() && junction->Enablecollider->IsGuide());
        EXPECT_EQ(junction->_Directionref,
                  j.side > 0 ? CheckJunction::Direction::Right : CheckJunction::Direction::Left);
        // Trains cannot choose a way at a join, so such a junction has its two guides but neither
        // window nor tag, and the checks below are skipped.
        if (j.kind == TrackJunction::Kind::Merge) {
            EXPECT_FALSE(junction->GetComponent<Collider>()) << "a join takes no turn requests";
            continue;
        }
        ++facing;
        SceneObject& o = junction->Object();
        EXPECT_EQ(o.Tag(), "Turntrigger");
        Ref<BoxCollider> window = o.GetComponent<BoxCollider>();
        ASSERT_TRUE(window && window->IsTrigger());
        // The window's far end, measured along the main line, lies before the switch point.
        const TrackPath& main = net->Lines()[static_cast<size_t>(j.mainLine)].path;
        TrackPose sw = main.PoseAt(j.at);
        // The window is centred on its object, so half its length along local z gives the far end.
        // Height is dropped below to measure on the flat plane of the track.
        Vector3 farEnd = o.GetTransform().TransformPoint({0, 0, window->Size().z / 2});
        float beforeSwitch =
            Vector3::Dot(sw.Position() - Vector3{farEnd.x, 0, farEnd.z}, sw.Forward());
        EXPECT_GE(beforeSwitch, 15)
            << o.Name() << ": a request must come before the train reaches the switch";
        EXPECT_LE(beforeSwitch, 60);
    }
    int diverges = 0;
    for (const TrackJunction& j : net->Junctions())
        diverges += j.kind == TrackJunction::Kind::Diverge;
    EXPECT_EQ(facing, diverges);
    EXPECT_GE(facing, 12) << "every station loop, spur and chord";
    int resets = 0;
    Each([&](SceneObject& o) {
        if (Ref<SetTrackStatus> g = o.GetComponent<SetTrackStatus>())
            resets += g->_trackstatus == SetTrackStatus::Trackstatus::Reset;
    });
    // Joins are counted here too, unlike in the facing count: each junction of either kind needs
    // its own reset.
    EXPECT_EQ(resets, static_cast<int>(net->Junctions().size()))
        << "one reset per junction, before it";
}

TEST_F(TrackBuilderTest, StationFinishPointsFollowTheNamingTheStationCodeReads) {
    ASSERT_EQ(track.finishPoints.size(), 10u);
    std::set<std::string> names;
    // The last argument is the length of the prefix before the station name: 7 for "Station", and
    // 14 for "StationMiddle" plus one more character. The station's name is everything after it.
    auto check = [&](const Ref<SceneObject>& point, const std::string& name, size_t nameFrom) {
        ASSERT_TRUE(point);
        EXPECT_EQ(point->Name().substr(nameFrom), name);
        Ref<CheckStation> station = point->GetComponent<CheckStation>();
        ASSERT_TRUE(station && station->Colliderobj && station->TrainObj && station->Finderobj)
            << point->Name();
        const SceneObject& trigger = *station->Colliderobj;
        EXPECT_EQ(trigger.Name(), point->Name()) << "the trigger's own name carries the station";
        EXPECT_EQ(trigger.Tag(), "FinishStation");
        EXPECT_EQ(&trigger.GetTransform().Parent()->Object(), point.TryGet());
        EXPECT_FALSE(station->Finderobj->ActiveSelf())
            << "the target marker is off until the route picks it";
        // The insert reports false for a name already in the set, which catches duplicates across
        // main and middle stations together.
        EXPECT_TRUE(names.insert(point->Name()).second)
            << "two finish points named " << point->Name();
    };
    for (const ResolvedStation& s : net->Stations())
        check(track.finishPoints[s.site.number], s.site.name, 7);
    for (size_t i = 0; i < net->MiddleStations().size(); ++i) {
        const StationSite& site = net->MiddleStations()[i].site;
        check(track.middleStations.at(i), site.name, 14);
        EXPECT_EQ(track.middleStations[i]->Name().substr(0, 13), "StationMiddle");
    }
    ASSERT_EQ(track.announcements.size(), 10u);
    for (const auto& a : track.announcements) EXPECT_EQ(a->_Allaudiosources.size(), 3u);
}

TEST_F(TrackBuilderTest, GuidesAndGroundAreStaticAndFrictionlessAndBuffersCrash) {
    int guides = 0, solids = 0;
    Each([&](SceneObject& o) {
        EXPECT_FALSE(o.GetComponent<RigidBody>()) << o.Name() << ": the track is static";
        EXPECT_NE(o.Layer(), 8) << o.Name() << ": the menu turns off layer 8 against layer 0";
        Ref<BoxCollider> box = o.GetComponent<BoxCollider>();
        // Triggers are passed over because the train runs through them; only solid boxes are
        // counted and tested for friction.
        if (!box || box->IsTrigger()) return;
        ++solids;
        // Buffers are counted as solids but leave before the friction check, which applies to
        // guides and ground.
        if (o.CompareTag("Obstacle")) {
            EXPECT_NE(o.Layer(), 15) << o.Name() << ": obstacles on layer 15 never crash the train";
            return;
        }
        EXPECT_EQ(box->Friction(), 0) << o.Name();
        guides += box->IsGuide();
    });
    EXPECT_EQ(guides, track.guides);
    // With 100 guides and 5 buffers the walk must find 106 solid boxes, the one extra being the
    // ground. Any other solid box on the track makes the sum fail.
    EXPECT_EQ(solids, track.guides + 1 + static_cast<int>(track.obstacles.size()))
        << "guides, the ground, buffers";
    size_t buffers = 0;
    for (const ResolvedLine& line : net->Lines()) buffers += line.desc.buffer;
    EXPECT_EQ(track.obstacles.size(), buffers) << "a buffer stop at the end of each spur";
    std::printf("[ track ] %d guide boxes\n", track.guides);
}

TEST_F(TrackBuilderTest, JunctionsStartInTheNormalPosition) {
    // One frame runs first so that the junctions' own start-up has set their colliders.
    Runtime::RunFrames(1);
    for (const auto& j : track.junctions) {
        // In the normal position Disablecollider is the guide that is on and Enablecollider the
        // one that is off. If both were on or both off, the train would have two guides or none at
        // the switch.
        EXPECT_TRUE(j->Disablecollider->IsEnabled()) << j->Name();
        EXPECT_FALSE(j->Enablecollider->IsEnabled()) << j->Name();
    }
}
