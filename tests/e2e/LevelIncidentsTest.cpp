// What goes wrong on the way, played through the HUD: a crash into an obstacle on the branch the
// route leaves aside, a station run past, the countdown running out coupled and uncoupled. The
// resume page is left by its watch-video button: the library plays a rewarded video on the
// simulated video-ads network and resumes the level once the player has watched it.
#include <cstdio>

#include "content/ContentData.h"
#include "frontend/Levelselction.h"
#include "level/Camfollow.h"
#include "level/Resumepage.h"
#include "platform/core/Log.h"
#include "platform/present/InputFeed.h"
#include "platform/present/Text.h"
#include "platform/services/Settings.h"
#include "promo/QuorvelSdk.h"
#include "sim/AllstationsContainer.h"
#include "sim/CheckTrigger.h"
#include "sim/Controlsdrag.h"
#include "tests/e2e/Autopilot.h"
#include "tests/e2e/HandSelection.h"
#include "tests/support/Printers.h"

using namespace e2e;

namespace {

// Each test runs between PlayDriver::Begin and End and must call Play before the other helpers,
// because these read Engine::Obj, UIcontrols::Obj or the pages of a loaded level without checking
// them.
class LevelIncidentsTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayDriver::Begin(); }
    void TearDown() override { PlayDriver::End(); }

    void Play(int n) {
        SelectByHand(n);
        play.Load(content::ContentData::Levels().snm.LevelName, n);
        ASSERT_TRUE(Engine::Obj && UIcontrols::Obj);
    }
    // Levels count from 1 and the table from 0, so level 3 reads routes[2]. The reference points
    // into the content tables, so nothing is copied.
    static const content::PlannedRoute& Route(int n) {
        return content::ContentData::Levels().routes[n - 1];
    }
    static std::string Title() { return UIcontrols::Obj->_Resumepagetitletext->GetText(); }
    static bool PageUp() { return UIcontrols::Obj->Resumepage->ActiveSelf(); }
    // The player taps the resume page's button and the video plays to its end (or is skipped,
    // as the setting ads.sim.playerAction says); true when the page has gone.
    bool WatchVideo() {
        // EXPECT rather than ASSERT throughout, since a fatal assertion may only stand in a
        // function that returns void and this one returns bool.
        EXPECT_TRUE(play.Until([] { return QuorvelSdk::IsReady(); }, 5)) << "no video ready";
        play.TapUi("Watchvideobtn");
        EXPECT_TRUE(QuorvelSdk::isShowing()) << "the button starts the video";
        play.Until([] { return !QuorvelSdk::isShowing(); }, 10);
        // The page is looked at two frames after the video has gone, so the result tells what the
        // game made of the video's end.
        play.Frames(2);
        return !PageUp();
    }

    // Reverses onto the coaches at full throttle and waits out the boarding.
    void Couple() {
        play.Seconds(0.5f);
        play.Throttle(Autopilot::Full);
        // Two waits in order: first the engine attaches, then the Verticalset controls become
        // active, which is taken as the end of the boarding.
        ASSERT_TRUE(play.Until([] { return Engine::Obj->isEngineattached; }, 30));
        ASSERT_TRUE(play.Until([] { return UIcontrols::Obj->Verticalset->ActiveSelf(); }, 8));
    }
    // Full throttle through the first station of level 2, which misses it.
    void RunPastTheFirstStation() {
        Couple();
        play.Throttle(Autopilot::Full);
        ASSERT_TRUE(play.Until(PageUp, 60)) << "the station is missed";
        // Crashes, missed stations and a run-out countdown all open the same page, so the title is
        // what tells them apart.
        ASSERT_EQ(Title(), "STATION MISSED!");
    }
    // A null reference counts as not shown.
    static bool Shown(const Ref<SceneObject>& o) { return o && o->ActiveInHierarchy(); }
    // True as soon as one of the five controls shows. Expecting false therefore demands that all
    // five are hidden, while expecting true is met by a single one.
    static bool DrivingHudShown() {
        UIcontrols& u = *UIcontrols::Obj;
        return Shown(u.Verticalset) || Shown(u.Horizontalset) || Shown(u.Mapbutton) ||
               (u.Pausebtn && u.Pausebtn->Object().ActiveInHierarchy()) ||
               (u.TimerText && u.TimerText->Object().ActiveInHierarchy());
    }

    PlayDriver play;
};

}  // namespace

TEST_F(LevelIncidentsTest, ACrashIntoAnObstacleResumesFromTheSavePointAndTheLevelStillCompletes) {
    int n = 31;
    // Finds the first level from 31 to 60 that has both an obstacle and a junction, as the wrong
    // turn needs a junction to be taken at. The bound is tested first: with no match n reaches 61,
    // the loop ends before levels[60] is read, and the assertion below fails.
    while (n <= 60 &&
           (!content::ContentData::Levels().levels[n - 1].obstacle || Route(n).junctions.empty()))
        ++n;
    ASSERT_LE(n, 60) << "no obstacle level with a junction";
    Play(n);
    Autopilot pilot(play, Route(n));
    AutopilotResult crash = pilot.WrongWayAt(0).Run(600);
    // For the autopilot an opened resume page is a failed run, so this failure text is the wanted
    // outcome here and must match its wording exactly.
    ASSERT_EQ(crash.failure, "the resume page opened") << "level " << n;
    EXPECT_EQ(Title(), "CRASHED!");
    EXPECT_TRUE(CheckTrigger::IsCrashed);
    ASSERT_TRUE(WatchVideo());
    EXPECT_FALSE(CheckTrigger::IsCrashed);
    AutopilotResult r = pilot.Resume(900);
    std::printf("[ crash ] level %d: crashed, resumed from the save point, %s after %.0f s\n", n,
                r.completed ? "completed" : r.failure.c_str(), r.gameSeconds);
    EXPECT_TRUE(r.completed) << r.failure;
    EXPECT_GE(Levelselction::GetLevelStarstatus(n), 1);
}

TEST_F(LevelIncidentsTest, AStationRunPastIsMissedAndStoppedAtOnTheSecondTry) {
    Play(3);
    Autopilot pilot(play, Route(3));
    AutopilotResult missed = pilot.MissStop(1).Run(400);
    ASSERT_EQ(missed.failure, "the resume page opened");
    EXPECT_EQ(Title(), "STATION MISSED!");
    EXPECT_TRUE(CheckTrigger::IsStationSkipped);
    // Held as a value, so it keeps the place of the miss while the engine is moved.
    const Vector3 pastIt = Engine::Obj->_Enginebodies[0]->GetTransform().Position();
    Settings::Set("ads.sim.playerAction", "skip");
    EXPECT_FALSE(WatchVideo()) << "a skipped video leaves the page up for another try";
    EXPECT_TRUE(CheckTrigger::IsStationSkipped);
    // The setting holds until it is changed, so the skip has to be undone before the second try.
    Settings::Set("ads.sim.playerAction", "watch");
    ASSERT_TRUE(WatchVideo());
    EXPECT_GT(Vector3::Distance(Engine::Obj->_Enginebodies[0]->GetTransform().Position(), pastIt),
              100)
        << "the train goes back to its last save point";
    EXPECT_FALSE(CheckTrigger::IsStationSkipped);
    AutopilotResult r = pilot.Resume(600);
    EXPECT_TRUE(r.completed) << r.failure;
    // The size is cast to int before the subtraction to keep the arithmetic signed. A route of
    // four stops asks for at least three.
    EXPECT_GE(r.stops, static_cast<int>(Route(3).stops.size()) - 1)
        << "the missed station and the rest";
}

TEST_F(LevelIncidentsTest, TimeUpCoupledOpensTheResumePageWithTwoMinutesMore) {
    Play(2);
    play.Seconds(0.5f);
    play.Throttle(Autopilot::Full);
    ASSERT_TRUE(play.Until([] { return Engine::Obj->isEngineattached; }, 30));
    // Part of the countdown has gone by the time the engine is coupled, so the time spent is added
    // back. With 170 left and 10 spent, allowed is 180 and the wait below gives up after 185.
    const int allowed = UIcontrols::Obj->Targetseconds + UIcontrols::Obj->TotaltimeSpendonLevel;
    ASSERT_TRUE(play.Until([] { return UIcontrols::Obj->Resumepage->ActiveSelf(); },
                           static_cast<float>(allowed) + 5));
    EXPECT_EQ(Title(), "TIME UP!");
    EXPECT_TRUE(UIcontrols::Obj->IsTimerstopped);
    ASSERT_TRUE(WatchVideo());
    play.Seconds(1.5f);
    EXPECT_FALSE(UIcontrols::Obj->IsTimerstopped);
    // The countdown restarts at 120. After 1.5 seconds one or two ticks have gone, leaving 119 or
    // 118, and 117 allows for one more.
    EXPECT_GE(UIcontrols::Obj->Targetseconds, 117);
    EXPECT_LE(UIcontrols::Obj->Targetseconds, 119);
    EXPECT_FALSE(Engine::Obj->_Enginebodies[0]->IsKinematic()) << "the train may drive again";
}

TEST_F(LevelIncidentsTest, TimeUpBeforeCouplingFailsTheLevelAndStoresNothing) {
    // The throttle is never touched, so the engine stays uncoupled and the countdown leads to the
    // fail panel instead of the resume page.
    Play(2);
    const int allowed = UIcontrols::Obj->Targetseconds;
    ASSERT_TRUE(play.Until([] { return UIcontrols::Obj->Levelfail->ActiveSelf(); },
                           static_cast<float>(allowed) + 5));
    EXPECT_EQ(Levelselction::GetLevelStarstatus(2), 0);
    // Level 3 still being locked shows that the failed run did not open the next level.
    EXPECT_EQ(Levelselction::GetLevelStatus(3), 0);
}

TEST_F(LevelIncidentsTest, WithoutAVideoTheResumePageLeadsToTheFailPanel) {
    Settings::Set("ads.sim.videoFill", false);
    Settings::Set("ads.sim.fill", false);
    Play(2);
    RunPastTheFirstStation();
    play.Seconds(2);
    // WatchVideo cannot be used here, because it expects a video to be ready and to start.
    play.TapUi("Watchvideobtn");
    play.Seconds(5);
    ASSERT_TRUE(PageUp()) << "no video, so the page stays";
    play.TapUi("Resumehomebtn");
    EXPECT_FALSE(PageUp());
    EXPECT_TRUE(UIcontrols::Obj->Levelfail->ActiveSelf()) << "the fail panel: retry or home";
}

TEST_F(LevelIncidentsTest, AMapOpenAtAStopClosesAndTheThrottleWorksAfterTheResume) {
    Play(2);
    Couple();
    play.Throttle(Autopilot::Full);
    play.TapHud("Showmap");
    // Without this check the later one, that the map is closed, would also pass if the map had
    // never opened.
    ASSERT_TRUE(UIcontrols::Obj->Mapcamera->IsEnabled());
    ASSERT_TRUE(play.Until(PageUp, 60)) << "the station is missed";
    EXPECT_FALSE(UIcontrols::Obj->Mapcamera->IsEnabled()) << "the map does not cover the page";
    ASSERT_TRUE(WatchVideo());
    play.Seconds(2.5f);
    play.Throttle(Autopilot::Full);
    EXPECT_NEAR(Controlsdrag::Dragvalue, 2, 0.01f) << "the throttle takes the drag";
}

TEST_F(LevelIncidentsTest, ATimeUpDuringTheBoardingKeepsTheDrivingHudOffThePage) {
    Play(2);
    play.Seconds(0.5f);
    play.Throttle(Autopilot::Full);
    // Couple is not used, as it would wait until the boarding is over, and the countdown has to
    // end during it.
    ASSERT_TRUE(play.Until([] { return Engine::Obj->isEngineattached; }, 30));
    UIcontrols::Obj->Targetseconds = 2;  // the countdown runs out in the middle of the boarding
    ASSERT_TRUE(play.Until(PageUp, 4));
    EXPECT_EQ(Title(), "TIME UP!");
    // The page stays up while the boarding finishes, since that is when the driving controls could
    // come back over it.
    play.Seconds(5);
    EXPECT_FALSE(UIcontrols::Obj->IsPassengersGettingIntoTrain) << "the boarding has ended";
    EXPECT_FALSE(DrivingHudShown()) << "no driving control over the page";
    ASSERT_TRUE(WatchVideo());
    EXPECT_TRUE(DrivingHudShown());
    play.Seconds(0.5f);
    play.Throttle(Autopilot::Full);
    play.Seconds(5);
    EXPECT_GT(Engine::Obj->_Enginebodies[0]->Velocity().Magnitude(), 5) << "the train drives on";
}

TEST_F(LevelIncidentsTest, DebugKeysOffLeaveTheTrainChoiceAndTheViewAlone) {
    // The pass with the keys on proves that the presses reach the game. Without it, the unchanged
    // values of the second pass would prove nothing.
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "debug keys on" : "debug keys off");
        Settings::Set("debug_keys", on);
        Play(2);
        // Both starting values are taken after Play, so the comparisons see only what happens from
        // the key presses on.
        UIcontrols::Engineselected = 2;
        const int view = UIcontrols::Obj->_Camfollow->Camview;
        InputFeed::PressKey(Key::Space);
        play.Frames(3);
        InputFeed::ReleaseKey(Key::Space);
        InputFeed::PressKey(Key::LeftControl);
        play.Frames(1);
        InputFeed::ReleaseKey(Key::LeftControl);
        play.Frames(1);
        // Comparing with the flag covers both passes: the train must differ from 2 when the keys
        // are on and still be 2 when they are off.
        EXPECT_EQ(UIcontrols::Engineselected != 2, on)
            << "got train " << UIcontrols::Engineselected;
        EXPECT_EQ(UIcontrols::Obj->_Camfollow->Camview != view, on);
    }
}
