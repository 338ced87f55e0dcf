/*
 * Checks the way back from a failed run on the full HUD scene. A crash, a missed station or a
 * spent timer opens the resume page, and Resumenow must then restore driving. Most cases build the
 * level, bring about one cause, wait in game time, resume and run a frame before reading the
 * state. ExpectDrivingAgain holds the checks shared by the three causes. The crash and station
 * flags are statics of CheckTrigger, so they do not belong to any one level's objects.
 */
#include <gtest/gtest.h>

#include "level/Camfollow.h"
#include "level/Resumepage.h"
#include "level/UIcontrols.h"
#include "platform/physics/BoxCollider.h"
#include "sim/CheckStation.h"
#include "sim/CheckTrigger.h"
#include "tests/level/HudScene.h"

using namespace platform;
using hudtest::HudTest;

namespace {

class ResumepageTest : public HudTest {
  protected:
    // The driving state the resume must bring back.
    void ExpectDrivingAgain() {
        EXPECT_FALSE(On(resumeObject));
        // The canvas and the raycaster must both be off; either one left on fails the check.
        EXPECT_FALSE(page->_Thiscanvas->IsEnabled() || page->_Thisgraphicraycaster->IsEnabled());
        EXPECT_FALSE(hud->IsShowOnce);
        EXPECT_FALSE(CheckTrigger::IsCrashed);
        EXPECT_TRUE(hud->IsCalling("ShowTimer"));
        EXPECT_TRUE(On(hud->Verticalset) && On(hud->Horizontalset) && On(hud->Pausebtn) &&
                    On(hud->TimerText));
        EXPECT_FALSE(rig->IsCameraEnable) << "the camera follows the train again";
    }
};

}  // namespace

TEST_F(ResumepageTest, ACrashOpensThePageAndTheResumeTakesTheTrainBackToItsSavePoint) {
    BuildLevel();
    // The save point is taken before the push, while the train still stands at z 0, which is where
    // the resume has to return it.
    engine->Checksavepoint();
    Build("Rock").Tag("Obstacle").At({0, 0.5f, 4}).Add<BoxCollider>();
    body0->SetVelocity({0, 0, 12});
    // At 12 units a second the 4 units to the rock take at most about 0.33 s. The page is then due
    // by about 3.33 s, between the checks at 1 and 3.5 s.
    RunGameSeconds(1);
    ASSERT_TRUE(CheckTrigger::IsCrashed) << log.Dump();
    EXPECT_FALSE(On(resumeObject)) << "the page waits 3 s after the crash";
    RunGameSeconds(2.5);
    ASSERT_TRUE(On(resumeObject));
    EXPECT_EQ(hud->_Resumepagetitletext->GetText(), "CRASHED!");
    EXPECT_FALSE(hud->IsCalling("ShowTimer"));

    page->Resumenow();
    Runtime::Frame();
    ExpectDrivingAgain();
    EXPECT_NEAR(body0->GetTransform().Position().z, 0, 1e-3) << "back at the save point";
}

TEST_F(ResumepageTest, AMissedStationComesBackWithItsFinishTriggerAfterTheResume) {
    BuildLevel();
    engine->isEngineattached = true;
    body0->GetTransform().SetPosition({0, 0.5f, -20});
    Runtime::Frame();
    // Saving at z -20, away from both the station and the starting place, lets the last check tell
    // a return to the save point from any other reset.
    engine->Checksavepoint();
    auto station = Build("StationGroup");
    auto finish = station.Child("StationGOAL").Tag("FinishStation").At({0, 0.5f, 0});
    finish.Add<BoxCollider>(BoxColliderDef{.size = {4, 4, 4}, .isTrigger = true});
    station.With<CheckStation>([&](CheckStation& c) { c.Colliderobj = finish; });
    body0->GetTransform().SetPosition({0, 0.5f, 0});
    // The body was moved straight into the trigger box, and these frames give physics time to
    // report the overlap.
    Runtime::RunFrames(3);
    ASSERT_TRUE(CheckTrigger::Finishpointobj == finish.Object()) << log.Dump();
    EXPECT_TRUE(On(hud->_Fillamount));

    // The box reaches 2 units either side of z 0, so at 45 the train has clearly left it without
    // finishing.
    body0->GetTransform().SetPosition({0, 0.5f, 45});
    RunGameSeconds(1.5);
    ASSERT_TRUE(On(resumeObject));
    EXPECT_EQ(hud->_Resumepagetitletext->GetText(), "STATION MISSED!");
    EXPECT_FALSE(finish.Object()->ActiveSelf());

    page->Resumenow();
    Runtime::Frame();
    ExpectDrivingAgain();
    EXPECT_FALSE(CheckTrigger::IsStationSkipped);
    EXPECT_FALSE(CheckTrigger::Finishpointobj);
    EXPECT_TRUE(finish.Object()->ActiveSelf()) << "the missed station can be tried again";
    EXPECT_NEAR(body0->GetTransform().Position().z, -20, 1e-3) << "back at the save point";
}

// Literally the page left the view number at 2: the camera hung unparented where nothing moves it.
TEST_F(ResumepageTest, ATimeUpInTheCabGivesAFreshTwoMinutesInTheOrbitView) {
    BuildLevel({.levelSeconds = 300});
    engine->isEngineattached = true;
    Tap("Camview");
    ASSERT_EQ(rig->Camview, 2);
    RunGameSeconds(300);
    ASSERT_TRUE(On(resumeObject));
    EXPECT_EQ(hud->_Resumepagetitletext->GetText(), "TIME UP!");
    EXPECT_EQ(rig->Camview, 1);
    EXPECT_FALSE(On(interior));

    page->Resumenow();
    Runtime::Frame();
    ExpectDrivingAgain();
    EXPECT_EQ(TimerShown(), "01:59") << "the first tick comes at once";
    EXPECT_FALSE(hud->IsTimerstopped);
    EXPECT_FALSE(body0->IsKinematic() || body1->IsKinematic() || engine->IsEngingIdle);

    // With the tick that came at once, nine more seconds make ten ticks: 120 falls to 110, and the
    // time spent grows from 300 to 310. The time before the resume is therefore kept in the total.
    RunGameSeconds(9);
    hud->ShowLevelcomplete();
    EXPECT_EQ(hud->TotaltimeSpendonLevel, 310);
    EXPECT_EQ(hud->Targetseconds, 110);
    EXPECT_EQ(hud->Starscollected, 1);
}

TEST_F(ResumepageTest, AResumeDeliveredTwiceRunsOneCountdown) {
    BuildLevel({.levelSeconds = 5});
    engine->isEngineattached = true;
    RunGameSeconds(6);
    ASSERT_TRUE(On(resumeObject));
    page->Resumenow();
    page->Resumenow();
    Runtime::Frame();
    // The second call must not start a countdown beside the first. Two running together would take
    // 20 in the next ten seconds and leave 99 instead of 109.
    ASSERT_EQ(hud->Targetseconds, 119);
    RunGameSeconds(10);
    EXPECT_EQ(hud->Targetseconds, 109) << "one tick a second";
}

TEST_F(ResumepageTest, ACrashWhileThePageIsUpDoesNotOpenItAgain) {
    BuildLevel();
    hud->Showsresumepagenow();
    // The crash flag is cleared and the body set free by hand, so that a second crash can happen
    // behind the open page.
    CheckTrigger::IsCrashed = false;
    Build("Rock").Tag("Obstacle").At({0, 0.5f, 4}).Add<BoxCollider>();
    body0->SetKinematic(false);
    engine->IsEngingIdle = false;
    body0->SetVelocity({0, 0, 12});
    // Four seconds cover the run to the rock and the 3 s wait after a crash, so a second opening
    // would have been logged by now.
    RunGameSeconds(4);
    int lines = 0;
    for (auto& e : log.Entries()) lines += e.text == "Exists in resumepage...";
    EXPECT_EQ(lines, 1);
}

TEST_F(ResumepageTest, AResumeAfterTheLevelHasGoneDoesNothing) {
    BuildLevel();
    hud->Showsresumepagenow();
    // The flag serves as a witness: a resume that did its work would clear it, so finding it still
    // set shows that nothing was done.
    CheckTrigger::IsCrashed = true;
    Scenes::Load("Menupage");
    Runtime::Frame();
    ASSERT_FALSE(UIcontrols::Obj);
    // Cleared so that the error count covers just the late page and its resume.
    log.Clear();
    auto late = Build("LatePage");
    late.Add<Resumepage>();
    late.Get<Resumepage>()->Resumenow();
    EXPECT_TRUE(CheckTrigger::IsCrashed);
    EXPECT_TRUE(late.Object()->ActiveSelf());
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}
