#pragma once
// Small level scenes for the camera, passenger and scenery tests: a fresh runtime, a train with
// the markers the cameras and passengers read (its Engine disabled, so only its creation runs
// and publishes Engine.Obj), touches fed through the input path, and the log captured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/Camrotate.h"
#include "level/MouseOrbitImproved.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/present/InputFeed.h"
#include "platform/present/PresentSystems.h"
#include "platform/present/Screen.h"
#include "sim/Controlsdrag.h"
#include "sim/Engine.h"
#include "tests/support/Printers.h"

namespace leveltest {

// The objects of a train the level code looks up through Engine.Obj.
struct TrainRig {
    platform::Ref<platform::SceneObject> root;
    platform::Ref<Engine> engine;
    platform::Ref<platform::SceneObject> campoint, campoint2, lookobj, lookobj1, bodyTarget;
};

class TrainSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Runtime::Reset();
        platform::Resources::Clear();
        platform::Runtime::SetFrameTime(1.0 / 60);
        platform::PresentSystems::Ensure();
        platform::Screen::SetSize(1280, 720);
        platform::Log::SetEcho(false);
    }
    void TearDown() override {
        platform::Time::SetTimeScale(1);
        platform::Runtime::Reset();
    }

    // A train at the origin, facing +z; markers as a chase camera expects them.
    static TrainRig BuildTrain() {
        TrainRig rig;
        auto train = platform::Build("Train");
        rig.campoint = train.Child("Campoint").At({0, 4, -12});
        rig.campoint2 = train.Child("Campoint2").At({0, 6, -20});
        rig.lookobj = train.Child("Lookobj").At({0, 2, 4});
        rig.lookobj1 = train.Child("Lookobj1").At({0, 2, 30});
        rig.bodyTarget = train.Child("Body_Target").At({0, 1, 0});
        train.With<Engine>([&](Engine& e) {
            e.SetEnabled(false);
            e.Campoint = rig.campoint;
            e.Campoint2 = rig.campoint2;
            e.Lookobj = rig.lookobj;
            e.Lookobj1 = rig.lookobj1;
            e.Body_Target = rig.bodyTarget;
        });
        rig.root = train.Object();
        rig.engine = train.Get<Engine>();
        return rig;
    }

    static void Touch(int finger, platform::TouchPhase phase, platform::Vector2 at) {
        platform::InputFeed::Touch(finger, phase, at);
    }
    // One finger down at `from`, moved by `by` over `steps` frames, then lifted.
    static void Swipe(platform::Vector2 from, platform::Vector2 by, int steps = 4) {
        Touch(0, platform::TouchPhase::Began, from);
        platform::Runtime::Frame();
        for (int i = 1; i <= steps; ++i) {
            Touch(0, platform::TouchPhase::Moved, from + by * (static_cast<float>(i) / steps));
            platform::Runtime::Frame();
        }
        Touch(0, platform::TouchPhase::Ended, from + by);
        platform::Runtime::Frame();
    }

    platform::LogCapture log;
};

}  // namespace leveltest
