#pragma once
// Small level scenes for the camera, passenger and scenery tests: a fresh runtime, content's
// Train with the markers the cameras and passengers read (weightless, its Engine disabled, so
// only its creation runs and publishes Engine.Obj), touches fed through the input path, and the
// log captured.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/train/TrainTemplate.h"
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

    // A train at the origin, facing +z, its bodies resting at the origin's height.
    static TrainRig BuildTrain() {
        using platform::Ref, platform::SceneObject, platform::Vector3;
        TrainRig rig;
        rig.root = content::TrainTemplate::Build({.useGravity = false, .centreY = 0});
        rig.engine = rig.root->GetComponent<Engine>();
        Engine& e = *rig.engine;
        e.SetEnabled(false);
        // The cases' numbers are worked out for markers at these places on the engine body.
        auto place = [](Ref<SceneObject>& marker, const Ref<SceneObject>& from, Vector3 at) {
            marker = from;
            marker->GetTransform().SetLocalPosition(at);
        };
        place(rig.campoint, e.Campoint, {0, 4, -12});
        place(rig.campoint2, e.Campoint2, {0, 6, -20});
        place(rig.lookobj, e.Lookobj, {0, 2, 4});
        place(rig.lookobj1, e.Lookobj1, {0, 2, 30});
        place(rig.bodyTarget, e.Body_Target, {0, 1, 0});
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
