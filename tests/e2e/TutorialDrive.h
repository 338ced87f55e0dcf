#pragma once
// The tutorial level played from its first swipe to its stop at BIHAR, by touches and cab-lever
// drags only, each step of both tutorials checked as it is reached: for the tutorial's own test
// and for the play-throughs that pass through it.
#include <gtest/gtest.h>

#include "frontend/Levelselction.h"
#include "level/Tutorial.h"
#include "level/TutorialControls3d.h"
#include "level/UIcontrols.h"
#include "platform/core/Time.h"
#include "sim/Engine.h"
#include "tests/e2e/PlayDriver.h"

namespace e2e {

inline int TutorialStep() {
    return Tutorial::Obj ? Tutorial::Obj->Count : -1;
}
inline int CabTutorialStep() {
    return TutorialControls3d::Obj ? TutorialControls3d::Obj->Count : -1;
}

// From the level scene just loaded to its level-complete panel; a fatal failure when a step is
// not reached (the caller checks HasFatalFailure()).
inline void DriveTheTutorial(PlayDriver& play) {
    ASSERT_TRUE(Tutorial::Obj && Engine::Obj && UIcontrols::Obj);
    play.Seconds(2.5f);  // the swipe prompt comes after 2 s
    play.Drag({400, 400}, {600, 420});
    EXPECT_EQ(TutorialStep(), 1) << "a swipe turns the camera";
    play.TapHud("Reverse");
    EXPECT_EQ(TutorialStep(), 2);
    EXPECT_TRUE(Engine::Isreverse);
    play.Throttle(-2.12f);
    EXPECT_EQ(TutorialStep(), 3);
    ASSERT_TRUE(play.Until([] { return Engine::Obj->isEngineattached; }, 20))
        << "the engine never reached its coaches";
    EXPECT_EQ(TutorialStep(), 4);
    ASSERT_TRUE(play.Until([] { return Tutorial::Obj->Forwardnowtext->Object().ActiveSelf(); }, 8));
    play.TapHud("Reverse");
    EXPECT_EQ(TutorialStep(), 5);
    play.Seconds(0.5f);
    play.Throttle(-2.12f);
    EXPECT_EQ(TutorialStep(), 6);
    ASSERT_TRUE(play.Until([] { return Tutorial::Obj->Turntext->Object().ActiveSelf(); }, 40))
        << "HelpTurnTrigger";
    play.Slide(1.6f);
    EXPECT_EQ(TutorialStep(), 7) << "the slide switches the junction and lets the train go";
    ASSERT_TRUE(play.Until([] { return Time::TimeScale() == 0; }, 40))
        << "HelpFinishTrigger holds the game";
    play.Throttle(-4.5f);
    EXPECT_EQ(TutorialStep(), 8);
    EXPECT_EQ(Time::TimeScale(), 1);
    EXPECT_NEAR(Engine::Obj->_Enginebodies[0]->GetTransform().Position().x, -4000 + 7.7f, 0.6f)
        << "the train took the junction to the right";
    ASSERT_TRUE(play.Until(
        [] { return CabTutorialStep() == 0 && UIcontrols::Obj->Camerabtn->IsEnabled(); }, 10));
    play.TapHud("Camview");
    EXPECT_EQ(CabTutorialStep(), 1) << "entering the cab";
    play.Seconds(0.2f);
    play.Lever("Gear", {0, 300});
    EXPECT_EQ(CabTutorialStep(), 2) << "the gear lever pushed forward";
    play.Lever("Verticaldrag", {0, 300});
    EXPECT_EQ(CabTutorialStep(), 3) << "the throttle lever pushed up";
    ASSERT_TRUE(play.Until([] { return CabTutorialStep() == 4; }, 40)) << "HelpTurnTrigger2";
    play.Lever("RightorLeft", {-250, 0});
    EXPECT_EQ(CabTutorialStep(), 5) << "the track lever turned left";
    ASSERT_TRUE(play.Until([] { return CabTutorialStep() == 6; }, 40)) << "HelpFinishTriggerFinal";
    EXPECT_EQ(Levelselction::GetLevelStarstatus(1), 3);
    EXPECT_EQ(Levelselction::GetLevelStatus(2), 1) << "level 2 opens at the final trigger";
    play.Lever("Verticaldrag", {0, -300});
    EXPECT_EQ(CabTutorialStep(), 7);
    ASSERT_TRUE(play.Until([] { return UIcontrols::Obj->Levelcomplete->ActiveSelf(); }, 30))
        << "the train should stop at BIHAR and complete the level";
}

}  // namespace e2e
