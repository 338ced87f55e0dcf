/*
 * Plays pointer gestures on cab levers and checks the lever angles, the static throttle and
 * reverse flag, the junction request and the cab camera's look-around lock. Events go through
 * InputFeed and a frame runs after each, so the levers have handled an event before anything is
 * checked. A lever is pressed by hitting its collider through the orthographic cab camera, and its
 * child handle is what turns.
 */
#include <gtest/gtest.h>

#include "level/Camrotate.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Layers.h"
#include "platform/present/InputFeed.h"
#include "sim/CheckJunction.h"
#include "sim/Controls3d.h"
#include "sim/Controls3d1.h"
#include "tests/sim/TrainFixture.h"

using namespace platform;
using namespace simtest;

namespace {

// The cab camera shows 8 × 8 units at 128 pixels a unit, centred on the lever at (0, 100, 0),
// whose 6 × 6 collider lies on the layer "Controls3d".
constexpr int LeverLayer = 8;
// The view is 8 units of 128 pixels, so 1024 pixels wide, and its middle at 512 is the middle of
// the lever.
constexpr Vector2 Centre{512, 512};

// Builds everything a lever refers to, but not the lever itself, since each test needs its own
// kind and rest angle.
class Controls3dTest : public TrainTest {
  protected:
    void SetUp() override {
        TrainTest::SetUp();
        Layers::SetName(LeverLayer, "Controls3d");
        train = BuildTrain();
        BuildScope scope;
        auto cam = Build("CabCamera").At({0, 100, -10});
        cam.Add<Camera>(
            CameraSettings{.projection = Projection::Orthographic, .orthographicSize = 4});
        auto text = cam.Child("Controltext");
        text.Add<TextMesh>();
        cam.With<Camrotate>([&](Camrotate& r) { r.Controltext = text.Get<TextMesh>(); });
        camera = cam.Get<Camera>();
        look = cam.Get<Camrotate>();
        auto j = Build("Junction").Tag("Turntrigger");
        j.With<CheckJunction>(
            [](CheckJunction& c) { c._Directionref = CheckJunction::Direction::Left; });
        junction = j;
    }

    Ref<Controls3d> MakeLever(Controls3d::Directiontype kind, const std::string& collider,
                              Vector3 rest) {
        // The collider sits on the lever and the handle is a child, so turning the handle does not
        // move the surface being pressed. The train, camera and look-around object must already
        // exist, which SetUp takes care of.
        BuildScope scope;
        auto lever = Build(collider).At({0, 100, 0}).Layer(LeverLayer);
        lever.Add<BoxCollider>(BoxColliderDef{.size = {6, 6, 0.1f}});
        auto handle = lever.Child("Handle").Euler(rest);
        lever.With<Controls3d>([&](Controls3d& c) {
            c._Directiontype = kind;
            c.Button = handle;
            c.Cam = camera;
            c._Camrotateobj = look;
        });
        return lever.Get<Controls3d>();
    }

    static void Press(Vector2 at) {
        InputFeed::PressPointer(at);
        Runtime::Frame();
    }
    static void Move(Vector2 to) {
        InputFeed::MovePointer(to);
        Runtime::Frame();
    }
    static void Lift(Vector2 at) {
        InputFeed::ReleasePointer(at);
        Runtime::Frame();
    }
    // Local angles of the handle, because that is the part a drag turns.
    static Vector3 Angles(const Ref<Controls3d>& lever) {
        return lever->Button->GetTransform().LocalEulerAngles();
    }

    TrainScene train;
    Ref<Camera> camera;
    Ref<Camrotate> look;
    Ref<SceneObject> junction;
};

TEST_F(Controls3dTest, TheThrottleLeverMapsItsPitchToTheThrottle) {
    struct Case {
        float pixelsUp;
        float pitch;
        float throttle;
    };
    for (Case c : {Case{202.5f, 67.5f, 1.5f}, Case{300, 90, 2}, Case{-50, 0, 0}}) {
        SCOPED_TRACE(c.pixelsUp);
        // Rebuilt for each row, as a released throttle lever keeps its angle and the next drag
        // would start from there.
        SetUp();
        Ref<Controls3d> lever =
            MakeLever(Controls3d::Directiontype::Vertical, "Verticaldrag", {0, 0, 0});
        Runtime::Frame();
        Press(Centre);
        EXPECT_EQ(look->Controltext->GetText(), "Accelaration");
        EXPECT_TRUE(Camrotate::DontRotateNow);
        Move({Centre.x, Centre.y + c.pixelsUp});
        EXPECT_FLOAT_EQ(Angles(lever).x, c.pitch);
        EXPECT_FLOAT_EQ(Controlsdrag::Dragvalue, c.throttle);
        Lift({Centre.x, Centre.y + c.pixelsUp});
        EXPECT_EQ(look->Controltext->GetText(), "");
        EXPECT_FALSE(Camrotate::DontRotateNow);
        EXPECT_FLOAT_EQ(Angles(lever).x, c.pitch) << "the throttle lever stays where it was let go";
    }
}

// The lever starts at 90 and moves one degree for three pixels: 135 down gives 45, still forward,
// and 135.3 gives 44.9, which is reverse. Moving back to 60 below the centre gives 70 and selects
// forward again within the same drag.
TEST_F(Controls3dTest, TheGearLeverSelectsForwardFrom45AndReverseBelow) {
    Ref<Controls3d> lever = MakeLever(Controls3d::Directiontype::Gear, "Gear", {90, 0, 0});
    Runtime::Frame();
    EXPECT_FLOAT_EQ(Angles(lever).x, 90) << "forward shown when enabled";
    Press(Centre);
    Move({Centre.x, Centre.y - 135});
    EXPECT_FLOAT_EQ(Angles(lever).x, 45);
    EXPECT_FALSE(Engine::Isreverse) << "45 is forward";
    Move({Centre.x, Centre.y - 135.3f});
    EXPECT_NEAR(Angles(lever).x, 44.9f, 1e-3);
    EXPECT_TRUE(Engine::Isreverse);
    Move({Centre.x, Centre.y - 60});
    EXPECT_FALSE(Engine::Isreverse);
}

// Five pixels make one degree here and a drag to the right lowers the yaw: from 65, 175 pixels
// left give 100 and 175 right give 30. Both limits are exclusive, so half a pixel more is what
// triggers the request.
TEST_F(Controls3dTest, TheTrackLeverAsksForATurnOnlyPastItsThresholds) {
    struct Case {
        const char* name;
        float pixelsRight;
        float yaw;
        bool request;
    };
    const Case cases[] = {
        {"30 pixels right", 30, 59, false},   {"yaw exactly 100", -175, 100, false},
        {"yaw 100.1", -175.5f, 100.1f, true}, {"yaw exactly 30", 175, 30, false},
        {"yaw 29.9", 175.5f, 29.9f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Ref<Controls3d> lever =
            MakeLever(Controls3d::Directiontype::RightorLeft, "RightorLeft", {0, 65, 0});
        Runtime::Frame();
        // Placed by hand in the engine, as if the train were inside the junction trigger; without
        // it a request would leave nothing to observe.
        train.engine->CheckTriggerObj = junction;
        Press(Centre);
        Move({Centre.x + c.pixelsRight, Centre.y});
        EXPECT_NEAR(Angles(lever).y, c.yaw, 1e-3);
        EXPECT_EQ(!train.engine->CheckTriggerObj, c.request)
            << "a request uses up the junction trigger";
        Lift({Centre.x + c.pixelsRight, Centre.y});
        EXPECT_NEAR(Angles(lever).y, 65, 1e-3) << "back at rest";
    }
}

// The drag of 90 pixels would otherwise mean 30 degrees and a throttle of about 0.67, so the zeros
// show that the press was refused.
TEST_F(Controls3dTest, APressWhilePassengersBoardOnlyShowsTheirText) {
    HudScene hud = BuildHud();
    hud.hud->IsPassengersGettingIntoTrain = true;
    Ref<Controls3d> lever =
        MakeLever(Controls3d::Directiontype::Vertical, "Verticaldrag", {0, 0, 0});
    Runtime::Frame();
    Press(Centre);
    Move({Centre.x, Centre.y + 90});
    EXPECT_TRUE(hud.hud->_passengerstext->Object().ActiveSelf());
    EXPECT_FALSE(lever->CheckNow);
    EXPECT_FLOAT_EQ(Angles(lever).x, 0);
    EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
}

// The lever's collider is 6 units wide and covers pixels 128 to 896, so a press at (10, 10) misses
// it. The flag is set by hand to show that the release alone clears it.
TEST_F(Controls3dTest, AnyPointerReleaseLetsTheCabCameraLookAroundAgain) {
    MakeLever(Controls3d::Directiontype::Vertical, "Verticaldrag", {0, 0, 0});
    Runtime::Frame();
    Camrotate::DontRotateNow = true;
    Press({10, 10});  // on no lever
    Lift({10, 10});
    EXPECT_FALSE(Camrotate::DontRotateNow);
}

TEST_F(Controls3dTest, LeversIgnoreThePointerWhileTheMapIsOpen) {
    HudScene hud = BuildHud();
    {
        BuildScope scope;
        auto map = Build("MapCamera");
        map.Add<Camera>();
        // An active camera assigned to the HUD's Mapcamera is what makes the map count as open.
        hud.hud->Mapcamera = map.Get<Camera>();
    }
    Ref<Controls3d> lever =
        MakeLever(Controls3d::Directiontype::Vertical, "Verticaldrag", {0, 0, 0});
    Runtime::Frame();
    Press(Centre);
    Move({Centre.x, Centre.y + 90});
    EXPECT_FALSE(lever->CheckNow);
    EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
}

// Throttle and gear change while the levers are hidden. No frame runs after they are shown, so the
// angles must be set during activation itself: throttle 2 gives 2 × 45 = 90 degrees, and reverse
// gives 0.
TEST_F(Controls3dTest, ShownAgainTheLeversShowTheCurrentThrottleAndGear) {
    Ref<Controls3d> throttle =
        MakeLever(Controls3d::Directiontype::Vertical, "Verticaldrag", {0, 10, 0});
    Ref<Controls3d> gear = MakeLever(Controls3d::Directiontype::Gear, "Gear", {90, 0, 0});
    Runtime::Frame();
    throttle->Object().SetActive(false);
    gear->Object().SetActive(false);
    Controlsdrag::Dragvalue = 2;  // the on-screen bar
    Engine::Isreverse = true;
    throttle->Object().SetActive(true);
    gear->Object().SetActive(true);
    EXPECT_FLOAT_EQ(Angles(throttle).x, 90);
    EXPECT_FLOAT_EQ(Angles(throttle).y, 10) << "yaw kept";
    EXPECT_FLOAT_EQ(Angles(gear).x, 0);
}

// All three angles go to zero, the yaw of 20 included. A gear lever dragged to 0 would select
// reverse, but the reset writes only the angle and leaves the gear forward.
TEST_F(Controls3dTest, ResetVerticalDragOutsideTheCabTutorialOnlyZeroesTheLever) {
    Ref<Controls3d> lever = MakeLever(Controls3d::Directiontype::Gear, "Gear", {90, 20, 0});
    Runtime::Frame();
    lever->ResetVerticalDrag();
    EXPECT_EQ(Angles(lever), Vector3::Zero());
    EXPECT_FALSE(lever->IsTutorial);
    EXPECT_FALSE(Engine::Isreverse);
    EXPECT_FALSE(look->Isreturn);
}

// The horn lever carries the throttle lever's object name, so the test also shows that the type
// decides, not the name.
TEST_F(Controls3dTest, AHornLeverAndControls3d1DoNothing) {
    Ref<Controls3d> horn = MakeLever(Controls3d::Directiontype::Horn, "Verticaldrag", {0, 0, 0});
    {
        BuildScope scope;
        Build("Extra").Add<Controls3d1>();
    }
    Runtime::Frame();
    Press(Centre);
    Move({Centre.x, Centre.y + 90});
    EXPECT_FALSE(horn->CheckNow);
    EXPECT_EQ(Angles(horn), Vector3::Zero());
    EXPECT_EQ(Controlsdrag::Dragvalue, 0.0f);
}

}  // namespace
