/*
 * Sends a train's trigger handler through trigger volumes, solid obstacles and station stops, and
 * checks the effects on the engine, the HUD, the camera rig and the stored progress. Most tests
 * hand the handler a collider directly; a few let the physics carry the engine into it. Results
 * show up in static flags such as CheckTrigger::IsCrashed and Finishpointobj, and in named delayed
 * calls that come due only as frames are run. Table tests whose rows leave such state behind call
 * SetUp and Build again for each row. The stop meter and finish counting fixtures add their own
 * scene on top of the common HUD and train.
 */
#include <gtest/gtest.h>

#include <functional>

#include "frontend/Levelselction.h"
#include "frontend/Upgradepage.h"
#include "level/InstantiateThemePieces.h"
#include "level/RemoveObject.h"
#include "level/Tutorial.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/present/Animator.h"
#include "platform/services/Prefs.h"
#include "sim/AItrain.h"
#include "sim/CheckStation.h"
#include "tests/services/PrefsTestTools.h"
#include "tests/services/TempDir.h"
#include "tests/sim/TrainFixture.h"

using namespace platform;
using namespace simtest;

namespace {

// Holds one HUD and one train per scene. Nothing is built in SetUp, because each test picks for
// itself whether the engine is coupled and whether the HUD carries the tutorial.
class CheckTriggerTest : public TrainTest {
  public:
    // The HUD comes first and the train second, then one frame runs so that both have started
    // before a test touches them. Anything a start method sets, such as the reverse gear, is
    // therefore in place when Build returns.
    void Build(bool attached = true, bool tutorial = false) {
        hud = BuildHud(tutorial);
        train = BuildTrain({.attached = attached});
        Runtime::Frame();
        // The throttle is static and outlives a scene, so it is zeroed here. The train then stands
        // still unless a test calls Drive, and the distance tests depend on that.
        Controlsdrag::Dragvalue = 0;
    }
    // A trigger volume; its yaw is written, so it reads back exactly.
    Ref<BoxCollider> MakeTrigger(const std::string& name, const std::string& tag,
                                 Vector3 at = {0, 0, 300}, float yaw = 180,
                                 Transform* parent = nullptr) {
        BuildScope scope;
        // The default yaw of 180 lies inside the accepted heading range (above 170, up to 271) for
        // a train heading 0, so a save point made without a yaw is stored. The default place at z
        // 300 is far from the standing engine, which therefore does not touch the trigger by
        // itself.
        auto t = platform::Build(name, parent).Tag(tag).At(at).Euler({0, yaw, 0});
        t.Add<BoxCollider>(BoxColliderDef{.size = {4, 4, 4}, .isTrigger = true});
        return t.Get<BoxCollider>();
    }
    // Full throttle forward (the HUD's start selected reverse), from 10 units/s.
    void Drive() {
        train.engine->Moveforward();
        Controlsdrag::Dragvalue = 2;
        train.bodies[0]->SetVelocity({0, 0, 10});
    }
    // Skips the physics: the handler runs at once wherever the collider lies, so no frame is
    // needed before checking its direct effects.
    void Enter(const Ref<BoxCollider>& c) { train.trigger->OnTriggerEnter(*c); }
    // A stopped train is recognised by its engine body having become kinematic, which means forces
    // and velocity no longer move it.
    bool Frozen() const { return train.bodies[0]->IsKinematic(); }
    Vector3 EnginePos() const { return train.bodies[0]->GetTransform().Position(); }

    HudScene hud;
    TrainScene train;
};

// ---- Trigger dispatch ----

TEST_F(CheckTriggerTest, DrivingTriggersActOnlyOnceTheEngineIsCoupled) {
    // The predicate reads the one effect that belongs to the row, from wherever that effect lands:
    // a static flag, the engine, the HUD or a pending call.
    struct Case {
        const char* name;
        const char* object;
        const char* tag;
        std::function<bool(CheckTriggerTest&)> happened;
    };
    // Both name and tag are given because either can decide. The two Untagged rows can be told
    // apart only by object name, while the obstacle row is known by its tag.
    const Case cases[] = {
        {"obstacle trigger", "Rock", "Obstacle", [](auto&) { return CheckTrigger::IsCrashed; }},
        {"junction trigger", "Junction", "Turntrigger",
         [](auto& t) { return bool(t.train.engine->CheckTriggerObj); }},
        {"save point", "SavepointTrain1", "Savepoint",
         [](auto& t) { return t.hud.hud->Trainjunctionindication->ActiveSelf(); }},
        {"station reach", "Reach", "StationReach",
         [](auto& t) { return t.hud.hud->Stationreachindication->ActiveSelf(); }},
        {"junction hint", "Level2help", "Untagged",
         [](auto& t) { return t.hud.hud->Decideyourwaytext->Object().ActiveSelf(); }},
        {"station stop", "StationBIHAR", "FinishStation",
         [](auto&) { return bool(CheckTrigger::Finishpointobj); }},
        {"tutorial turn hint", "HelpTurnTrigger", "Untagged", [](auto& t) { return t.Frozen(); }},
        {"finish hit", "Finish", "FinishTrigger",
         [](auto& t) { return t.train.trigger->IsCalling("CheckForCrash"); }},
    };
    // Every row runs twice and compares the effect with the coupling itself, so it must be absent
    // for the lone engine and present for the coupled one. A handler that ignored coupling would
    // fail the first pass, and one that did nothing would fail the second.
    for (bool attached : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (attached ? ", coupled" : ", alone"));
            // The scene is set up anew for each row, since the rows set IsCrashed, Finishpointobj
            // and pending calls that could otherwise answer for the next one.
            SetUp();
            Build(attached);
            Enter(MakeTrigger(c.object, c.tag));
            EXPECT_EQ(c.happened(*this), attached);
        }
    }
}

// Uses real motion so that both the enter and the leave callback come from the physics. The volume
// is 4 deep around z 30, so it reaches from 28 to 32. The second wait starts only after the
// junction was set, so an empty reference there means the engine left, and its position beyond 30
// shows it left at the far side.
TEST_F(CheckTriggerTest, AJunctionTriggerIsAddressedWhileTheEngineIsInsideIt) {
    Build();
    MakeTrigger("Junction", "Turntrigger", {0, 0, 30});
    Drive();
    ASSERT_TRUE(Runtime::RunUntil([&] { return bool(train.engine->CheckTriggerObj); }, 200));
    EXPECT_EQ(train.engine->CheckTriggerObj->Name(), "Junction");
    ASSERT_TRUE(Runtime::RunUntil([&] { return !train.engine->CheckTriggerObj; }, 200))
        << "cleared on leaving";
    EXPECT_GT(EnginePos().z, 30);
}

// The lower bound is exclusive and the upper one inclusive: 170 is refused and 170.01 accepted,
// 271 is accepted and 271.01 refused. As the train heads 0, the trigger's yaw is also the
// difference between the two headings.
TEST_F(CheckTriggerTest, HeadingTestPassesOnlyBetween170And271Degrees) {
    struct Case {
        float yaw;  // of the save point; the train heads 0
        bool stored;
    };
    for (Case c : {Case{170, false}, Case{170.01f, true}, Case{200, true}, Case{271, true},
                   Case{271.01f, false}, Case{300, false}}) {
        SCOPED_TRACE(c.yaw);
        SetUp();
        Build();
        // 77 is a marker: reading it back from Savepointpos[0] proves that the engine's own
        // position was stored, not the trigger's z of 300.
        train.bodies[0]->GetTransform().SetPosition({0, 0, 77});
        Enter(MakeTrigger("SavepointJunction2", "Savepoint", {0, 0, 300}, c.yaw));
        EXPECT_EQ(train.engine->Savepointpos[0].z == 77, c.stored);
        EXPECT_TRUE(hud.hud->Trackjunctionindication->ActiveSelf())
            << "the hint switches whatever the heading";
        EXPECT_FALSE(hud.hud->Trainjunctionindication->ActiveSelf());
    }
}

// The trigger hangs below the AI train, and that parent is the only link between the two in this
// scene. Entering it must switch on the animator and switch off the trigger, so the same trigger
// cannot fire again.
TEST_F(CheckTriggerTest, AnAITrainStartTriggerStartsItsTrainOnce) {
    Build();
    Ref<AItrain> ai;
    Ref<Animator> anim;
    {
        BuildScope scope;
        auto root = platform::Build("AI");
        root.Add<Animator>();
        anim = root.Get<Animator>();
        // Starts disabled so that the later check can pass only through the trigger.
        anim->SetEnabled(false);
        root.With<AItrain>([&](AItrain& a) { a._Thisanim = anim; });
        ai = root.Get<AItrain>();
    }
    Ref<BoxCollider> start =
        MakeTrigger("Start", "AIStartTrigger", {0, 0, 300}, 0, &ai->GetTransform());
    Enter(start);
    EXPECT_TRUE(anim->IsEnabled());
    EXPECT_FALSE(start->Object().ActiveSelf());
}

// ---- Crashes ----

TEST_F(CheckTriggerTest, ASolidObstacleCrashesTheTrainEvenBeforeCoupling) {
    Build(false);
    // Drops a call that may already be pending from the HUD's start; otherwise the IsCalling
    // checks below could pass without any crash.
    hud.hud->CancelCalls("Showsresumepagenow");
    {
        BuildScope scope;
        auto rock = platform::Build("Rock").Tag("Obstacle").At({0, 0, 20});
        // Not a trigger, so the contact arrives as a collision. That path works without coupling,
        // whereas the obstacle trigger is ignored by a lone engine. The near face is at z 19, in
        // the way of the driving train.
        rock.Add<BoxCollider>(BoxColliderDef{.size = {6, 6, 2}});
    }
    Drive();
    ASSERT_TRUE(Runtime::RunUntil([] { return CheckTrigger::IsCrashed; }, 200));
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(train.engine->IsEngingIdle);
    EXPECT_TRUE(train.engine->_Crashsoundsource->IsPlaying());
    EXPECT_TRUE(train.engine->Crashparticle->ActiveSelf());
    EXPECT_TRUE(hud.rig->IsCameraEnable);
    // The camera rig must have jumped to the engine's crash position, with a tolerance of a
    // thousandth of a unit for rounding.
    EXPECT_LT(Vector3::Distance(hud.rig->GetTransform().Position(),
                                train.engine->Crashpos->GetTransform().Position()),
              1e-3f);
    EXPECT_EQ(hud.hud->_Resumepagetitletext->GetText(), "CRASHED!");
    EXPECT_EQ(hud.rig->Camview, 1);
    EXPECT_TRUE(hud.hud->IsCalling("Showsresumepagenow"));
    Runtime::RunSeconds(2.9);
    EXPECT_TRUE(hud.hud->IsCalling("Showsresumepagenow")) << "the resume page waits 3 s";
}

// Two separate guards are checked. The first half drives into a rock on layer 15 and expects no
// crash. The second half moves the rock to layer 0 and replays the collision by hand, so that
// IsCrashed alone decides whether it counts.
TEST_F(CheckTriggerTest, ObstaclesOnLayer15NeverCrashAndACrashedTrainIgnoresFurtherHits) {
    Build();
    Ref<SceneObject> rock;
    {
        BuildScope scope;
        auto r = platform::Build("Rock").Tag("Obstacle").Layer(15).At({0, 0, 20});
        r.Add<BoxCollider>(BoxColliderDef{.size = {6, 6, 2}});
        rock = r;
    }
    Drive();
    // A fixed number of frames instead of a wait, because the expected result is that nothing
    // happens; the position check then proves the train did get moving.
    Runtime::RunFrames(150);
    EXPECT_GT(EnginePos().z, 10) << "pushed on into the rock";
    EXPECT_FALSE(CheckTrigger::IsCrashed);

    rock->SetLayer(0);
    CheckTrigger::IsCrashed = true;  // crashed already
    Collision hit{.object = rock, .transform = Ref<Transform>(&rock->GetTransform())};
    train.trigger->OnCollisionEnter(hit);
    // The idle flag serves as the witness here, since IsCrashed is set by the test itself and
    // could not show whether the hit was handled.
    EXPECT_FALSE(train.engine->IsEngingIdle);
    CheckTrigger::IsCrashed = false;  // the resume
    train.trigger->OnCollisionEnter(hit);
    EXPECT_TRUE(train.engine->IsEngingIdle);
}

// The collision names the bogie, but the animator and the AItrain sit on its parent, so the
// handler has to reach them from the child. The two waits, 2.9 s and then 0.2 s more, straddle the
// three second delay before the whole AI train is switched off.
TEST_F(CheckTriggerTest, HittingAnAITrainStopsItAndRemovesItThreeSecondsLater) {
    Build();
    Ref<SceneObject> root, bogie;
    {
        BuildScope scope;
        auto r = platform::Build("AI");
        r.Add<Animator>().Add<AItrain>();
        auto b = r.Child("Bogie").Tag("AITrain");
        b.Add<RigidBody>(RigidBodyDef{.mass = 500, .isKinematic = true});
        root = r;
        bogie = b;
    }
    Runtime::Frame();
    train.trigger->OnCollisionEnter(
        {.object = bogie, .transform = Ref<Transform>(&bogie->GetTransform())});
    EXPECT_FALSE(root->GetComponent<Animator>()->IsEnabled());
    EXPECT_TRUE(CheckTrigger::IsCrashed);
    EXPECT_TRUE(train.engine->IsEngingIdle);
    Runtime::RunSeconds(2.9);
    EXPECT_TRUE(root->ActiveSelf());
    Runtime::RunSeconds(0.2);
    EXPECT_FALSE(root->ActiveSelf());
}

// ---- Stop meter ----

class StopMeterTest : public CheckTriggerTest {
  protected:
    // Arms a stop at a finish point `distance` units ahead of the standing engine.
    Ref<SceneObject> Arm(float distance, const std::string& name = "StationBIHAR") {
        // The engine stands with zero throttle after Build, so the distance chosen here stays the
        // same while the frames run. Build must come first because the finish point is placed
        // relative to the engine.
        Build();
        Ref<BoxCollider> finish =
            MakeTrigger(name, "FinishStation", EnginePos() + Vector3{0, 0, distance});
        Enter(finish);
        // Returns the finish object so that a test can compare it with Finishpointobj.
        return Ref<SceneObject>(&finish->Object());
    }
    float Fill() const { return train.trigger->Fillamount; }
};

// Each frame adds 0.2, so 500 frames make 100 on paper, but the float sum stays just below it. The
// label already rounds to 100 while the stop is not yet counted, and one more frame tips it over.
// That same frame clears the meter and the finish point, counts the stop and hides the label.
TEST_F(StopMeterTest, TheMeterFillsOnThe501stStep) {
    AllstationsContainer::TargetDestinationName = "BIHAR";
    Arm(5);
    EXPECT_TRUE(hud.hud->_Fillamount->Object().ActiveSelf());
    Runtime::RunFrames(500);
    EXPECT_LT(Fill(), 100.0f);
    EXPECT_GT(Fill(), 99.9f);
    EXPECT_EQ(hud.hud->_Fillamount->GetText(), "100");
    EXPECT_EQ(hud.hud->Totalstops, 0);
    Runtime::Frame();
    EXPECT_EQ(Fill(), 0.0f);
    EXPECT_FALSE(CheckTrigger::Finishpointobj);
    EXPECT_EQ(hud.hud->Totalstops, 1);
    EXPECT_EQ(hud.hud->_Fillamount->GetText(), "0");
    EXPECT_FALSE(hud.hud->_Fillamount->Object().ActiveSelf());
    EXPECT_TRUE(hud.rig->GetComponent<AudioListener>()->IsEnabled());
}

// Below 20 units the meter fills, from 20 to 40 inclusive it neither fills nor fails, and beyond
// 40 the station counts as missed. The rows sit on both sides of each limit.
TEST_F(StopMeterTest, TheMeterFillsInsideTwentyHoldsToFortyAndMissesBeyond) {
    struct Case {
        float distance;
        bool fills;
        bool missed;
    };
    for (Case c : {Case{19.9f, true, false}, Case{20, false, false}, Case{25, false, false},
                   Case{40, false, false}, Case{40.01f, false, true}}) {
        SCOPED_TRACE(c.distance);
        SetUp();
        Arm(c.distance);
        // A start value of 30 tells holding apart from being reset: an untouched meter reads 30, a
        // cleared one 0, and a filling one more than 30.
        train.trigger->Fillamount = 30;
        Runtime::RunFrames(10);
        EXPECT_EQ(Fill() > 30, c.fills);
        EXPECT_EQ(CheckTrigger::IsStationSkipped, c.missed);
        if (!c.fills && !c.missed) {
            EXPECT_EQ(Fill(), 30.0f) << "holds its value";
        }
    }
}

// The finish point is armed and in range throughout, so only the timer flag can hold the meter at
// 0. Once the flag is lifted, ten frames of 0.2 give 2.0, which also shows that the stopped frames
// are not made up for.
TEST_F(StopMeterTest, TheMeterStandsStillWhenTheTimeIsUp) {
    Arm(5);
    hud.hud->IsTimerstopped = true;
    Runtime::RunFrames(10);
    EXPECT_EQ(Fill(), 0.0f);
    hud.hud->IsTimerstopped = false;
    Runtime::RunFrames(10);
    EXPECT_NEAR(Fill(), 2.0f, 1e-4);
}

TEST_F(StopMeterTest, AMissedStationFreezesTheTrainAndOpensTheResumePageASecondLater) {
    Ref<SceneObject> finish = Arm(41);
    // Clears any earlier request for the resume page, so the pending call found below must come
    // from the miss.
    hud.hud->CancelCalls("Showsresumepagenow");
    // One frame is enough, since 41 is already past the limit of 40 when the stop is armed.
    Runtime::Frame();
    EXPECT_TRUE(CheckTrigger::IsStationSkipped);
    EXPECT_TRUE(CheckTrigger::IsCrashed);
    EXPECT_TRUE(CheckTrigger::Finishpointobj == finish) << "kept for the resume";
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(hud.hud->_MissionSkipped->Object().ActiveSelf());
    EXPECT_EQ(hud.hud->_Resumepagetitletext->GetText(), "STATION MISSED!");
    EXPECT_TRUE(hud.hud->IsCalling("Showsresumepagenow"));
    Runtime::RunSeconds(1.6);
    EXPECT_FALSE(hud.hud->_MissionSkipped->Object().ActiveSelf()) << "banner hidden after 1.5 s";
}

// The station's name is what remains of the object name after the prefix. A main station is
// compared with the target and a middle station with the sub station: StationMiddle1PATNA ends the
// level, but StationPATNA does not, although both read PATNA. In that third row the player is sent
// on to the sub station PATNA, not to the target BIHAR. Stat is shorter than the prefix and must
// give a blank name without an error.
TEST_F(StopMeterTest, AFullMeterEndsTheLevelAtTheTargetOrSendsThePlayerOn) {
    struct Case {
        const char* finish;
        const char* target;
        const char* sub;
        bool reached;
        const char* banner;
    };
    const Case cases[] = {
        {"StationBIHAR", "BIHAR", "", true, "BIHAR REACHED!"},
        {"StationMiddle1PATNA", "BIHAR", "PATNA", true, "PATNA REACHED!"},
        {"StationPATNA", "BIHAR", "PATNA", false,
         "STATION PATNA REACHED  \n RESUME JOURNEY TO PATNA"},
        {"StationDELHI", "BIHAR", "", false, "STATION DELHI REACHED  \n RESUME JOURNEY TO BIHAR"},
        {"StationMiddle2GAYA", "BIHAR", "", false,
         "STATION GAYA REACHED  \n RESUME JOURNEY TO BIHAR"},
        {"Stat", "", "", false, "STATION  REACHED  \n RESUME JOURNEY TO "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.finish);
        SetUp();
        AllstationsContainer::TargetDestinationName = c.target;
        AllstationsContainer::TargetSubStationName = c.sub;
        // Catches errors the handler may log while cutting up a name, above all for the short one.
        LogCapture log;
        Arm(3, c.finish);
        // 501 frames is the exact time a full meter takes, so the banners are checked right when
        // they appear.
        Runtime::RunFrames(501);
        UIcontrols& h = *hud.hud;
        EXPECT_EQ(h._TargetReachedobj->Object().ActiveSelf(), c.reached);
        EXPECT_EQ(h._GotoNextStationobj->Object().ActiveSelf(), !c.reached);
        EXPECT_EQ((c.reached ? h._TargetReachedobj : h._GotoNextStationobj)->GetText(), c.banner);
        EXPECT_EQ(Frozen(), c.reached);
        EXPECT_EQ(h.IsCalling("ShowLevelcomplete"), c.reached);
        EXPECT_EQ(h.IsCalling("ShowTimer"), !c.reached) << "the countdown stops at the target";
        EXPECT_EQ(hud.rig->IsCameraEnable, c.reached);
        EXPECT_FALSE(log.HasError("CheckTrigger")) << log.Dump();
        // Both banners are temporary and must be gone after 2.1 s, whichever of them was shown.
        Runtime::RunSeconds(2.1);
        EXPECT_FALSE(h._TargetReachedobj->Object().ActiveSelf());
        EXPECT_FALSE(h._GotoNextStationobj->Object().ActiveSelf());
    }
}

// A stop must switch on the other main stations, the middle stations and the separate trigger
// object of each middle station. All of them start inactive, so being active at the end can come
// only from the stop.
TEST_F(StopMeterTest, AStopAtAMainStationMakesEveryOtherStationLiveAgain) {
    Ref<AllstationsContainer> all;
    std::vector<Ref<SceneObject>> mains, middles;
    Ref<SceneObject> middleTrigger;
    {
        BuildScope scope;
        auto root = platform::Build("Stations");
        for (const char* n : {"StationBIHAR", "StationDELHI", "StationPATNA"})
            mains.push_back(root.Child(n).Active(false));
        auto middle = root.Child("StationMiddle1GAYA").Active(false);
        middleTrigger = middle.Child("Trigger").Active(false);
        // The trigger is an object of its own below the station, inactive in its own right, so
        // activating the station alone would not bring it back.
        middle.With<CheckStation>([&](CheckStation& s) { s.Colliderobj = middleTrigger; });
        middles.push_back(middle);
        root.With<AllstationsContainer>([&](AllstationsContainer& a) {
            a._AllstationFinishpoints = mains;
            a._Allmiddlestations = middles;
            a.AssignTimervalue = 600;  // the countdown must not run out first
        });
        all = root.Get<AllstationsContainer>();
    }
    AllstationsContainer::TargetDestinationName = "BIHAR";
    AllstationsContainer::TargetSubStationName = "";
    // Arm creates its own StationDELHI, a different object from the one in the list. The listed
    // one still has to stay off, so the two are matched by name and not by identity.
    Arm(3, "StationDELHI");
    Runtime::RunFrames(501);
    EXPECT_TRUE(mains[0]->ActiveSelf());
    EXPECT_FALSE(mains[1]->ActiveSelf()) << "the station just served stays off";
    EXPECT_TRUE(mains[2]->ActiveSelf());
    EXPECT_TRUE(middles[0]->ActiveSelf());
    EXPECT_TRUE(middleTrigger->ActiveSelf());
}

// ---- Finish counting ----

class CountingTest : public CheckTriggerTest {
  protected:
    // Puts three groups into level 1, each with its own finish trigger as a child, and asks for
    // three hits. The single LevelTarget entry belongs to level 1, which is why a higher level
    // number finds no target.
    void SetUp() override {
        CheckTriggerTest::SetUp();
        UIcontrols::LevelNumber = 1;
        Build();
        hud.hud->LevelTarget = {3};
        for (int i = 0; i < 3; ++i) {
            BuildScope scope;
            auto group = platform::Build("Group" + std::to_string(i));
            group.Add<RemoveObject>();
            groups.push_back(group);
        }
        for (int i = 0; i < 3; ++i)
            hits.push_back(
                MakeTrigger("Finish", "FinishTrigger", {0, 0, 300}, 0, &groups[i]->GetTransform()));
    }
    // Group i is the parent of hit i. SetUp appends to both lists, so it is meant to run once per
    // test, unlike in the table tests above.
    std::vector<Ref<SceneObject>> groups;
    std::vector<Ref<BoxCollider>> hits;
};

// A hit switches its trigger off at once but is counted only three seconds later. The first two
// hits also remove their groups; the third freezes the train instead and leaves its group
// standing. Waiting 2.9 s and then 0.15 s shows that the end comes with the delayed count and not
// with the hit.
TEST_F(CountingTest, TheThirdFinishHitCompletesTheLevelThreeSecondsLater) {
    for (int i = 0; i < 2; ++i) {
        Enter(hits[i]);
        EXPECT_FALSE(hits[i]->Object().ActiveSelf());
        Runtime::RunSeconds(3.05);
        EXPECT_FALSE(groups[i]->ActiveSelf()) << "the passed group disappears";
    }
    Enter(hits[2]);
    Runtime::RunSeconds(2.9);
    EXPECT_FALSE(Frozen());
    Runtime::RunSeconds(0.15);
    EXPECT_EQ(hud.hud->CheckTargetCount, 3);
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(groups[2]->ActiveSelf());
}

// The crash comes 1 s after the hit and the check at 3.1 s, just after the count would have been
// due. With no save point in between, the resumed train can reach the trigger again, so the
// trigger has to be active.
TEST_F(CountingTest, ACrashWithinThreeSecondsCancelsTheHitAndPutsItsTriggerBack) {
    Enter(hits[0]);
    Runtime::RunSeconds(1);
    train.trigger->ShowResumepage();
    Runtime::RunSeconds(2.1);
    EXPECT_EQ(hud.hud->CheckTargetCount, 0);
    EXPECT_TRUE(hits[0]->Object().ActiveSelf()) << "the level can still be completed";
    EXPECT_TRUE(groups[0]->ActiveSelf());
}

// A save point taken after the hit puts the resumed train past its trigger: the hit cannot be
// made again, so it is counted once the crash is resumed.
TEST_F(CountingTest, ACrashPastASavePointCountsTheHitAfterTheResume) {
    for (int i = 0; i < 2; ++i) {
        Enter(hits[i]);
        Runtime::RunSeconds(3.05);
    }
    ASSERT_EQ(hud.hud->CheckTargetCount, 2);
    Enter(hits[2]);
    Runtime::RunSeconds(0.5);
    // The default yaw passes the heading test, so this save point is really stored, half a second
    // after the hit and half a second before the crash.
    Enter(MakeTrigger("SavepointTrain1", "Savepoint"));
    Runtime::RunSeconds(0.5);
    train.trigger->ShowResumepage();
    // Well beyond the three second delay, so a count that was merely late would show up here.
    Runtime::RunSeconds(5);
    EXPECT_EQ(hud.hud->CheckTargetCount, 2) << "not counted while crashed";
    EXPECT_FALSE(hits[2]->Object().ActiveSelf()) << "its trigger lies behind the save point";
    CheckTrigger::IsCrashed = false;  // the resume
    Runtime::RunSeconds(3.05);
    EXPECT_EQ(hud.hud->CheckTargetCount, 3) << "the level can still be completed";
}

// Level 7 lies beyond the one entry in LevelTarget. The handler must log the size it found and
// leave the count alone, not read past the end.
TEST_F(CountingTest, ALevelWithoutATargetIsLoggedAndCountsNothing) {
    LogCapture log;
    UIcontrols::LevelNumber = 7;
    Enter(hits[0]);
    Runtime::RunSeconds(3.05);
    EXPECT_TRUE(log.HasError("LevelTarget holds 1")) << log.Dump();
    EXPECT_EQ(hud.hud->CheckTargetCount, 0);
}

// ---- Scenery and the tutorial ----

TEST_F(CheckTriggerTest, AScenerTriggerStreamsItsPieceOnce) {
    // The template path is the folder plus the trigger's name. The template calls its object
    // piece, so the lookup of PC12 below succeeds only if the new object is renamed after the
    // trigger.
    Resources::Register("ThemePieces/PC12", [] {
        auto p = platform::Build("piece");
        p.Add<BoxCollider>();
        return Ref<SceneObject>(p);
    });
    // Scenery streams even for a lone engine, unlike the driving triggers.
    Build(false);
    Ref<BoxCollider> t = MakeTrigger("PC12", "ThemePiece");
    Enter(t);
    EXPECT_TRUE(SceneObject::Find("PC12") &&
                SceneObject::Find("PC12") != Ref<SceneObject>(&t->Object()));
    EXPECT_FALSE(t->Object().ActiveSelf());

    LogCapture log;
    // Without a template nothing is built, and the trigger must stay active rather than be used
    // up.
    Ref<BoxCollider> missing = MakeTrigger("PC99", "ThemePiece");
    Enter(missing);
    EXPECT_TRUE(log.HasError("'PC99' has no template")) << log.Dump();
    EXPECT_TRUE(missing->Object().ActiveSelf());
}

// The second pass through the same kind of trigger finds three stars already stored, and this is
// what stops a second payment.
TEST_F(CheckTriggerTest, TheTutorialEndGivesLevelOneThreeStarsOnceAndOpensLevelTwo) {
    test::TempDir dir;
    ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
    Levelselction::Initializedata();
    Levelselction::Rewardvalue = 250;
    Build();
    // The balance is read after Initializedata has run, so the test does not depend on the
    // starting amount.
    const int cash = Prefs::GetInt(Upgradepage::TotalCash);
    Enter(MakeTrigger("HelpFinishTriggerFinal", "Untagged"));
    EXPECT_EQ(Time::TimeScale(), 1.0f)
        << "no tutorial step taken, so no hold that nothing could end";
    EXPECT_EQ(Levelselction::GetLevelStarstatus(1), 3);
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash), cash + 250);
    EXPECT_EQ(Levelselction::GetLevelStatus(2), 1);
    Enter(MakeTrigger("HelpFinishTriggerFinal", "Untagged"));
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash), cash + 250) << "no second reward";
    // The store has to be closed before the temporary directory goes out of scope and takes the
    // file with it.
    Prefs::Close();
}

// The unlock fails to reach the file as a kill after the stars and coins would stop it: none of
// the three may stay, or the next start would never pay the reward again.
TEST_F(CheckTriggerTest, TheTutorialEndReachesTheFileWholeOrNotAtAll) {
    test::TempDir dir;
    const std::string store = dir.File("prefs.db");
    ASSERT_TRUE(Prefs::Open(store));
    Levelselction::Initializedata();
    Levelselction::Rewardvalue = 250;
    Build();
    const int cash = Prefs::GetInt(Upgradepage::TotalCash);
    // Only the write of the unlock is refused. Stars and coins would be accepted on their own, so
    // their absence later proves that all three share one transaction.
    test::RefuseWrites(store, Upgradepage::Totallevelsunlocked);
    LogCapture log;
    Enter(MakeTrigger("HelpFinishTriggerFinal", "Untagged"));
    EXPECT_TRUE(log.HasError("PREFS: could not save a transaction")) << log.Dump();
    test::AllowWrites(store);
    // Closing and reopening makes the checks read what reached the file, not values still held in
    // memory.
    Prefs::Close();
    ASSERT_TRUE(Prefs::Open(store));
    EXPECT_EQ(Levelselction::GetLevelStarstatus(1), 0);
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash), cash);
    EXPECT_EQ(Levelselction::GetLevelStatus(2), 0);
    Prefs::Close();
}

// The reward is flat: raising from 0, 1 or 2 stars pays 250 each time, and nothing is paid when 3
// are stored. All rows share one store, so the cash grows from row to row and each row compares
// with a fresh reading.
TEST_F(CheckTriggerTest, TheTutorialEndRaisesStoredStarsToThreeAndPaysOnlyForARaise) {
    test::TempDir dir;
    ASSERT_TRUE(Prefs::Open(dir.File("prefs.db")));
    Levelselction::Initializedata();
    Levelselction::Rewardvalue = 250;
    Build();
    struct Case {
        int stored, paid;
    } cases[] = {{0, 250}, {1, 250}, {2, 250}, {3, 0}};
    for (const Case& c : cases) {
        Levelselction::SetLevelStarsStatus(1, c.stored);
        const int cash = Prefs::GetInt(Upgradepage::TotalCash);
        Enter(MakeTrigger("HelpFinishTriggerFinal", "Untagged"));
        EXPECT_EQ(Levelselction::GetLevelStarstatus(1), 3) << "stored " << c.stored;
        EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash) - cash, c.paid) << "stored " << c.stored;
    }
    Prefs::Close();
}

TEST_F(CheckTriggerTest, TheFinishHintStopsTimeAndTheCabTutorialFollowsFourSecondsAfterItResumes) {
    Build(true, true);
    {
        BuildScope scope;
        // The tutorial registers itself through the static Obj here because the common scene does
        // not contain one.
        platform::Build("Tutorial").With<Tutorial>([](Tutorial& t) { Tutorial::Obj = &t; });
    }
    Runtime::Frame();
    Enter(MakeTrigger("HelpFinishTrigger", "Untagged"));
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Ten seconds pass while the time scale is 0, more than twice the delay of four, so a delay
    // that ignored the scale would already have opened the cab tutorial. After the scale returns
    // to 1, 3.9 s and 0.2 s straddle the four seconds.
    Runtime::RunSeconds(10);
    EXPECT_FALSE(hud.hud->Tutorialobj2->ActiveSelf());
    Time::SetTimeScale(1);
    Runtime::RunSeconds(3.9);
    EXPECT_FALSE(hud.hud->Tutorialobj2->ActiveSelf());
    Runtime::RunSeconds(0.2);
    EXPECT_TRUE(hud.hud->Tutorialobj2->ActiveSelf());
}

}  // namespace

namespace {

// The train stands still and never enters the volume at z 60, so only the forward ray can stream
// its piece. Starting from 59 the registry ends at 60 and the repeating check goes on; starting
// from 60 it ends at 61 and the check cancels itself.
TEST_F(CheckTriggerTest, TheLookAheadStopsItselfOnceTheRegistryHolds61Pieces) {
    for (int held : {59, 60}) {
        SCOPED_TRACE(held);
        SetUp();
        Resources::Register("ThemePieces/PC5",
                            [] { return Ref<SceneObject>(platform::Build("piece")); });
        Build(false);
        {
            BuildScope scope;
            auto registry = platform::Build("Registry");
            registry.With<InstantiateThemePieces>(
                [](InstantiateThemePieces& r) { InstantiateThemePieces::Obj = &r; });
            // Empty references are enough as filler, because only the number of entries matters
            // for the limit.
            InstantiateThemePieces::Obj->_AllthemePieces.assign(held, Ref<SceneObject>());
        }
        {
            BuildScope scope;
            auto ahead = platform::Build("PC5").Tag("ThemePiece").Layer(3).At({0, 0, 60});
            ahead.Add<BoxCollider>(BoxColliderDef{.size = {4, 4, 4}, .isTrigger = true});
        }
        train.trigger->CallRepeating("CheckTriggerNow", 0, 0.5f);
        Runtime::RunFrames(3);
        EXPECT_EQ(SceneObject::FindAllWithTag("ThemePiece").size(), 0u)
            << "the trigger streamed once, by the ray";
        EXPECT_EQ(InstantiateThemePieces::Obj->_AllthemePieces.size(),
                  static_cast<size_t>(held + 1));
        // The recorded number is the one in the trigger's name, PC5.
        EXPECT_EQ(InstantiateThemePieces::Obj->_Allthemecount.back(), 5);
        EXPECT_EQ(train.trigger->IsCalling("CheckTriggerNow"), held + 1 < 61);
    }
}

}  // namespace

namespace {

// Plays the whole stop with real physics: the engine enters the volume, which spans z 38 to 42,
// the throttle is cut, and the train must come to rest near enough for the meter to fill. The
// limit of 1000 frames covers the 501 the meter needs plus the time to slow down.
TEST_F(StopMeterTest, ATrainThatBrakesAtTheTargetStationCompletesTheLevel) {
    AllstationsContainer::TargetDestinationName = "BIHAR";
    Build();
    MakeTrigger("StationBIHAR", "FinishStation", {0, 0, 40});
    Drive();
    ASSERT_TRUE(Runtime::RunUntil([] { return bool(CheckTrigger::Finishpointobj); }, 300))
        << "armed on entering";
    Controlsdrag::Dragvalue = 0;
    ASSERT_TRUE(Runtime::RunUntil([&] { return hud.hud->Totalstops == 1; }, 1000));
    EXPECT_LT(Vector3::Distance(EnginePos(), {0, 0, 40}), 20.0f);
    EXPECT_TRUE(hud.hud->_TargetReachedobj->Object().ActiveSelf());
    EXPECT_TRUE(Frozen());
    EXPECT_FALSE(CheckTrigger::IsStationSkipped);
}

}  // namespace
