// A built track holds a train of the game's measures, pushed by the game's force model, through
// a junction both ways: normal, the train stays on the main line past the loop's join; switched
// by a turn request, it takes the loop and its track group opens the join so it runs back in.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "content/network/NetworkReader.h"
#include "content/network/TrackBuilder.h"
#include "content/train/TrainMeasures.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Builder.h"
#include "platform/core/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "sim/CheckJunction.h"
#include "sim/SetTrackStatus.h"
#include "tests/content/ContentFixture.h"
#include "tests/content/SmallNetwork.h"

using namespace content;
using namespace platform;

namespace {

// The game's push on each body but the last (force = forward × mass × A, drag = speed / 500),
// with the coupled train's cap; and the track-group rule of the train's first body.
class Driver : public Behaviour {
  public:
    std::vector<Ref<RigidBody>> bodies;
    float a = train::Speed * 2 / 10;  // full throttle
    int groupsCrossed = 0;

    void FixedUpdate() override {
        for (size_t i = 0; i + 1 < bodies.size(); ++i) {
            RigidBody& b = *bodies[i];
            float speed = b.Velocity().Magnitude();
            if (speed >= train::Maxspeed) {
                b.SetDrag(b.Drag() + 1);
                continue;
            }
            b.SetDrag(speed / 500);
            b.AddForce(b.GetTransform().Forward() * (b.Mass() * a));
        }
    }
    void OnTriggerEnter(Collider& col) override {
        if (!col.Object().CompareTag("SetorReset")) return;
        float diff = std::fabs(GetTransform().EulerAngles().y - col.GetTransform().EulerAngles().y);
        if (diff <= 170 || diff > 271) return;
        if (auto group = col.Object().GetComponent<SetTrackStatus>())
            group->CheckTracksStatusNow(), ++groupsCrossed;
    }
};

std::vector<Ref<RigidBody>> Train(float z) {
    std::vector<Ref<RigidBody>> bodies;
    auto root = Build("Train");
    auto body = [&](const std::string& name, float centre, float length) {
        auto b = Build(name, &root.GetTransform()).At({0, train::Height / 2, centre});
        b.Add<RigidBody>(RigidBodyDef{.mass = train::BodyMass})
            .Add<BoxCollider>(BoxColliderDef{.size = {train::Width, train::Height, length}});
        if (!bodies.empty()) {
            float ahead = bodies.back()->GetTransform().LocalPosition().z;
            b.Add<HingeJoint>(HingeJointDef{.anchor = {0, 0, (ahead - centre) / 2},
                                            .connectedBody = bodies.back()});
        }
        bodies.push_back(b.Get<RigidBody>());
    };
    body("Engine", z, train::EngineLength);
    float front = z - train::EngineLength / 2 - train::Gap;
    for (int i = 0; i < train::Coaches; ++i) {
        body("Coach" + std::to_string(i + 1), front - train::CoachLength / 2, train::CoachLength);
        front -= train::CoachLength + train::Gap;
    }
    bodies.front()->Object().AddComponent<Driver>()->bodies = bodies;
    return bodies;
}

struct RunResult {
    bool switched;
    float worstOffTrack = 0, loopX = 0, tilt = 0, top = 0, endX = 0, endZ = 0;
    int groups = 0;
};

// The distance from a body to the nearest centre line of the two tracks.
float OffTrack(const TrackNetwork& net, Vector3 p) {
    float best = std::fabs(p.x);  // the main line runs along x = 0
    const TrackPath& loop = net.Lines()[1].path;
    for (float s = 0; s <= loop.Length(); s += 1) {
        TrackPose q = loop.PoseAt(s);
        best = std::min(best, std::hypot(p.x - q.x, p.z - q.z));
    }
    return best;
}

class TrackPhysicsTest : public contenttest::ContentTest {
  protected:
    RunResult Drive(bool switched) {
        NetworkReadResult read =
            NetworkReader::ReadText(contenttest::SmallNetworkText(), "small.json");
        TrackNetwork net(read.network);
        BuiltTrack track;
        std::vector<Ref<RigidBody>> bodies;
        {
            BuildScope scope;
            track = TrackBuilder::Build(net);
            bodies = Train(60);
        }
        Runtime::RunFrames(1);  // the junctions' start puts them in the normal position
        RunResult run{switched};
        for (int step = 0; step < 3000 && bodies[0]->GetTransform().Position().z < 1980; ++step) {
            // The request comes inside the turn window, after the track group that resets the
            // junction.
            float z = bodies[0]->GetTransform().Position().z;
            if (switched && z > 300 && z < 301.5f)
                track.junctions.at(0)->CheckTurnNow(CheckJunction::Direction::Right);
            Runtime::RunFrames(1);
            for (auto& b : bodies) {
                Vector3 p = b->GetTransform().Position();
                if (step % 10 == 0)
                    run.worstOffTrack = std::max(run.worstOffTrack, OffTrack(net, p));
                run.tilt =
                    std::max(run.tilt, Vector3::Angle(b->GetTransform().Up(), Vector3::Up()));
            }
            Vector3 e = bodies[0]->GetTransform().Position();
            if (std::fabs(e.z - 1100) < 1) run.loopX = e.x;
            run.top = std::max(run.top, bodies[0]->Velocity().Magnitude());
        }
        run.endX = bodies.back()->GetTransform().Position().x;
        run.endZ = bodies[0]->GetTransform().Position().z;
        run.groups = bodies[0]->Object().GetComponent<Driver>()->groupsCrossed;
        std::printf(
            "[ track ] %s: top speed %.1f, off the centre line at most %.2f, tilt %.2f deg, at z "
            "1100 the "
            "engine was at x %.2f, %d track groups crossed\n",
            switched ? "switched" : "normal", run.top, run.worstOffTrack, run.tilt, run.loopX,
            run.groups);
        return run;
    }
};

}  // namespace

TEST_F(TrackPhysicsTest, ATrainTakesTheBranchItAsksForAndRunsBackOntoTheMainLine) {
    for (bool switched : {false, true}) {
        SCOPED_TRACE(switched ? "switched" : "normal");
        Runtime::Reset();
        Runtime::SetFrameTime(Physics::FixedStep);
        RunResult run = Drive(switched);
        EXPECT_GE(run.endZ, 1980) << "the train did not get through";
        // 0.3 of play, and up to 0.3 more where a straight body spans the frog's 4-degree kink.
        EXPECT_LT(run.worstOffTrack, 0.7f) << "a body left the space between the guides";
        EXPECT_LT(run.tilt, 2.0f);
        EXPECT_NEAR(run.loopX, switched ? 7.7f : 0, 0.5f)
            << "the engine's track beside the junction";
        EXPECT_NEAR(run.endX, 0, 0.5f) << "the last coach is back on the main line";
        EXPECT_GT(run.top, 55) << "full throttle approaches the cap of " << train::Maxspeed;
        EXPECT_EQ(run.groups, 2)
            << "the junction's reset, then the join's set (loop) or reset (main line)";
    }
}
