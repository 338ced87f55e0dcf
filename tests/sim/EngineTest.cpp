/*
 * Runs a built train through physics steps and checks what the engine does with throttle, gear,
 * sounds, save points, debug keys and junction requests. A typical test starts a train, sets
 * bodies and flags directly, advances some frames and compares. Input comes in through the static
 * throttle of Controlsdrag, the fed keys and the engine's own methods; results are read from the
 * bodies, the sound sources, the pending timers and the engine's fields. A test that changes
 * something read at the start must do so before the first frame, and one that sets drag or speed
 * must do so after it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/present/InputFeed.h"
#include "sim/CheckJunction.h"
#include "tests/sim/TrainFixture.h"

using namespace platform;
using namespace simtest;

namespace {

class EngineTest : public TrainTest {
  protected:
    // Builds the train and runs its start (one frame, one physics step).
    TrainScene Started(const TrainOptions& o = {}) {
        TrainScene s = BuildTrain(o);
        Runtime::Frame();
        return s;
    }
    // Moves from a toward b by the fraction t, unclamped; the tests pass a rate times the step, as
    // in Lerp(0, 50, 0.2 * 0.02) = 0.2.
    static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
};

// ---- The physics step ----

TEST_F(EngineTest, ThrottleAtZeroBrakesAndAnyPositiveThrottleDrives) {
    struct Case {
        const char* name;
        bool attached;
        float throttle;
        float expectedDrag;  // after one step from drag 0 at speed 5
        bool brake;
    };
    const float dt = 0.02f;
    // Braking pulls drag toward 50 for a lone engine and 70 for a coupled one, giving 0.2 and 0.28
    // after one step; the driving cases expect 5 / 500 = 0.01 in either state.
    const Case cases[] = {
        {"lone, 0", false, 0, Lerp(0, 50, 0.2f * dt), true},
        {"lone, 0.001", false, 0.001f, 5.0f / 500, false},
        {"coupled, 0", true, 0, Lerp(0, 70, 0.2f * dt), true},
        {"coupled, 0.001", true, 0.001f, 5.0f / 500, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TrainScene s = Started({.attached = c.attached});
        s.engine->Isbrake = !c.brake;  // so each case also sees its onset
        // Set after the start, whose own physics step would otherwise already have changed drag
        // and speed.
        s.bodies[0]->SetDrag(0);
        s.bodies[0]->SetVelocity({0, 0, 5});
        Controlsdrag::Dragvalue = c.throttle;
        Runtime::Frame();
        EXPECT_FLOAT_EQ(s.bodies[0]->Drag(), c.expectedDrag);
        EXPECT_EQ(s.engine->Isbrake, c.brake);
        if (c.brake) {
            EXPECT_EQ(s.engine->Applyspeed, 0.0f);
        } else {
            EXPECT_GT(s.engine->Applyspeed, 0.0f);
        }
    }
}

TEST_F(EngineTest, ABodyAtItsCapGetsOneMoreDragAndNoForce) {
    struct Case {
        const char* name;
        bool attached;
        float speed;  // exactly the cap
    };
    // A lone engine is capped at a quarter of Maxspeed, 60 / 4 = 15. Both speeds equal their cap,
    // so the test also settles that the limit itself counts as reached.
    const Case cases[] = {{"lone at a quarter of Maxspeed", false, 15},
                          {"coupled at Maxspeed", true, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TrainScene s = Started({.coaches = 1, .maxspeed = 60, .attached = c.attached});
        s.bodies[0]->SetDrag(0);
        s.bodies[0]->SetVelocity({0, 0, c.speed});
        Controlsdrag::Dragvalue = 2;
        Runtime::Frame();
        EXPECT_FLOAT_EQ(s.bodies[0]->Drag(), 1.0f);
        EXPECT_EQ(s.engine->Applyspeed, 0.0f) << "no force was to be computed";
        EXPECT_FLOAT_EQ(s.engine->Enginespeed, c.speed);
    }
}

TEST_F(EngineTest, TheLastDrivenBodyIsNeverPushed) {
    TrainScene s = Started({.coaches = 1, .attached = true});
    Controlsdrag::Dragvalue = 2;
    Runtime::RunFrames(50);
    EXPECT_GT(s.bodies[0]->Velocity().z, 0.1f);
    EXPECT_EQ(s.bodies[1]->Velocity().Magnitude(), 0.0f);
}

TEST_F(EngineTest, NothingMovesAtAnyTimeScaleButOne) {
    TrainScene s = Started({.attached = true});
    // A running step would replace this value, whether it braked or drove, so finding it intact
    // proves the step was skipped.
    s.bodies[0]->SetDrag(0.5f);
    Controlsdrag::Dragvalue = 2;
    Time::SetTimeScale(0.5f);
    Runtime::RunFrames(20);
    EXPECT_EQ(s.engine->Applyspeed, 0.0f);
    EXPECT_EQ(s.bodies[0]->Drag(), 0.5f);
    EXPECT_EQ(s.bodies[0]->Velocity().Magnitude(), 0.0f);
}

TEST_F(EngineTest, AFrozenTrainIsKinematicAndTheStepDoesNothingUntilReleased) {
    TrainScene s = Started({.attached = true});
    s.engine->IncreaseDragValues();
    Controlsdrag::Dragvalue = 2;
    Runtime::RunFrames(5);
    EXPECT_TRUE(s.bodies[0]->IsKinematic());
    EXPECT_EQ(s.engine->Applyspeed, 0.0f);
    s.engine->ResetDragValues();
    EXPECT_FALSE(s.bodies[0]->IsKinematic());
    // The release sets Applyspeed at once, with no step in between: 40 * (2 / 10) = 8.
    EXPECT_FLOAT_EQ(s.engine->Applyspeed, 40 * (2.0f / 10));
    Runtime::RunFrames(5);
    EXPECT_GT(s.bodies[0]->Velocity().z, 0.0f);
}

TEST_F(EngineTest, ReleasingALoneEngineSetsTheCoupledTargetThenMovesTowardTheLoneOne) {
    TrainScene s = Started();
    Controlsdrag::Dragvalue = 1.5f;
    s.engine->ResetDragValues();
    // The release uses the divisor 10 even for a lone engine, giving 6. The lone step aims at 40 *
    // (1.5 / 15) = 4 and moves 0.25 * 0.02 = 0.005 of the way, so one frame later the value is
    // 5.99.
    const float released = 40 * (1.5f / 10);
    EXPECT_FLOAT_EQ(s.engine->Applyspeed, released);
    Runtime::Frame();
    EXPECT_FLOAT_EQ(s.engine->Applyspeed, Lerp(released, 40 * (1.5f / 15), 0.25f * 0.02f));
}

TEST_F(EngineTest, TheLoneEngineIsPutBackAtLocalZMinus60WhileRunningOnly) {
    TrainScene s = Started();
    s.engine->IncreaseDragValues();
    // One unit off the lone engine's place at z -60. While frozen the offset stays; after the
    // release the next step takes it back.
    s.bodies[0]->GetTransform().SetLocalPosition({0, 0, -61});
    Runtime::Frame();
    EXPECT_FLOAT_EQ(s.bodies[0]->GetTransform().LocalPosition().z, -61);
    s.engine->ResetDragValues();
    Runtime::Frame();
    EXPECT_NEAR(s.bodies[0]->GetTransform().LocalPosition().z, -60, 1e-3);
}

TEST_F(EngineTest, TheCouplerFollowsItsMarkerWhileTheEngineRunsAlone) {
    TrainScene s = Started();
    s.engine->Jointpos->GetTransform().SetPosition({3, 1, -9});
    Runtime::Frame();
    // Started() leaves the engine uncoupled by default, and in that state the step copies the
    // marker's position onto the coupler. The coupler has to be kinematic, or physics could move
    // it off the marker in between.
    EXPECT_EQ(s.engine->MainEngineJoint->GetTransform().Position(), Vector3(3, 1, -9));
    EXPECT_TRUE(s.engine->MainEngineJoint->GetComponent<RigidBody>()->IsKinematic());
}

// ---- Gear and start ----

TEST_F(EngineTest, GearSignFollowsMovereverseAndMoveforward) {
    TrainScene s = Started({.speed = 20});
    s.engine->Movereverse();
    EXPECT_EQ(s.engine->Speed, -20);
    EXPECT_TRUE(Engine::Isreverse);
    s.engine->Moveforward();
    EXPECT_EQ(s.engine->Speed, 20);
    EXPECT_FALSE(Engine::Isreverse);
    // Two calls from 20 give -20 and then 20 again, so a caller that wants reverse must call it
    // once, not repeat it.
    s.engine->Movereverse();
    s.engine->Movereverse();
    EXPECT_EQ(s.engine->Speed, 20) << "Movereverse negates unconditionally";
}

TEST_F(EngineTest, ReverseGearDrivesBackward) {
    TrainScene s = Started();
    s.engine->Movereverse();
    Controlsdrag::Dragvalue = 2;
    Runtime::RunFrames(30);
    EXPECT_LT(s.bodies[0]->Velocity().z, -0.1f);
}

// Selects reverse at its start, as the HUD does; it must see the train's start done first.
class GearAtStart : public Behaviour {
  public:
    void Start() override {
        // Without an engine this does nothing. Movereverse negates the Speed it finds, so the
        // engine must have settled its Speed and its gear flag before this runs.
        if (Engine::Obj) Engine::Obj->Movereverse();
    }
};

TEST_F(EngineTest, TheTrainStartsBeforeABehaviourThatSelectsReverseAtItsStart) {
    {
        BuildScope scope;
        // Built before the train, so the order of building cannot be what makes the train start
        // first.
        Build("HUD").Add<GearAtStart>();
    }
    Engine::Isreverse = true;  // left over from a previous level
    TrainScene s = Started({.speed = 20});
    EXPECT_TRUE(Engine::Isreverse);
    EXPECT_EQ(s.engine->Speed, -20) << "gear and the sign of Speed agree";
}

TEST_F(EngineTest, StartPlacesTheTrainAndTakesTheChosenTrainsDoorsAndPaths) {
    // Trains are numbered from 1: choice 3 takes the animator at index 2 and the paths WalkA3 and
    // WalkB3. It is set early so that the start finds it.
    UIcontrols::Engineselected = 3;
    TrainScene s = BuildTrain();
    {
        BuildScope scope;
        s.engine->MainEnginepositionobject = Build("Start").At({100, 0, 50}).Euler({0, 90, 0});
    }
    s.engine->CheckTriggerObj = s.root;
    Runtime::Frame();
    EXPECT_LT(Vector3::Distance(s.bodies[0]->GetTransform().Position(), {100, 0, 50}), 0.01f);
    EXPECT_NEAR(s.bodies[0]->GetTransform().EulerAngles().y, 90, 0.01);
    EXPECT_FALSE(s.engine->CheckTriggerObj);
    EXPECT_FALSE(s.engine->InteriorObject->ActiveSelf());
    EXPECT_TRUE(s.engine->Dooranimator == s.engine->_Allanimators[2]);
    EXPECT_EQ(s.engine->Paths[0]->Name(), "WalkA3");
    EXPECT_EQ(s.engine->Paths[1]->Name(), "WalkB3");
    EXPECT_EQ(s.engine->Savepointpos.size(), s.bodies.size());
}

TEST_F(EngineTest, StartSetsTheSoundsAndMutesThemOnlyWhenTheGameIsMuted) {
    for (bool mute : {false, true}) {
        SCOPED_TRACE(mute ? "muted" : "not muted");
        SetUp();
        Settingspage::isMute = mute;
        TrainScene s = Started();
        Engine& e = *s.engine;
        EXPECT_TRUE(e._EngineIdlesoundsource->IsPlaying());
        EXPECT_TRUE(e._EngineIdlesoundsource->IsLooping());
        EXPECT_TRUE(e._EngineIdlesoundsource->Clip() == e._Allsounds[0]);
        // The volume has to start below 1, because a throttle onset with this source at full
        // volume plays no clip.
        EXPECT_EQ(e._Enginsoundsource->Volume(), 0.95f);
        EXPECT_TRUE(e._Breaksoundsource->Clip() == e._Allsounds[3]);
        EXPECT_TRUE(e._HornSoundsource->Clip() == e._Allsounds[7]);
        EXPECT_EQ(e._Crashsoundsource->IsMuted(), mute);
        EXPECT_EQ(e._Suddenbrakesoundsource->IsMuted(), mute);
    }
}

TEST_F(EngineTest, AShortTrainTemplateIsLoggedAndTheGameGoesOn) {
    LogCapture log;
    UIcontrols::Engineselected = 5;
    TrainScene s = BuildTrain({.clips = 4, .trains = 2});
    Runtime::Frame();
    EXPECT_TRUE(log.HasError("_Allsounds holds 4 clips")) << log.Dump();
    EXPECT_TRUE(log.HasError("_Allanimators holds 2")) << log.Dump();
    EXPECT_TRUE(log.HasError("PathSets holds 2")) << log.Dump();
    // The step goes on: the train still drives, and each problem is told once.
    Controlsdrag::Dragvalue = 2;
    // Forces a throttle onset in the next step, which wants bogie clip 4 of a list that ends at
    // index 3; the error count must still stay at three.
    s.engine->Isbrake = true;
    Runtime::RunFrames(20);
    EXPECT_GT(s.bodies[0]->Velocity().z, 0.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 3) << log.Dump();
}

TEST_F(EngineTest, AnEngineWithoutBodiesIsLoggedAndItsStepDoesNothing) {
    LogCapture log;
    TrainScene s = BuildTrain();
    // Emptied before the first frame, so the start already meets the empty list; three frames then
    // show that the error is logged once and not again with each step.
    s.engine->_Enginebodies.clear();
    Runtime::RunFrames(3);
    EXPECT_TRUE(log.HasError("_Enginebodies holds 0 bodies")) << log.Dump();
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
}

// ---- Cab interior ----

TEST_F(EngineTest, TheCabInteriorIsFlooredToATenth) {
    struct Case {
        float at;
        float expected;
    };
    // Flooring goes down, not toward zero: -0.05 * 10 = -0.5 becomes -1 and so -0.1, where
    // truncation would give 0. The value 3.0 is already a whole tenth and stays.
    for (Case c : {Case{12.37f, 12.3f}, Case{-0.05f, -0.1f}, Case{3.0f, 3.0f}}) {
        SetUp();
        TrainScene s = Started();
        s.engine->InteriorObject->GetTransform().SetPosition({c.at, c.at, c.at});
        // The interior moves toward this marker by a fraction each step; with both at the same
        // point that movement is nil and the rounding alone is seen.
        s.engine->Interiorobjpos->GetTransform().SetPosition({c.at, c.at, c.at});
        Runtime::Frame();
        Vector3 p = s.engine->InteriorObject->GetTransform().Position();
        EXPECT_EQ(p.x, c.expected) << "from " << c.at;
        EXPECT_EQ(p.z, c.expected) << "from " << c.at;
    }
}

TEST_F(EngineTest, TheCabInteriorTurnsTheShortWayAcrossNorth) {
    TrainScene s = Started();
    s.engine->InteriorObject->GetTransform().SetEulerAngles({0, 359, 0});
    s.engine->Interiorobjpos->GetTransform().SetEulerAngles({0, 1, 0});
    Runtime::Frame();  // fraction 10 × 0.02 = 0.2: two degrees the short way is 0.4
    float yaw = s.engine->InteriorObject->GetTransform().EulerAngles().y;
    EXPECT_NEAR(yaw, 359.35f, 0.1f) << "the long way round would give about 287";
    Runtime::RunFrames(30);
    yaw = s.engine->InteriorObject->GetTransform().EulerAngles().y;
    // Yaw is read within 0 to 360, so a result close to the target may lie on either side of
    // north; the check accepts both ranges instead of comparing with one number.
    EXPECT_TRUE(yaw > 359.0f || yaw < 1.05f) << "settles near the target, got " << yaw;
}

// ---- Sound chains and fades ----

TEST_F(EngineTest, AThrottleStartPlaysTheStartUpThenTheFullSpeedClips) {
    TrainScene s = Started();
    Engine& e = *s.engine;
    Controlsdrag::Dragvalue = 2;
    Runtime::Frame();
    EXPECT_FALSE(e.Isbrake);
    EXPECT_TRUE(e._Enginsoundsource->Clip() == e._Allsounds[1]);
    EXPECT_TRUE(e._Enginsoundsource->IsLooping());
    EXPECT_TRUE(e._Bhogiesoundsource->Clip() == e._Allsounds[4]);
    // The start-up clip loops, so what ends it is this timer, set for the clip's length, not the
    // clip running out.
    EXPECT_TRUE(e.IsCalling("PlayFullspeedsound"));
    Runtime::RunSeconds(e._Allsounds[1].Length() + 0.05);
    EXPECT_TRUE(e._Enginsoundsource->Clip() == e._Allsounds[2]);
    EXPECT_TRUE(e._Bhogiesoundsource->Clip() == e._Allsounds[5]);
    EXPECT_TRUE(e._Bhogiesoundsource->IsLooping());
}

TEST_F(EngineTest, BrakingBeforeTheStartUpEndsCancelsTheFullSpeedSwitchAndIdlesAfterTheBrakeClip) {
    TrainScene s = Started();
    Engine& e = *s.engine;
    Controlsdrag::Dragvalue = 2;
    Runtime::RunFrames(10);
    Controlsdrag::Dragvalue = 0;
    Runtime::Frame();
    EXPECT_TRUE(e.Isbrake);
    EXPECT_FALSE(e.IsCalling("PlayFullspeedsound"));
    EXPECT_TRUE(e._Breaksoundsource->IsPlaying());
    EXPECT_TRUE(e._Breaksoundtypesource->Clip() == e._Allsounds[8]);
    // The brake onset schedules the idle sound for when the brake clip, index 3, has run out.
    Runtime::RunSeconds(e._Allsounds[3].Length() + 0.05);
    EXPECT_TRUE(e._Enginsoundsource->Clip() == e._Allsounds[1]) << "kept the start-up clip";
    EXPECT_FALSE(e._Bhogiesoundsource->IsPlaying());
    // The restart sets 0.95 and the brake fade then adds about 0.0005 a step, hence the tolerance
    // of 0.005.
    EXPECT_NEAR(e._EngineIdlesoundsource->Volume(), 0.95f, 0.005f) << "the idle clip was restarted";
}

TEST_F(EngineTest, AnOnsetAtFullVolumeSkipsItsSoundButStillSwapsTheTimers) {
    TrainScene s = Started();
    Engine& e = *s.engine;
    e._Breaksoundsource->SetVolume(1);
    e.Isbrake = false;
    // Planted by hand, because an onset that cancels a timer can be seen to do so only if one is
    // pending.
    e.CallLater("PlayFullspeedsound", 5);
    Runtime::Frame();  // brake onset at throttle 0
    EXPECT_FALSE(e._Breaksoundsource->IsPlaying());
    EXPECT_FALSE(e._Breaksoundtypesource->IsPlaying());
    EXPECT_TRUE(e.IsCalling("PlayIdlesound"));
    EXPECT_FALSE(e.IsCalling("PlayFullspeedsound"));

    // The two onsets differ here: at full volume a brake onset still schedules the idle sound, but
    // a throttle onset cancels that timer without scheduling the full-speed one.
    e._Enginsoundsource->SetVolume(1);
    Controlsdrag::Dragvalue = 1;
    Runtime::Frame();  // throttle onset
    EXPECT_FALSE(e._Enginsoundsource->IsPlaying());
    EXPECT_FALSE(e.IsCalling("PlayFullspeedsound"));
    EXPECT_FALSE(e.IsCalling("PlayIdlesound"));
}

TEST_F(EngineTest, FadesMoveEachSourceByItsRate) {
    struct Case {
        const char* name;
        bool attached;
        float throttle;
        float speed;  // units/s of the driven body
        // Volumes after one step from engine 0.5, bogie 0.5, brake 0.5, idle 0.5.
        float engine, bogie, brake, idle;
    };
    const float d = 0.02f;
    // Each step moves a volume by rate * d toward 1 or 0: the lone brake source goes from 0.5 to
    // 0.5 + 0.5 * 0.02 = 0.51. A plain 0.5 marks a source left alone in that state. Speeds 4 and 8
    // lie on either side of the limit that decides some of the fades.
    const Case cases[] = {
        {"lone brake", false, 0, 8, 0.5f, 0.5f, Lerp(0.5f, 1, d), Lerp(0.5f, 1, 0.5f * d)},
        {"lone throttle, slow", false, 1, 4, Lerp(0.5f, 1, d), 0.5f, 0.5f, Lerp(0.5f, 0, 0.1f * d)},
        {"lone throttle, fast", false, 1, 8, Lerp(0.5f, 1, d), 0.5f, Lerp(0.5f, 0, d),
         Lerp(0.5f, 0, 0.1f * d)},
        {"coupled brake, fast", true, 0, 8, Lerp(0.5f, 0, 0.1f * d), Lerp(0.5f, 0, 0.1f * d),
         Lerp(0.5f, 1, 0.5f * d), Lerp(0.5f, 1, d)},
        {"coupled brake, slow", true, 0, 4, 0.5f, 0.5f, Lerp(0.5f, 1, 0.5f * d), Lerp(0.5f, 1, d)},
        {"coupled throttle", true, 1, 8, Lerp(0.5f, 1, d), Lerp(0.5f, 1, d),
         Lerp(0.5f, 0, 0.5f * d), Lerp(0.5f, 0, 0.025f * d)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TrainScene s = Started({.coaches = 1, .attached = c.attached});
        Engine& e = *s.engine;
        e.Isbrake = c.throttle <= 0;  // no onset in this step
        for (auto* src : {&e._Enginsoundsource, &e._Bhogiesoundsource, &e._Breaksoundsource,
                          &e._EngineIdlesoundsource}) {
            (*src)->SetVolume(0.5f);
        }
        s.bodies[0]->SetVelocity({0, 0, c.speed});
        Controlsdrag::Dragvalue = c.throttle;
        Runtime::Frame();
        EXPECT_FLOAT_EQ(e._Enginsoundsource->Volume(), c.engine);
        EXPECT_FLOAT_EQ(e._Bhogiesoundsource->Volume(), c.bogie);
        EXPECT_FLOAT_EQ(e._Breaksoundsource->Volume(), c.brake);
        EXPECT_FLOAT_EQ(e._EngineIdlesoundsource->Volume(), c.idle);
    }
}

TEST_F(EngineTest, TheCurveSquealNeedsSidewaysSpeedAboveThreeQuartersAndSpeedAboveTen) {
    struct Case {
        const char* name;
        Vector3 velocity;  // of the first body, in its own frame (it faces +z)
        bool squeals;
        bool stopped;  // a squeal already playing is stopped
    };
    // Both limits are exclusive. The second case fails on 0.75 sideways although its speed is
    // about 10.53; in the third, 6 sideways is ample, but the speed is sqrt(36 + 64) = 10 exactly.
    const Case cases[] = {
        {"0.76 sideways at 10.5", {0.76f, 0, 10.5f}, true, false},
        {"0.75 sideways", {0.75f, 0, 10.5f}, false, false},
        {"speed exactly 10", {6, 0, 8}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        TrainScene s = Started({.coaches = 1, .attached = true});
        Engine& e = *s.engine;
        if (c.stopped) {
            // Starts the squeal first; otherwise silence after the step would not show that
            // anything was stopped.
            e._TrainTurnsoundsource->SetClip(e._Allsounds[6]);
            e._TrainTurnsoundsource->Play();
        }
        s.bodies[0]->SetVelocity(c.velocity);
        Controlsdrag::Dragvalue = 1;
        e.Isbrake = false;
        Runtime::Frame();
        if (c.stopped) {
            EXPECT_FALSE(e._TrainTurnsoundsource->IsPlaying());
        } else {
            EXPECT_EQ(e._TrainTurnsoundsource->IsPlaying(), c.squeals);
            EXPECT_EQ(e._Suddenbrakesoundsource->IsPlaying(), c.squeals);
        }
    }
}

TEST_F(EngineTest, StopallsoundsZeroesTheSpeedUntilTheNextRunningStep) {
    TrainScene s = Started();
    s.bodies[0]->SetVelocity({0, 0, 3});
    Controlsdrag::Dragvalue = 1;
    Runtime::Frame();
    s.engine->Stopallsounds();
    EXPECT_EQ(s.engine->Enginespeed, 0.0f);
    EXPECT_FALSE(s.engine->_Enginsoundsource->IsPlaying());
    EXPECT_FALSE(s.engine->IsCalling("PlayFullspeedsound"));
    Runtime::Frame();
    EXPECT_GT(s.engine->Enginespeed, 2.0f);
}

TEST_F(EngineTest, TheCrashPlaysOnceFreezesTheHingedBodiesAndShowsTheParticles) {
    TrainScene s = Started();
    s.engine->_Allhingejointobjs = {s.bodies[2]};
    s.bodies[2]->SetVelocity({0, 0, 4});
    s.engine->Crashsound();
    EXPECT_TRUE(s.engine->_Crashsoundsource->Clip() == s.engine->_Allsounds[10]);
    EXPECT_TRUE(s.engine->_Crashsoundsource->IsPlaying());
    EXPECT_TRUE(s.bodies[2]->IsKinematic());
    EXPECT_TRUE(s.engine->Crashparticle->ActiveSelf());
}

// ---- Save point ----

TEST_F(EngineTest, ARestorePutsEveryBodyBackAndReleasesTheTrainTwoSecondsLater) {
    TrainScene s = Started();
    s.engine->_Enginebodies = {s.bodies[0]};
    s.engine->_Jointobjs = {s.bodies[1]};
    s.engine->_Allhingejointobjs = {s.bodies[2]};
    // The save arrays run parallel to the three body lists, a position and a rotation for each
    // index. The lists were just replaced by single entries, so the arrays are set to one entry as
    // well.
    s.engine->Savepointpos.assign(1, {});
    s.engine->Savepointrot.assign(1, {});
    s.engine->Jointobjpos.assign(1, {});
    s.engine->Jointobjrot.assign(1, {});
    s.engine->Allhingejointpos.assign(1, {});
    s.engine->Allhingejointrot.assign(1, {});
    s.bodies[0]->GetTransform().SetPosition({0, 0, 10});
    s.bodies[0]->GetTransform().SetEulerAngles({0, 30, 0});
    s.engine->Checksavepoint();
    s.bodies[0]->GetTransform().SetPosition({50, 0, 80});
    s.bodies[0]->SetVelocity({0, 0, 9});
    s.engine->IsEngingIdle = true;

    s.engine->ResetEngineAtSavepoint();
    EXPECT_LT(Vector3::Distance(s.bodies[0]->GetTransform().Position(), {0, 0, 10}), 1e-3f);
    EXPECT_NEAR(s.bodies[0]->GetTransform().EulerAngles().y, 30, 1e-3);
    EXPECT_TRUE(s.bodies[0]->IsKinematic());
    EXPECT_TRUE(s.bodies[1]->IsKinematic());
    EXPECT_FALSE(s.bodies[2]->IsKinematic()) << "hinged bodies get their pose only";
    // 1.9 s and then 0.2 s more put the two checks on either side of the 2 s release.
    Runtime::RunSeconds(1.9);
    EXPECT_TRUE(s.bodies[0]->IsKinematic());
    Runtime::RunSeconds(0.2);
    EXPECT_FALSE(s.bodies[0]->IsKinematic());
    EXPECT_FALSE(s.engine->IsEngingIdle);
}

TEST_F(EngineTest, TwoRestoresASecondApartReleaseTwoSecondsAfterTheFirst) {
    TrainScene s = Started();
    s.engine->ResetEngineAtSavepoint();
    Runtime::RunSeconds(1.0);
    s.engine->ResetEngineAtSavepoint();
    // Now 2.05 s after the first restore and 1.05 s after the second: the first timer has released
    // the train, because a new restore neither cancels nor postpones it.
    Runtime::RunSeconds(1.05);
    EXPECT_FALSE(s.bodies[0]->IsKinematic());
    EXPECT_TRUE(s.engine->IsCalling("SetIsKinematicFalse"))
        << "the second release is still pending";
}

TEST_F(EngineTest, ARestoreBeforeAnySavePointGoesBackToWhereTheLevelBegan) {
    TrainScene s = BuildTrain();
    s.root->GetTransform().SetPosition({200, 0, 300});  // the whole train, so no hinge pulls
    Runtime::Frame();
    // Read after the first frame, in which the start stores each body's pose as the first save
    // point; no Checksavepoint is called here.
    const Vector3 start = s.bodies[1]->GetTransform().Position();
    s.bodies[1]->GetTransform().SetPosition({0, 0, 0});
    s.engine->ResetEngineAtSavepoint();
    EXPECT_LT(Vector3::Distance(s.bodies[1]->GetTransform().Position(), start), 1e-3f)
        << "not at the origin of the train";
}

// ---- Debug keys ----

TEST_F(EngineTest, DebugKeysStoreAndRestoreTheSavePointEvenWhileFrozen) {
    TrainScene s = Started();
    s.engine->IncreaseDragValues();
    s.bodies[0]->GetTransform().SetPosition({0, 0, 25});
    // Left Alt stores the pose, z 25; Right Control later brings it back from z 90. Both act
    // although the train is frozen and its driving step is skipped.
    InputFeed::PressKey(Key::LeftAlt);
    Runtime::Frame();
    InputFeed::ReleaseKey(Key::LeftAlt);
    s.bodies[0]->GetTransform().SetPosition({0, 0, 90});
    InputFeed::PressKey(Key::RightControl);
    Runtime::Frame();
    EXPECT_NEAR(s.bodies[0]->GetTransform().Position().z, 25, 1e-3);
}

TEST_F(EngineTest, ADebugKeyActsOnceAtTheFirstPhysicsStepAfterItWentDown) {
    TrainScene s = Started();
    const int before = Runtime::PendingTimerCount();
    InputFeed::PressKey(Key::RightControl);
    Runtime::Frame(0.07);  // three physics steps in one frame
    // At 0.02 s a step, 0.07 s holds three steps. Acting on the key in each would leave three
    // release timers, since repeated restores do not replace the pending one.
    EXPECT_EQ(Runtime::PendingTimerCount(), before + 1) << "one restore, one release timer";
    EXPECT_TRUE(s.engine->IsCalling("SetIsKinematicFalse"));
    EXPECT_FALSE(s.engine->IsCalling("PlayIdlesound"));
    EXPECT_FALSE(s.engine->IsCalling("PlayFullspeedsound"));
}

TEST_F(EngineTest, ADebugKeyThatWentDownInAFrameWithoutAPhysicsStepActsAtTheNextStep) {
    TrainScene s = Started();
    Runtime::SetFrameTime(0.01);
    const int pending = Runtime::PendingTimerCount();
    InputFeed::PressKey(Key::RightControl);
    Runtime::Frame();  // 0.01 s: no step
    // Half a step has passed, so nothing acts yet; the key press must be remembered, because the
    // next frame no longer sees it go down.
    EXPECT_EQ(Runtime::PendingTimerCount(), pending);
    Runtime::Frame();  // 0.02 s: one step
    EXPECT_EQ(Runtime::PendingTimerCount(), pending + 1);
    Runtime::Frame();
    EXPECT_EQ(Runtime::PendingTimerCount(), pending + 1);
}

TEST_F(EngineTest, DebugKeysAreIgnoredWhenTheSettingIsOff) {
    // The other key tests leave this setting alone and rely on it being on.
    Settings::Set("debug_keys", false);
    TrainScene s = Started();
    const int before = Runtime::PendingTimerCount();
    InputFeed::PressKey(Key::RightControl);
    Runtime::Frame();
    EXPECT_EQ(Runtime::PendingTimerCount(), before);
}

// ---- Junction requests ----

TEST_F(EngineTest, OnlyTheFirstJunctionRequestInATriggerReachesTheJunction) {
    TrainScene s = Started();
    Ref<CheckJunction> junction;
    Ref<BoxCollider> normal, other;
    {
        BuildScope scope;
        auto guideA = Build("GuideA");
        guideA.Add<BoxCollider>();
        auto guideB = Build("GuideB");
        guideB.Add<BoxCollider>();
        normal = guideA.Get<BoxCollider>();
        other = guideB.Get<BoxCollider>();
        auto t = Build("Junction").Tag("Turntrigger");
        t.With<CheckJunction>([&](CheckJunction& j) {
            // The junction answers a right turn, by disabling the first guide collider and
            // enabling the second.
            j._Directionref = CheckJunction::Direction::Right;
            j.Disablecollider = normal;
            j.Enablecollider = other;
        });
        junction = t.Get<CheckJunction>();
    }
    Runtime::Frame();
    s.engine->CheckTriggerObj = Ref<SceneObject>(&junction->Object());
    s.engine->TurnLeft();  // the wrong way: used up without a switch
    s.engine->TunrRight();
    EXPECT_TRUE(normal->IsEnabled()) << "the second request must not reach the junction";
    EXPECT_FALSE(s.engine->CheckTriggerObj);

    s.engine->CheckTriggerObj = Ref<SceneObject>(&junction->Object());
    s.engine->TunrRight();
    EXPECT_FALSE(normal->IsEnabled());
    EXPECT_TRUE(other->IsEnabled());
}

TEST_F(EngineTest, ARequestOutsideAJunctionDoesNothing) {
    TrainScene s = Started();
    s.engine->CheckTriggerObj = s.root;  // carries no junction
    s.engine->TurnLeft();
    // A wrong-way request uses the trigger up, but an object without a CheckJunction leaves it in
    // place.
    EXPECT_TRUE(s.engine->CheckTriggerObj == s.root);
}

}  // namespace
