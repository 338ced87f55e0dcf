// A coupled train pushed by the game's force model along guide rails: it must hold to the track
// through curves of radius 150 and 300 at up to 60 units/s without leaving the guides, tipping
// or jamming, and take whichever branch of a junction is enabled.
#include <chrono>
#include <cstdio>

#include "tests/physics/PhysicsFixture.h"
#include "tests/physics/TestTrack.h"

using namespace physicstest;

namespace {

// The game's push: each body but the last gets forward × mass × A, with drag = speed / 500.
class TrainDriver : public Behaviour {
  public:
    std::vector<Ref<RigidBody>> bodies;
    float acceleration = 0;  // A, units/s²
    void FixedUpdate() override {
        // The last body is only pulled. Writing i + 1 < size() also keeps an empty list out of the
        // loop, where size() - 1 would wrap round to a huge value.
        for (size_t i = 0; i + 1 < bodies.size(); ++i) {
            RigidBody& b = *bodies[i];
            // Drag grows with speed, so it is set anew each step. Push and drag balance where v x
            // v / 500 = A, that is at v = sqrt(500 A): an A of 1.8 gives 30 units/s.
            b.SetDrag(b.Velocity().Magnitude() / 500);
            // Multiplying by the mass gives each pushed body the same acceleration, whatever it
            // weighs.
            b.AddForce(b.GetTransform().Forward() * (b.Mass() * acceleration));
        }
    }
};

// Follows one body along the sampled centre line and keeps the worst of each measure.
class BodyWatch {
  public:
    // Keeps a reference to the line, not a copy: the vector must outlive the watch and stay
    // unchanged.
    explicit BodyWatch(const std::vector<Vector3>& line) : line(line) {}
    void Sample(const Transform& t) {
        Vector3 p = t.Position();
        // Searches from 40 samples behind the last match to 400 ahead, clamped to the ends of the
        // line, which must not be empty. The window is fixed before the loop moves the cursor, and
        // it keeps a body from being matched to a distant stretch of track that happens to pass
        // nearby.
        size_t lo = cursor > 40 ? cursor - 40 : 0, hi = std::min(line.size() - 1, cursor + 400);
        float best = INFINITY;
        for (size_t i = lo; i <= hi; ++i) {
            // Height is left out here, as lift measures it. The distance is to a sample, not to
            // the line between samples: with samples 0.5 apart, a perfectly centred body can still
            // read up to 0.25.
            float d = Vector3::Distance({p.x, 0, p.z}, line[i]);
            if (d < best) best = d, cursor = i;
        }
        deviation = std::max(deviation, best);
        tilt = std::max(tilt, Vector3::Angle(t.Up(), Vector3::Up()));
        // A body standing on the floor has its centre at half its height. The absolute value makes
        // sinking count as much as climbing.
        lift = std::max(lift, std::fabs(p.y - TrackSize::BodyHeight / 2));
    }
    // Index of the nearest sample. Times the sample spacing it is the distance covered, which is
    // how the test reads it.
    size_t cursor = 0;
    float deviation = 0, tilt = 0, lift = 0;

  private:
    const std::vector<Vector3>& line;
};

struct RailRun {
    const char* name;
    float startSpeed;    // units/s, all bodies
    float acceleration;  // A of the force model
    float distance;      // units the engine must cover
    float lowestCruise;  // the engine must not fall below this after the first 10 s (0: no check)
};

class GuideRailTest : public PhysicsTest, public ::testing::WithParamInterface<RailRun> {
  protected:
    static Route TestRoute() {
        Route r;
        // The pieces add up to about 3085 units, and the last straight starts near 2685. A run of
        // 2900 therefore passes through all the curves and ends on track, while one of 700 ends
        // just after the first curve.
        r.Straight(200).Curve(300, -90).Straight(150).Curve(150, 90).Straight(100).Curve(150, 90);
        r.Straight(150).Curve(300, -60).Curve(150, 60).Straight(200).Curve(300, 90).Straight(400);
        return r;
    }
};

constexpr float SamplesApart = 0.5f;

}  // namespace

TEST_P(GuideRailTest, ACoupledTrainHoldsToTheGuides) {
    const RailRun run = GetParam();
    Floor(0, 8000);
    Route route = TestRoute();
    auto track = Build("Track");
    size_t guides = LayGuides(route, track.GetTransform()).size();
    std::vector<Ref<RigidBody>> train = BuildTrain(2, 60);
    // Bodies of one train start at the same speed, so the couplings are not jerked at the outset.
    for (auto& b : train) b->SetVelocity({0, 0, run.startSpeed});
    Build("Driver").With<TrainDriver>([&](TrainDriver& d) {
        d.bodies = train;
        d.acceleration = run.acceleration;
    });

    std::vector<Vector3> line = route.Samples(SamplesApart);
    std::vector<BodyWatch> watches(train.size(), BodyWatch(line));
    // Starting from the run's own speed lets the first step's drop be measured too.
    float top = 0, lowest = INFINITY, worstDrop = 0, previous = run.startSpeed;
    int steps = 0;
    // Allows half as much time again as the cruise needs, plus 1000 steps. For 2900 units at 28.5
    // that is about 8600 steps. The floor of 20 avoids dividing by 0 in the run without a cruise
    // check. A train that jams runs into this limit and then fails the check on the distance
    // covered.
    int limit = static_cast<int>(run.distance / std::max(run.lowestCruise, 20.0f) * 1.5f /
                                 Physics::FixedStep) +
                1000;
    auto began = std::chrono::steady_clock::now();
    for (; steps < limit; ++steps) {
        Steps(1);
        for (size_t i = 0; i < train.size(); ++i) watches[i].Sample(train[i]->GetTransform());
        float speed = train[0]->Velocity().Magnitude();
        top = std::max(top, speed);
        if (steps * Physics::FixedStep > 10) lowest = std::min(lowest, speed);
        // Compares neighbouring steps: slowing down over many steps hardly shows, while being
        // caught at a seam costs much speed at once.
        worstDrop = std::max(worstDrop, previous - speed);
        previous = speed;
        if (static_cast<float>(watches[0].cursor) * SamplesApart >= run.distance) break;
    }
    double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count();
    float covered = static_cast<float>(watches[0].cursor) * SamplesApart;
    float deviation = 0, tilt = 0, lift = 0;
    for (const BodyWatch& w : watches) {
        deviation = std::max(deviation, w.deviation);
        tilt = std::max(tilt, w.tilt);
        lift = std::max(lift, w.lift);
    }
    // Printed ahead of the checks, so the figures are there for a failing run as well.
    std::printf(
        "[ guide rail ] %s: %.0f units in %.1f s, top speed %.1f, lowest after 10 s %.1f, worst "
        "drop in "
        "one step %.2f, off centre %.2f, tilt %.2f deg, lift %.3f (%zu guides, %.3f ms per "
        "frame)\n",
        run.name, covered, steps * Physics::FixedStep, top, lowest, worstDrop, deviation, tilt,
        lift, guides, ms / std::max(steps, 1));

    EXPECT_GE(covered, run.distance) << "the train stopped or left the track";
    EXPECT_LT(deviation, 0.5f) << "a body left the space between the guides";
    EXPECT_LT(tilt, 2.0f) << "a body tipped";
    EXPECT_LT(lift, 0.1f) << "a body climbed";
    EXPECT_LT(worstDrop, 2.0f) << "a seam caught the train";
    // A run without a cruise limit starts from rest, so its lowest speed says nothing and the top
    // speed is tested. With A = 4 the force model tends to sqrt(2000), about 44.7, so 40 is within
    // reach.
    if (run.lowestCruise > 0) {
        EXPECT_GE(lowest, run.lowestCruise) << "the train slowed in the curves";
    } else {
        EXPECT_GT(top, 40) << "full throttle should approach sqrt(500 A)";
    }
}

// For the three runs that hold a speed, A is v x v / 500: 0.2 for 10, 1.8 for 30 and 7.2 for 60.
// Their lowest cruise is 95 percent of the speed, for instance 28.5 of 30.
INSTANTIATE_TEST_SUITE_P(Speeds, GuideRailTest,
                         ::testing::Values(RailRun{"Slow10", 10, 0.2f, 700, 9.5f},
                                           RailRun{"Cruise30", 30, 1.8f, 2900, 28.5f},
                                           RailRun{"FullThrottleFromRest", 0, 4, 2900, 0},
                                           // A = 60² / 500 holds 60 against the drag: beyond the
                                           // game's usual A of 4, to show the guides' margin.
                                           RailRun{"Held60", 60, 7.2f, 2900, 57}),
                         [](const ::testing::TestParamInfo<RailRun>& info) {
                             // GoogleTest builds the test's name from this, so names must be
                             // unique and contain only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

namespace {

class JunctionTest : public PhysicsTest {};

}  // namespace

TEST_F(JunctionTest, TheTrainTakesTheBranchWhoseGuideIsEnabled) {
    constexpr float SwitchAt = 200, Yaw = 4, Blade = 60;
    for (bool switched : {false, true}) {
        for (float speed : {45.0f, 60.0f}) {
            Runtime::Reset();
            Floor(0, 2000);
            Route main;
            main.Straight(500);
            Route branch = Route().Straight(SwitchAt).Branch(Yaw);
            branch.Straight(300);
            auto track = Build("Track");
            Transform& t = track.GetTransform();
            LayGuides(main, t, -1);
            // The main line's right guide is laid in three stretches, up to 200, from 200 to 260
            // and beyond, so that the middle one can be switched by itself.
            LayGuides(main, t, +1, 0, SwitchAt);
            // The branch leads off toward +x. With this guide on, the train is kept from turning
            // right; with it off and the branch's left guide on, the train is led over. Only the
            // first box is kept and switched, and at(0) throws if none was laid.
            Ref<BoxCollider> mainRight =
                LayGuides(main, t, +1, SwitchAt, SwitchAt + Blade, "MainRight").at(0);
            LayGuides(main, t, +1, SwitchAt + Blade);
            Ref<BoxCollider> branchLeft = LayGuides(branch, t, -1, 0, Blade, "BranchLeft").at(0);
            LayGuides(branch, t, -1, Blade);
            LayGuides(branch, t, +1);
            // The junction: one of its two guides is enabled.
            mainRight->SetEnabled(!switched);
            branchLeft->SetEnabled(switched);

            std::vector<Ref<RigidBody>> train = BuildTrain(2, 60);
            for (auto& b : train) b->SetVelocity({0, 0, speed});
            Build("Driver").With<TrainDriver>([&](TrainDriver& d) {
                d.bodies = train;
                // The push that balances drag at the run's speed: 4.05 for 45 units/s and 7.2 for
                // 60.
                d.acceleration = speed * speed / 500;
            });
            float tilt = 0;
            // Waits for the last body, so that the whole train is past the junction. The cap of
            // 2000 steps, 40 s, ends a run that jams; at 45 units/s the way takes under 10 s.
            for (int i = 0; i < 2000 && train.back()->GetTransform().Position().z < SwitchAt + 180;
                 ++i) {
                Steps(1);
                for (auto& b : train)
                    tilt = std::max(tilt, Vector3::Angle(b->GetTransform().Up(), Vector3::Up()));
            }
            float tanYaw = std::tan(Yaw * Mathf::Deg2Rad);
            for (auto& b : train) {
                Vector3 p = b->GetTransform().Position();
                // At z 380 the branch is 180 x tan(4 degrees), about 12.6 units, to the side, so a
                // tolerance of 0.5 cannot confuse the two lines.
                float expected = switched ? (p.z - SwitchAt) * tanYaw : 0;
                EXPECT_NEAR(p.x, expected, 0.5f)
                    << b->Name() << (switched ? " on the branch" : " on the main line") << " at "
                    << speed << " units/s, z " << p.z;
            }
            EXPECT_GT(train.back()->GetTransform().Position().z, SwitchAt + 180)
                << "the train got through";
            EXPECT_LT(tilt, 2.0f);
            std::printf("[ junction ] %s at %.0f: engine at x %.2f, z %.1f, speed %.1f\n",
                        switched ? "switched" : "normal", speed,
                        train[0]->GetTransform().Position().x,
                        train[0]->GetTransform().Position().z, train[0]->Velocity().Magnitude());
        }
    }
}

namespace {

class DeterminismTest : public PhysicsTest {
  protected:
    // The last coach's pose after driving from rest through a curve.
    static Vector3 DriveAndReport(int steps) {
        // Both drives have to start from the same empty world, or leftovers of the first would
        // alter the second.
        Runtime::Reset();
        Floor(0, 8000);
        Route route;
        route.Straight(100).Curve(150, 90).Straight(200);
        auto track = Build("Track");
        LayGuides(route, track.GetTransform());
        std::vector<Ref<RigidBody>> train = BuildTrain(2, 60);
        Build("Driver").With<TrainDriver>([&](TrainDriver& d) {
            d.bodies = train;
            d.acceleration = 4;
        });
        Steps(steps);
        // The last body hangs behind the others, so a difference anywhere ahead of it is passed
        // back through the couplings and shows here.
        return train.back()->GetTransform().Position();
    }
};

}  // namespace

TEST_F(DeterminismTest, TheSameDriveEndsInTheSamePlace) {
    Vector3 first = DriveAndReport(500);
    Vector3 second = DriveAndReport(500);
    // Two trains that had not moved, or were still on the first straight along z, would agree as
    // well; a large x proves that the curve was part of the comparison.
    EXPECT_GT(first.x, 10) << "the drive reached the curve";
    EXPECT_EQ(first, second) << "expected (" << first.x << ", " << first.y << ", " << first.z
                             << "), got (" << second.x << ", " << second.y << ", " << second.z
                             << ")";
}
