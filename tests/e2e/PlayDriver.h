#pragma once
// Plays a level scene as a player would: taps and drags fed as touches through the input path,
// aimed at the HUD's and the cab's objects through their cameras, one physics step per frame.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "content/Content.h"
#include "content/ContentData.h"
#include "level/UIcontrols.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Physics.h"
#include "platform/present/Camera.h"
#include "platform/present/InputFeed.h"
#include "platform/present/UIRect.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "sim/Engine.h"
#include "tests/support/Printers.h"

namespace e2e {

using namespace platform;

class PlayDriver {
  public:
    static constexpr float Frame = Physics::FixedStep;

    // A fresh process state with the content and its default settings, as the game starts;
    // the save store lives in memory.
    static void Begin() {
        Runtime::Reset();
        Runtime::SetFrameTime(Frame);
        Prefs::Close();
        Settings::Reset();
        ASSERT_TRUE(Settings::LoadDefaults(content::ContentData::Folder() + "/settings.json"));
        content::RegisterAll();
    }
    static void End() {
        Runtime::Reset();
        Prefs::Close();
        Settings::Reset();
    }

    void Load(const std::string& scene, int level) {
        UIcontrols::LevelNumber = level;
        Scenes::Load(scene);
        Frames(2);
    }
    static void Frames(int n) { Runtime::RunFrames(n); }
    void Seconds(float s) { Frames(static_cast<int>(s / Frame + 0.5f)); }
    // Runs until the condition holds; false after `seconds` of frames without it.
    bool Until(const std::function<bool()>& done, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / Frame); ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }

    // The screen point showing an object's centre through a camera.
    static Vector2 On(const SceneObject& o, const Camera& cam) {
        Vector3 p = cam.WorldToScreenPoint(o.GetTransform().Position());
        return {p.x, p.y};
    }
    static Vector2 OnHud(const std::string& name) {
        Ref<SceneObject> o = SceneObject::Find(name);
        EXPECT_TRUE(o) << "no active HUD object named " << name;
        return o ? On(*o, *UIcontrols::Obj->Cam) : Vector2{};
    }

    void Tap(Vector2 at) {
        InputFeed::Touch(0, TouchPhase::Began, at);
        Frames(1);
        InputFeed::Touch(0, TouchPhase::Ended, at);
        Frames(1);
    }
    void TapHud(const std::string& name) { Tap(OnHud(name)); }
    // A screen-UI control (a button on a canvas) tapped at its centre.
    void TapUi(const std::string& name) {
        Ref<SceneObject> o = SceneObject::Find(name);
        ASSERT_TRUE(o) << "no active UI object named " << name;
        Ref<UIRect> rect = o->GetComponent<UIRect>();
        ASSERT_TRUE(rect) << name << " has no rect";
        auto corners = rect->ScreenCorners();
        ASSERT_TRUE(corners) << name << " is not on a live canvas";
        Tap(((*corners)[0] + (*corners)[2]) * 0.5f);
    }

    // A finger put down at `from` and moved in steps to `to`; lifted unless `hold`.
    void Drag(Vector2 from, Vector2 to, int steps = 12, bool hold = false, int finger = 0) {
        InputFeed::Touch(finger, TouchPhase::Began, from);
        Frames(1);
        for (int i = 0; i <= steps; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            InputFeed::Touch(finger, TouchPhase::Moved, from + (to - from) * t);
            Frames(1);
        }
        if (hold) return;
        InputFeed::Touch(finger, TouchPhase::Ended, to);
        Frames(1);
    }
    // The HUD's throttle knob moved to a height in HUD world units (−4.12 home, −2.12 full).
    void Throttle(float height, int steps = 12) {
        Vector2 knob = OnHud("Verticalbutton");
        Ref<SceneObject> o = SceneObject::Find("Verticalbutton");
        Vector3 target = o->GetTransform().Position();
        target.y = height;
        Vector3 p = UIcontrols::Obj->Cam->WorldToScreenPoint(target);
        Drag(knob, {p.x, p.y}, steps);
    }
    // The HUD's track slider pushed `units` to the side (+ right), held a few frames, let go.
    void Slide(float units) {
        Vector2 knob = OnHud("Horizontaltrack");
        Ref<SceneObject> o = SceneObject::Find("Horizontaltrack");
        Vector3 p = UIcontrols::Obj->Cam->WorldToScreenPoint(o->GetTransform().Position() +
                                                             Vector3{units, 0, 0});
        Drag(knob, {p.x, p.y}, 10, true);
        Frames(5);
        InputFeed::Touch(0, TouchPhase::Ended, {p.x, p.y});
        Frames(1);
    }
    // A cab lever dragged by `pixels` on the screen.
    void Lever(const std::string& name, Vector2 pixels) {
        Ref<SceneObject> o = SceneObject::Find(name);
        ASSERT_TRUE(o) << "no active lever " << name;
        const Camera& cam = *Engine::Obj->InteriorCamera->GetComponent<Camera>();
        Vector2 at = On(*o, cam);
        Drag(at, at + pixels, 20);
    }
};

}  // namespace e2e
