// Coupling a real train: the engine backs into its coaches' coupler, boards for 5 s and drives.
#include <string>
#include <vector>

#include "level/Tutorial.h"
#include "level/TutorialControls3d.h"
#include "tests/sim/CheckJointFixture.h"

using namespace simtest;

namespace {

// One row of the coupling test: the view and tutorial that are active when the engine makes
// contact, and how long the game stands still during boarding.
struct CouplingCase {
    const char* name;
    int camview;
    int tutorialCount;  // -1: no outside-view tutorial
    bool cabTutorial;
    float pauseSeconds;  // paused this long during boarding
};

class CheckJointTest : public TrainTest {};

}  // namespace

// Each case passes three checkpoints: the contact, the last frame before 5 s of boarding, and the
// frame that completes them. The checks rely on an exact frame count from the contact, so an extra
// unpaused Runtime::Frame between the checkpoints would shift the release.
TEST_F(CheckJointTest, CouplingBoardsForFiveSecondsThenReleasesTheTrainInEveryViewAndTutorial) {
    const std::vector<CouplingCase> cases = {
        {"outside view", 1, -1, false, 0},
        {"cab view", 2, -1, false, 0},
        {"tutorial at step 3", 1, 3, false, 0},
        {"cab tutorial at step 0", 1, -1, true, 0},
        {"paused 2 s while boarding", 1, -1, false, 2},
    };
    for (const CouplingCase& c : cases) {
        SetUp();
        Runtime::SetFrameTime(1.0 / 64);  // exact in binary: 5 s of game time is 320 frames
        CouplingScene s = BuildCoupling();
        Engine& engine = *s.train.engine;
        UIcontrols& hud = *s.hud.hud;
        Ref<Tutorial> tutorial;
        Ref<Controlsdrag> knob;
        if (c.tutorialCount >= 0) {
            knob = ThrottleBar("TutorialThrottle");
            tutorial = Build("Tutorial")
                           .With<Tutorial>([&](Tutorial& t) { t._Controlsdragobj = knob; })
                           .Get<Tutorial>();
        }
        Ref<TutorialControls3d> cab;
        if (c.cabTutorial) {
            cab = Build("CabTutorial").Add<TutorialControls3d>().Get<TutorialControls3d>();
        }
        Runtime::Frame();
        s.hud.rig->Camview = c.camview;
        if (tutorial) {
            // Coupling has to advance the tutorial by one step, so the 3 set here must read 4 at
            // the contact.
            tutorial->Count = c.tutorialCount;
            engine.Movereverse();  // a live tutorial keeps the HUD from selecting the gear
            // ThrottleBar built the button at y -4.12; lifting it to -3 gives the return to
            // Initialpos something to undo.
            knob->Button->GetTransform().SetPosition({4096, -3, 0});  // held up by the player
            Controlsdrag::Ishold1 = true;
        }
        Controlsdrag::Dragvalue = 1;
        // ASSERT leaves the whole test function, so a failed coupling also skips the remaining
        // cases, while a failed EXPECT lets them run.
        ASSERT_TRUE(Runtime::RunUntil([&] { return engine.isEngineattached; }, 800))
            << c.name << ": the engine backed in";
        // Taken at the contact because the engine is frozen through boarding; the save point read
        // after the release must equal this pose.
        const Vector3 coupledAt = engine._Enginebodies[0]->GetTransform().LocalPosition();

        // At the contact.
        EXPECT_EQ(s.joint->Jointobjs[0]->ConnectedBody(), engine._Enginebodies[0]) << c.name;
        EXPECT_EQ(s.joint->Jointobjs[1]->ConnectedBody(), engine._Enginebodies[1]) << c.name;
        EXPECT_FALSE(s.attach->ActiveSelf()) << c.name << ": coupling happens once";
        EXPECT_FALSE(engine.MainEngineJoint->GetComponent<RigidBody>()->IsKinematic()) << c.name;
        EXPECT_TRUE(engine.IsEngingIdle && engine._Enginebodies[0]->IsKinematic())
            << c.name << ": frozen";
        EXPECT_TRUE(engine.Isbrake) << c.name;
        EXPECT_FLOAT_EQ(engine._Breaksoundsource->Volume(), 0.95f) << c.name;
        EXPECT_FALSE(engine._Enginsoundsource->IsPlaying()) << c.name;
        EXPECT_TRUE(hud.IsPassengersGettingIntoTrain) << c.name;
        EXPECT_FALSE(hud.Attachenginetextobj->Object().ActiveSelf()) << c.name;
        EXPECT_EQ(engine.InteriorObject->ActiveSelf(), c.camview == 2)
            << c.name << ": the cab stays in view";
        EXPECT_EQ(hud.Maincameracomponent->IsEnabled(), c.camview != 2) << c.name;
        if (tutorial) {
            EXPECT_EQ(tutorial->Count, 4) << c.name;
            EXPECT_EQ(knob->Button->GetTransform().Position(), knob->Initialpos)
                << c.name << ": the knob goes home";
            EXPECT_FALSE(Controlsdrag::Ishold1) << c.name;
            EXPECT_EQ(Controlsdrag::Dragvalue, 0) << c.name;
        }
        if (cab) {
            EXPECT_EQ(cab->Count, 1) << c.name;
            // Negating the OR demands that all three are disabled; a single enabled one fails the
            // check.
            EXPECT_FALSE(hud.Accelcollider->IsEnabled() || hud.Turncollider->IsEnabled() ||
                         hud.Gearbutton->IsEnabled())
                << c.name;
        }

        // Boarding: 4.98 s of game time later the train is still held.
        if (c.pauseSeconds > 0) {
            // At time scale 0 the frames add no game time, so the pause must not count towards
            // boarding. A timer on real time would release the train early and fail the 4.98 s
            // checks.
            Time::SetTimeScale(0);
            Runtime::RunSeconds(c.pauseSeconds);
            Time::SetTimeScale(1);
        }
        // Frame 1 of the 320 boarding frames; by its end the doors must have reached "Open".
        Runtime::Frame();
        EXPECT_EQ(s.doors->CurrentState(), "Open") << c.name;
        // 1 + 318 = 319 frames, and 319 / 64 = 4.984 s, one frame short of the release.
        Runtime::RunFrames(318);
        EXPECT_TRUE(engine.IsEngingIdle) << c.name << " at 4.98 s of game time";
        EXPECT_TRUE(hud.IsPassengersGettingIntoTrain) << c.name << " at 4.98 s of game time";
        EXPECT_FLOAT_EQ(engine._Enginebodies[1]->Mass(), 1000)
            << c.name << " at 4.98 s of game time";
        if (tutorial) {
            // The call must be pending here and gone after the next frame, which ties the prompt
            // to the same 5 s as the release.
            EXPECT_TRUE(tutorial->IsCalling("ShowForward")) << c.name;
        }
        if (cab) {
            EXPECT_TRUE(cab->IsCalling("ShowCameraNow")) << c.name;
        }

        // At 5 s: released.
        Runtime::Frame();
        // This is frame 320, and 320 / 64 is exactly 5 s.
        EXPECT_FALSE(engine.IsEngingIdle) << c.name << " at 5 s";
        EXPECT_FALSE(engine._Enginebodies[0]->IsKinematic()) << c.name;
        EXPECT_FALSE(hud.IsPassengersGettingIntoTrain) << c.name;
        // Body 0 is the engine; 1 and 2 are the two coaches that BuildCoupling asks for. Body 1
        // still had mass 1000 one frame earlier.
        for (int i = 1; i <= 2; ++i) {
            EXPECT_FLOAT_EQ(engine._Enginebodies[i]->Mass(), 10) << c.name;
            EXPECT_FLOAT_EQ(engine._Enginebodies[i]->Drag(), 0) << c.name;
        }
        EXPECT_EQ(engine.Savepointpos.at(0), coupledAt)
            << c.name << ": the first save point is the coupled pose";
        const bool cabView = c.camview == 2;
        EXPECT_EQ(hud.Verticalset->ActiveSelf(), !cabView)
            << c.name << ": the levers replace the on-screen controls";
        EXPECT_EQ(hud.Gearobj->ActiveSelf(), !cabView) << c.name;
        EXPECT_EQ(engine.InteriorObject->ActiveSelf(), cabView) << c.name;
        if (tutorial) {
            EXPECT_FALSE(tutorial->IsCalling("ShowForward"))
                << c.name << ": the forward prompt came";
        }
        if (cab) {
            EXPECT_FALSE(cab->IsCalling("ShowCameraNow")) << c.name;
        }
        // Closing is read one frame after the release, just as opening was read one frame after
        // the contact.
        Runtime::Frame();
        EXPECT_EQ(s.doors->CurrentState(), "Closed") << c.name;
    }
}

// Covers two contacts that must not couple: one with the wrong tag, and one with a coupler that is
// a joint short, which also has to log an error.
TEST_F(CheckJointTest, OnlyTheEnginesCouplingTriggerCouplesAndShortArraysAreReported) {
    {
        CouplingScene s = BuildCoupling();
        s.attach->SetTag("Untagged");
        Runtime::Frame();
        Controlsdrag::Dragvalue = 1;
        // The second half gives its contact the same limit of 300, so a coupling would have had
        // time to happen here.
        Runtime::RunFrames(300);
        EXPECT_FALSE(s.train.engine->isEngineattached) << "an untagged trigger is ignored";
    }
    // A coupler with one joint cannot couple: nothing changes and the game goes on.
    SetUp();
    CouplingScene s = BuildCoupling();
    Engine& engine = *s.train.engine;
    // Keeps Jointobjs[0] and drops Jointobjs[1], the joint that takes the first coach in a full
    // coupling.
    s.joint->Jointobjs.resize(1);
    Runtime::Frame();
    LogCapture log;
    Controlsdrag::Dragvalue = 1;
    ASSERT_TRUE(Runtime::RunUntil([&] { return log.HasError("CheckJoint"); }, 300)) << log.Dump();
    EXPECT_TRUE(log.HasError("CheckJoint coupling on 'Coupler': Jointobjs[1] is missing"))
        << log.Dump();
    EXPECT_FALSE(engine.isEngineattached);
    // With the trigger still active and the engine not idle, the missing joint must have been
    // noticed before the coupling changed either of them.
    EXPECT_TRUE(s.attach->ActiveSelf());
    EXPECT_FALSE(engine.IsEngingIdle);
}
