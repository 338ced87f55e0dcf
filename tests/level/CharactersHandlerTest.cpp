/*
 * Boards passengers onto a train and follows them frame by frame along a path of waypoints to
 * their seats. Coupling selects a group by level; its members walk until they are close to the
 * last waypoint, then become children of their seat and ride with the train. The checks run inside
 * the wait condition, because the distances at which a passenger turns or sits can only be seen
 * while it is still walking.
 */
#include <gtest/gtest.h>

#include <memory>

#include "level/Charactermove.h"
#include "level/CharactersHandler.h"
#include "platform/present/Animator.h"
#include "tests/level/TrainSceneFixture.h"

using namespace platform;
using leveltest::TrainSceneTest;

namespace {

// The transitions name no source state, only a trigger called like its target, so the current
// state shows which trigger took effect.
std::shared_ptr<const AnimatorController> PassengerStates() {
    return std::make_shared<AnimatorController>(
        AnimatorController{.states = {{.name = "Idle"}, {.name = "Walk"}, {.name = "Sit"}},
                           .transitions = {{.to = "Idle", .trigger = "Idle"},
                                           {.to = "Walk", .trigger = "Walk"},
                                           {.to = "Sit", .trigger = "Sit"}}});
}

// A train whose one walking path turns a corner at (4, 0, 0) toward its end at (4, 0, 6), with
// two seats, and a group of passengers standing at the origin.
class PassengersTest : public TrainSceneTest {
  protected:
    // The level is the boarding group and the seat is a zero-based index into the engine's Seats.
    struct Passenger {
        int level = 1;
        int seat = 0;
        Vector3 at;
    };
    void BuildPlatform(const std::vector<Passenger>& people,
                       std::vector<Vector3> waypoints = {{4, 0, 0}, {4, 0, 6}}) {
        BuildScope scope;
        rig = BuildTrain();
        auto train = ObjectBuilder(rig.root);
        auto path = train.Child("Path");
        for (size_t i = 0; i < waypoints.size(); ++i)
            path.Child("P" + std::to_string(i)).At(waypoints[i]);
        // Both seats are turned by 180 degrees, while the paths used here end walking along +z. A
        // passenger that kept its walking direction would therefore fail the rotation check.
        seat0 = train.Child("Seat0").At({-2, 1, 10}).Euler({0, 180, 0});
        seat1 = train.Child("Seat1").At({2, 1, 10}).Euler({0, 180, 0});
        // A path is handed over as the parent object, with its waypoints as children in walking
        // order.
        rig.engine->Paths = {path};
        rig.engine->Seats = {seat0, seat1};
        auto group = Build("Passengers");
        for (size_t i = 0; i < people.size(); ++i) {
            auto p = group.Child("Passenger" + std::to_string(i)).At(people[i].at);
            p.Add<Animator>(PassengerStates()).With<Charactermove>([&](Charactermove& c) {
                c.Level = people[i].level;
                c.SeatNumber = people[i].seat;
            });
            passengers.push_back(p.Get<Charactermove>());
        }
        group.Add<CharactersHandler>();
    }
    // What the coupling does.
    static void Couple() {
        // The level must be set before the call, since it decides which passengers board.
        CharactersHandler::CheckCharacterLevel = 1;
        CharactersHandler::Obj->MoveCharactersIntoBhogie();
    }
    static std::string State(const Ref<Charactermove>& p) {
        return p->GetComponent<Animator>()->CurrentState();
    }

    leveltest::TrainRig rig;
    Ref<SceneObject> seat0, seat1;
    std::vector<Ref<Charactermove>> passengers;
};

}  // namespace

TEST_F(PassengersTest, TheBoardingGroupWalksItsPathAndSitsWhileTheOtherGroupStands) {
    // Passengers 0 and 2 are in group 1 with seats 0 and 1; passenger 1 is in group 2 and must not
    // move.
    BuildPlatform({{1, 0, {}}, {2, 0, {0, 0, 1}}, {1, 1, {0, 0, -1}}});
    Runtime::Frame();
    ASSERT_EQ(CharactersHandler::Obj->_Allchars.size(), 3u);
    EXPECT_EQ(State(passengers[0]), "Idle");
    Couple();
    Runtime::Frame();
    EXPECT_EQ(State(passengers[0]), "Walk");
    EXPECT_EQ(State(passengers[1]), "Idle");

    // Every frame: never past the waypoint, never more than Speed x frame time.
    float nearestCorner = 1e9f;
    Vector3 last = passengers[0]->GetTransform().Position();
    Runtime::RunUntil(
        [&] {
            Vector3 now = passengers[0]->GetTransform().Position();
            // The step limit holds only while walking: sitting down moves the passenger at once
            // from near (4, 0, 6) to its seat, about 7 units for seat 0.
            if (passengers[0]->IsWalk) {
                EXPECT_LE(Vector3::Distance(now, last), 3 * Time::Delta() + 1e-4f);
                nearestCorner = std::min(nearestCorner, Vector3::Distance(now, {4, 0, 0}));
            }
            last = now;
            // Both boarders are awaited because passenger 2 starts one unit behind the origin and
            // has slightly further to walk to the corner.
            return !passengers[0]->IsWalk && !passengers[2]->IsWalk;
        },
        600);
    EXPECT_LT(nearestCorner, 0.5f) << "it heads for the next waypoint within 0.5 of the corner";
    // The passenger turns toward the next waypoint in the first frame that finds it closer than
    // 0.5, so it gets at most about one step nearer. The lower bound of 0.4 leaves room for a step
    // of 3 x frame time.
    EXPECT_GT(nearestCorner, 0.4f) << "and not later";

    for (auto [p, seat] : {std::pair{passengers[0], seat0}, std::pair{passengers[2], seat1}}) {
        const Transform& t = p->GetTransform();
        EXPECT_EQ(t.Parent(), &seat->GetTransform());
        EXPECT_NEAR(Vector3::Distance(t.Position(), seat->GetTransform().Position()), 0, 1e-4f);
        EXPECT_NEAR(Quaternion::Angle(t.Rotation(), seat->GetTransform().Rotation()), 0, 0.1f);
        EXPECT_EQ(State(p), "Sit");
    }
    EXPECT_EQ(passengers[1]->GetTransform().Position(), Vector3(0, 0, 1)) << "group 2 stays";

    // Seated passengers ride with the train and walk no more.
    rig.root->GetTransform().SetPosition({50, 0, 0});
    // The train has just jumped 50 units; a passenger still steering toward a waypoint would drift
    // off its seat during these frames.
    Runtime::RunFrames(30);
    EXPECT_NEAR(Vector3::Distance(passengers[0]->GetTransform().Position(),
                                  seat0->GetTransform().Position()),
                0, 1e-4f);
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST_F(PassengersTest, OnAOnePointPathThePassengerWalksStraightAndSitsWithinOneUnitOfIt) {
    BuildPlatform({{1, 0, {}}}, {{0, 0, 8}});
    Runtime::Frame();
    Couple();
    float sittingFrom = 0;
    Runtime::RunUntil(
        [&] {
            Vector3 p = passengers[0]->GetTransform().Position();
            if (passengers[0]->IsWalk) {
                EXPECT_NEAR(p.x, 0, 1e-5f) << "straight along z";
                // Overwritten in each walking frame, so it ends as the distance in the last frame
                // before sitting. Afterwards the position is that of the seat and says nothing
                // about the path.
                sittingFrom = Vector3::Distance(p, {0, 0, 8});
            }
            return !passengers[0]->IsWalk;
        },
        600);
    EXPECT_LT(sittingFrom, 1.0f);
    // The previous frame was still at least 1 unit away, so the last walking position can be at
    // most one step of 3 x frame time inside that radius.
    EXPECT_GT(sittingFrom, 1.0f - 3 * Time::Delta() - 1e-4f)
        << "it sits the first frame it is within 1";
    EXPECT_EQ(passengers[0]->GetTransform().Parent(), &seat0->GetTransform());
}

TEST_F(PassengersTest, WalkingPassengersStandStillDuringAPause) {
    BuildPlatform({{1, 0, {}}});
    Runtime::Frame();
    Couple();
    Runtime::RunFrames(20);
    Vector3 before = passengers[0]->GetTransform().Position();
    Time::SetTimeScale(0);
    Runtime::RunFrames(60);
    EXPECT_EQ(passengers[0]->GetTransform().Position(), before);
    Time::SetTimeScale(1);
    Runtime::RunFrames(5);
    // At 3 units per second, five frames cover more than 0.2 units only if a frame lasts longer
    // than about 0.013 seconds, so a shorter fixture frame needs more frames here.
    EXPECT_GT(Vector3::Distance(passengers[0]->GetTransform().Position(), before), 0.2f);
}

TEST_F(PassengersTest, BrokenSceneDataIsReportedAndThePassengerStaysInTheScene) {
    // The waypoint is 2 units away and sitting begins within 1 of it, so about a third of a second
    // of walking brings the passenger to the missing seat.
    BuildPlatform({{1, 5, {}}}, {{0, 0, 2}});  // seat 5 of two
    Runtime::Frame();
    Couple();
    Runtime::RunFrames(120);
    EXPECT_TRUE(log.HasError("the train has no seat 5")) << log.Dump();
    EXPECT_FALSE(passengers[0]->IsWalk);
    // Without a seat the walk still ends, but the passenger keeps its original parent.
    EXPECT_EQ(passengers[0]->GetTransform().Parent()->Object().Name(), "Passengers");

    rig.engine->Paths.clear();
    // Walknow is called directly on the passenger, which has already stopped. With no path to
    // follow it must report the error and leave IsWalk false.
    passengers[0]->Walknow();
    EXPECT_TRUE(log.HasError("the engine has no Paths")) << log.Dump();
    EXPECT_FALSE(passengers[0]->IsWalk);
}
