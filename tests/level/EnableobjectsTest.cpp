/*
 * Checks behaviours that show or hide objects, by stepping time and reading ActiveSelf. Timed
 * cases sample shortly before and after a switch is due, so the run calls add up and their order
 * matters. Where a behaviour needs references when it is created, they are set inside a
 * BuildScope.
 */
#include <gtest/gtest.h>

#include "level/Disableit.h"
#include "level/Enablenow.h"
#include "level/Enableobjects.h"
#include "level/HideSelf.h"
#include "tests/level/TrainSceneFixture.h"

using namespace platform;
using leveltest::TrainSceneTest;

namespace {
using ShowHideTest = TrainSceneTest;
}  // namespace

TEST_F(ShowHideTest, EnablenowMakesItsTargetFollowItsObject) {
    Ref<SceneObject> target, follower;
    {
        BuildScope scope;
        target = Build("Sign").Active(false);
        follower = Build("Trigger").With<Enablenow>([&](Enablenow& e) { e.Enableobj = target; });
    }
    // No frame has run since the scope closed, so the follower's own enabling must have switched
    // the target on.
    EXPECT_TRUE(target->ActiveSelf());
    follower->SetActive(false);
    EXPECT_FALSE(target->ActiveSelf());
    follower->SetActive(true);
    EXPECT_TRUE(target->ActiveSelf());

    Build("Lonely").Add<Enablenow>();
    EXPECT_TRUE(log.HasError("Enablenow on 'Lonely': Enableobj is not set")) << log.Dump();
}

TEST_F(ShowHideTest, EnableobjectsSwitchesItsListOnceAndAnotherEnablingAddsNothing) {
    std::vector<Ref<SceneObject>> lamps;
    for (int i = 0; i < 3; ++i) lamps.push_back(Build("Lamp").Active(false).Object());
    Ref<SceneObject> chain;
    {
        BuildScope scope;
        chain = Build("Lamps").With<Enableobjects>([&](Enableobjects& e) {
            e.Allobjs = lamps;
            e.Starttimedelay = 0.5f;
            e.Timedelay = 0.25f;
        });
    }
    auto on = [&] {
        return std::count_if(lamps.begin(), lamps.end(), [](auto& l) { return l->ActiveSelf(); });
    };
    // Lamps are due at 0.5, 0.75 and 1.0 s, so the samples at 0.48, 0.53, 0.78 and 1.28 s see
    // none, one, two and three.
    Runtime::RunSeconds(0.48);
    EXPECT_EQ(on(), 0);
    Runtime::RunSeconds(0.05);  // 0.53
    EXPECT_EQ(on(), 1);
    Runtime::RunSeconds(0.25);  // 0.78
    EXPECT_EQ(on(), 2);
    Runtime::RunSeconds(0.5);
    EXPECT_EQ(on(), 3);

    // Hiding the lamps by hand means a lamp found on later could only come from the second
    // enabling. Two seconds is longer than the one second a full pass takes.
    for (auto& l : lamps) l->SetActive(false);
    chain->SetActive(false);
    chain->SetActive(true);
    Runtime::RunSeconds(2);
    EXPECT_EQ(on(), 0) << "the position is never reset";
}

TEST_F(ShowHideTest, DisableitHidesTwoSecondsAfterTheLatestShowing) {
    auto popup = Build("Hint").Add<Disableit>();  // the default: 2 seconds
    Runtime::RunSeconds(1.5);
    popup.Object()->SetActive(false);
    popup.Object()->SetActive(true);  // shown again 1.5 s after the first showing
    // The second showing moves the hiding from 2.0 to 3.5 s; this samples at 3.4 s and the next
    // run at 3.6 s.
    Runtime::RunSeconds(1.9);
    EXPECT_TRUE(popup.Object()->ActiveSelf()) << "the first countdown was cancelled";
    Runtime::RunSeconds(0.2);
    EXPECT_FALSE(popup.Object()->ActiveSelf());
}

TEST_F(ShowHideTest, HideSelfHidesItsObjectAtStart) {
    auto marker = Build("Marker").Add<HideSelf>();
    EXPECT_TRUE(marker.Object()->ActiveSelf());
    Runtime::Frame();
    EXPECT_FALSE(marker.Object()->ActiveSelf());
}
