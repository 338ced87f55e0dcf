/*
 * Tests junctions at two levels: first the switching of two guide colliders on its own, then its
 * effect on a simulated train. MakeJunction builds an isolated junction whose state Position
 * reports as text, which the table-driven tests compare after turn requests, resets and group
 * switches. LayRailway builds a real track with a branch, and the drive tests judge the result by
 * where the bodies end up. Junctions are read after a Runtime::Frame, since a Default junction
 * takes its switched position and the markers are hidden at start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/present/MeshRenderer.h"
#include "sim/CheckJunction.h"
#include "sim/SetTrackStatus.h"
#include "tests/physics/TestTrack.h"
#include "tests/sim/CheckJointFixture.h"

using namespace platform;
using Dir = CheckJunction::Direction;

namespace {

// A junction: a "Turntrigger" volume with an editor marker, and its two guide colliders.
struct JunctionScene {
    // References to the parts of one junction. The straight or branch reference stays empty when
    // MakeJunction is told to leave that guide out.
    Ref<CheckJunction> junction;
    Ref<Collider> straight;  // Disablecollider
    Ref<Collider> branch;    // Enablecollider
    Ref<Collider> trigger;
    Ref<MeshRenderer> marker;

    // Gives both guides as one string, so that a single comparison catches a half-switched
    // junction. An unswitched one reads "straight on, branch off", and an absent guide shows as
    // "-".
    [[nodiscard]] std::string Position() const {
        auto on = [](const Ref<Collider>& c) { return c ? (c->IsEnabled() ? "on" : "off") : "-"; };
        return std::string("straight ") + on(straight) + ", branch " + on(branch);
    }
};

// Builds the guides first, because the CheckJunction setup links to them. The x offset moves the
// whole junction; tests with several use steps of 20, so that volumes 4 wide do not overlap.
JunctionScene MakeJunction(Dir dir, bool withStraight = true, bool withBranch = true, float x = 0) {
    JunctionScene s;
    if (withStraight) {
        s.straight = Build("Straight")
                         .At({x - 2, 0, 0})
                         .Add<BoxCollider>(BoxColliderDef{.isGuide = true})
                         .Get<BoxCollider>();
    }
    if (withBranch) {
        s.branch = Build("Branch")
                       .At({x + 2, 0, 0})
                       .Add<BoxCollider>(BoxColliderDef{.isGuide = true})
                       .Get<BoxCollider>();
    }
    auto volume = Build("Junction").Tag("Turntrigger").At({x, 0, 10});
    volume.Add<BoxCollider>(BoxColliderDef{.size = {4, 4, 4}, .isTrigger = true})
        .Add<MeshRenderer>();
    volume.With<CheckJunction>([&](CheckJunction& j) {
        j.Disablecollider = s.straight;
        j.Enablecollider = s.branch;
        j._Directionref = dir;
    });
    s.junction = volume.Get<CheckJunction>();
    s.trigger = volume.Get<BoxCollider>();
    s.marker = volume.Get<MeshRenderer>();
    return s;
}

class CheckJunctionTest : public ::testing::Test {
  protected:
    // Reset runs both before and after each test, so that a test neither inherits a scene nor
    // leaves one behind.
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
};

// The requests are made in order on a fresh junction, and expected is the Position text after the
// last of them. An empty list checks the starting position.
struct RequestCase {
    Dir junction;
    std::vector<Dir> requests;
    const char* expected;
};

}  // namespace

TEST_F(CheckJunctionTest, OnlyARequestOfTheJunctionsOwnDirectionSwitchesIt) {
    const std::vector<RequestCase> cases = {
        {Dir::Left, {}, "straight on, branch off"},
        {Dir::Left, {Dir::Left}, "straight off, branch on"},
        {Dir::Left, {Dir::Right}, "straight on, branch off"},
        {Dir::Right, {Dir::Right}, "straight off, branch on"},
        {Dir::Right, {Dir::Left}, "straight on, branch off"},
        {Dir::Right, {Dir::Left, Dir::Right}, "straight off, branch on"},
        {Dir::Left, {Dir::Left, Dir::Right}, "straight off, branch on"},  // no request puts it back
        {Dir::Default, {}, "straight off, branch on"},
        {Dir::Default, {Dir::Left, Dir::Right}, "straight off, branch on"},
    };
    for (const auto& c : cases) {
        // Clears the previous row's junction, since a switched junction is not put back by later
        // requests.
        Runtime::Reset();
        JunctionScene s = MakeJunction(c.junction);
        // Lets the start logic run before any request, so the rows without requests show the true
        // starting position.
        Runtime::Frame();
        for (Dir r : c.requests) s.junction->CheckTurnNow(r);
        EXPECT_EQ(s.Position(), c.expected) << "junction " << static_cast<int>(c.junction)
                                            << " after " << c.requests.size() << " requests";
        EXPECT_FALSE(s.marker->IsEnabled()) << "the editor marker is hidden at start";
    }
}

// A Default junction is a fixed one: it is switched from the start, and ResetJunctionNow must not
// put it back. The Left junction beside it shows that only the Default one loses its trigger.
TEST_F(CheckJunctionTest, ADefaultJunctionStartsSwitchedWithItsOwnTriggerOffAndAResetKeepsIt) {
    JunctionScene fixed = MakeJunction(Dir::Default);
    JunctionScene normal = MakeJunction(Dir::Left, true, true, 20);
    Runtime::Frame();
    EXPECT_FALSE(fixed.trigger->IsEnabled()) << "the engine never addresses a Default junction";
    EXPECT_TRUE(normal.trigger->IsEnabled());
    fixed.junction->ResetJunctionNow();
    EXPECT_EQ(fixed.Position(), "straight off, branch on");
}

// Either guide may be absent. The one that exists must still switch, and the absent one must cause
// no error.
TEST_F(CheckJunctionTest, AJunctionWithOneGuideSwitchesWhatItHas) {
    struct Case {
        Dir dir;
        bool straight, branch;
        const char* atStart;
        const char* afterLeft;
    };
    const std::vector<Case> cases = {
        {Dir::Left, false, true, "straight -, branch off", "straight -, branch on"},
        {Dir::Left, true, false, "straight on, branch -", "straight off, branch -"},
        {Dir::Default, false, true, "straight -, branch on", "straight -, branch on"},
        {Dir::Default, true, false, "straight off, branch -", "straight off, branch -"},
    };
    // Declared outside the loop so that the final count covers the errors of all four rows.
    LogCapture log;
    for (const auto& c : cases) {
        Runtime::Reset();
        JunctionScene s = MakeJunction(c.dir, c.straight, c.branch);
        Runtime::Frame();
        EXPECT_EQ(s.Position(), c.atStart);
        s.junction->CheckTurnNow(Dir::Left);
        EXPECT_EQ(s.Position(), c.afterLeft);
        // The junction is already switched by now, so this also checks that setting it a second
        // time changes nothing.
        s.junction->SetJuntctionNow();
        EXPECT_EQ(s.Position(), c.afterLeft) << "Set switches what the junction has";
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

// A group addresses its junctions without regard to direction: Set switches Left and Right alike,
// while Reset puts back those two but leaves the Default one switched.
TEST_F(CheckJunctionTest, ATrackGroupSwitchesEveryJunctionAndItsResetLeavesDefaultOnesSwitched) {
    JunctionScene left = MakeJunction(Dir::Left, true, true, 0);
    JunctionScene right = MakeJunction(Dir::Right, true, true, 20);
    JunctionScene fixed = MakeJunction(Dir::Default, true, true, 40);
    auto group = Build("Group").Tag("SetorReset").Add<MeshRenderer>();
    group.With<SetTrackStatus>([&](SetTrackStatus& t) {
        t.CheckJunctionstatusObjs = {left.junction, right.junction, fixed.junction};
    });
    auto& status = *group.Get<SetTrackStatus>();
    Runtime::Frame();
    EXPECT_FALSE(group.Get<MeshRenderer>()->IsEnabled());

    status._trackstatus = SetTrackStatus::Trackstatus::Set;
    // The status field is only read when this is called, so it has to be assigned first.
    status.CheckTracksStatusNow();
    for (auto* s : {&left, &right, &fixed}) EXPECT_EQ(s->Position(), "straight off, branch on");

    status._trackstatus = SetTrackStatus::Trackstatus::Reset;
    status.CheckTracksStatusNow();
    EXPECT_EQ(left.Position(), "straight on, branch off");
    EXPECT_EQ(right.Position(), "straight on, branch off");
    EXPECT_EQ(fixed.Position(), "straight off, branch on");
}

// Covers two kinds of missing entry: index 1 was never filled, and index 2 refers to a junction
// destroyed later. Each must be reported by its index, and the entry after them must still switch.
TEST_F(CheckJunctionTest, AMissingGroupEntryIsReportedAndTheRestStillSwitch) {
    JunctionScene first = MakeJunction(Dir::Left, true, true, 0);
    JunctionScene last = MakeJunction(Dir::Right, true, true, 20);
    JunctionScene gone = MakeJunction(Dir::Right, true, true, 40);
    auto group = Build("Group").With<SetTrackStatus>([&](SetTrackStatus& t) {
        t.CheckJunctionstatusObjs = {first.junction, {}, gone.junction, last.junction};
    });
    Runtime::Frame();
    // Destroys the whole object that carries the junction while the group still holds its
    // reference, so entry 2 goes stale instead of starting out empty.
    SceneObject::Destroy(Ref<SceneObject>(&gone.junction->Object()));
    Runtime::Frame();
    LogCapture log;
    group.Get<SetTrackStatus>()->SetTracksnow();
    EXPECT_EQ(first.Position(), "straight off, branch on");
    EXPECT_EQ(last.Position(), "straight off, branch on");
    EXPECT_TRUE(log.HasError(
        "SetTrackStatus.SetTracksnow on 'Group': CheckJunctionstatusObjs[1] is missing"))
        << log.Dump();
    EXPECT_TRUE(log.HasError("CheckJunctionstatusObjs[2] is missing")) << log.Dump();
}

namespace {

class JunctionDriveTest : public simtest::TrainTest {};

// A straight main line along +z and, from the switch point, a branch 4 degrees to the right.
// Before the switch, a "Turntrigger" volume carries the junction of the two blade guides.
struct Railway {
    // In world z the track starts at -40 and forks at 220, which is 220 - (-40) = 260 units along
    // the route. Yaw is in degrees, and Blade is the length of the switchable guides.
    static constexpr float Start = -40, SwitchZ = 220, Yaw = 4, Blade = 60;
    Ref<CheckJunction> junction;
};

// Lays the walls of both lines, with -1 for the left side and +1 for the right. Only two pieces
// ever change: the main line's right wall just past the fork, which closes the branch, and the
// branch's left wall there, which closes the main line. Exactly one should be enabled, or the
// train would find both ways open or both shut.
Railway LayRailway() {
    using physicstest::LayGuides;
    using physicstest::Route;
    Railway r;
    const float switchAt = Railway::SwitchZ - Railway::Start;
    Route main;
    main.Straight(700);
    Route branch = Route().Straight(switchAt).Branch(Railway::Yaw);
    branch.Straight(400);
    auto track = Build("Track").At({0, -1.5f, Railway::Start});  // walls centred on the bodies
    Transform& t = track.GetTransform();
    LayGuides(main, t, -1);
    LayGuides(main, t, +1, 0, switchAt);
    // The right wall is laid in three pieces, 0 to 260, 260 to 320 and 320 onwards, so that the
    // middle one can be disabled without opening the rest.
    Ref<BoxCollider> mainRight =
        LayGuides(main, t, +1, switchAt, switchAt + Railway::Blade, "MainRight").at(0);
    LayGuides(main, t, +1, switchAt + Railway::Blade);
    // Distances on the branch count from the fork, so this piece covers its first 60 units, beside
    // the main line's blade.
    Ref<BoxCollider> branchLeft = LayGuides(branch, t, -1, 0, Railway::Blade, "BranchLeft").at(0);
    LayGuides(branch, t, -1, Railway::Blade);
    LayGuides(branch, t, +1);
    // Centred at z 160 and 40 long, the volume spans z 140 to 180. A request made inside it
    // therefore takes effect before the engine reaches the fork at 220.
    auto volume = Build("Junction1").Tag("Turntrigger").At({0, 0, 160});
    volume.Add<BoxCollider>(BoxColliderDef{.size = {6, 6, 40}, .isTrigger = true});
    volume.With<CheckJunction>([&](CheckJunction& j) {
        j.Disablecollider = mainRight;
        j.Enablecollider = branchLeft;
        j._Directionref = Dir::Right;
    });
    r.junction = volume.Get<CheckJunction>();
    return r;
}

}  // namespace

// Drives a full run for each case: couple, board, reach the volume, make the requests, then check
// every body's position well past the fork.
TEST_F(JunctionDriveTest, ACoupledTrainTakesTheBranchOnlyWhenItsFirstRequestMatchesTheJunction) {
    struct Case {
        const char* name;
        std::vector<Dir> requests;  // made one after another inside the junction's volume
        bool branch;
    };
    const std::vector<Case> cases = {
        {"right at a right junction", {Dir::Right}, true},
        {"left, then right", {Dir::Left, Dir::Right}, false},
        {"no request", {}, false},
    };
    for (const Case& c : cases) {
        SetUp();
        simtest::CouplingScene s = simtest::BuildCoupling();
        Railway railway = LayRailway();
        Engine& engine = *s.train.engine;
        Runtime::Frame();
        Controlsdrag::Dragvalue = 1;  // back onto the coaches
        ASSERT_TRUE(Runtime::RunUntil([&] { return engine.isEngineattached; }, 600)) << c.name;
        ASSERT_TRUE(Runtime::RunUntil([&] { return !engine.IsEngingIdle; }, 400))
            << c.name << ": boarding ends";
        Controlsdrag::Dragvalue = 1;  // and away
        // The request must not be remembered either: if it were, the "no request" case would end
        // on the branch.
        engine.TunrRight();           // outside any junction's volume: nothing to switch
        ASSERT_TRUE(
            Runtime::RunUntil([&] { return static_cast<bool>(engine.CheckTriggerObj); }, 3000))
            << c.name << ": the engine reached the junction's volume";
        for (Dir r : c.requests) {
            if (r == Dir::Right) {
                engine.TunrRight();
            } else {
                engine.TurnLeft();
            }
            EXPECT_FALSE(engine.CheckTriggerObj) << c.name << ": a request is used up";
        }
        // The result is not tested here; if the train gets stuck, the ASSERT_GT below names the
        // body that did not get through. Waiting for the last body to pass z 400 means the whole
        // train has left the fork.
        Runtime::RunUntil(
            [&] {
                return engine._Enginebodies.back()->GetTransform().Position().z >
                       Railway::SwitchZ + 180;
            },
            3000);
        const float tanYaw = std::tan(Railway::Yaw * Mathf::Deg2Rad);
        for (auto& b : engine._Enginebodies) {
            Vector3 p = b->GetTransform().Position();
            ASSERT_GT(p.z, Railway::SwitchZ + 150) << c.name << ": " << b->Name() << " got through";
            // The branch drifts sideways by tan(4 degrees), about 0.07 per unit of z. At z 400
            // that gives 180 * 0.07 = 12.6, far more than the 0.5 tolerance, so the two lines
            // cannot be confused.
            const float expected = c.branch ? (p.z - Railway::SwitchZ) * tanYaw : 0;
            EXPECT_NEAR(p.x, expected, 0.5f)
                << c.name << ": " << b->Name()
                << (c.branch ? " on the branch" : " on the main line") << " at z " << p.z;
        }
        std::printf("[ junction drive ] %s: engine at x %.2f, z %.1f, %.1f units/s\n", c.name,
                    engine._Enginebodies[0]->GetTransform().Position().x,
                    engine._Enginebodies[0]->GetTransform().Position().z,
                    engine._Enginebodies[0]->Velocity().Magnitude());
    }
}

// The train runs towards +z, which is yaw 0. Only a trigger turned to 180 faces it and may switch
// the group; one facing the same way or sideways must leave it alone.
TEST_F(JunctionDriveTest, ATrackGroupSwitchesOnlyWhenTheTrainCrossesItAgainstItsHeading) {
    struct Case {
        float triggerYaw;
        bool switched;
    };
    for (Case c : {Case{180, true}, Case{0, false}, Case{90, false}}) {
        SetUp();
        simtest::TrainScene train = simtest::BuildTrain({.coaches = 1, .attached = true});
        // At x 100 and 120 the junctions lie far from the train's path, so only the group's
        // trigger can switch them.
        JunctionScene left = MakeJunction(Dir::Left, true, true, 100);
        JunctionScene right = MakeJunction(Dir::Right, true, true, 120);
        auto group = Build("TrackSet").Tag("SetorReset").At({0, 0, 30}).Euler({0, c.triggerYaw, 0});
        group.Add<BoxCollider>(BoxColliderDef{.size = {8, 8, 2}, .isTrigger = true});
        group.With<SetTrackStatus>([&](SetTrackStatus& t) {
            t.CheckJunctionstatusObjs = {left.junction, right.junction};
        });
        Controlsdrag::Dragvalue = 2;
        Runtime::RunUntil([&] { return train.bodies[0]->GetTransform().Position().z > 45; }, 600);
        // Guards the cases that expect no switch: they would also pass if the train had never
        // reached the trigger at z 30.
        ASSERT_GT(train.bodies[0]->GetTransform().Position().z, 45)
            << "the train crossed the trigger";
        const char* expected = c.switched ? "straight off, branch on" : "straight on, branch off";
        EXPECT_EQ(left.Position(), expected) << "trigger yaw " << c.triggerYaw;
        EXPECT_EQ(right.Position(), expected) << "trigger yaw " << c.triggerYaw;
    }
}
