/*
 * Checks how a Camera maps between pixels, world points and rays, for perspective and orthographic
 * projection. Each test builds a camera through MakeCamera, converts points and compares them with
 * worked values or with the result of converting back. The expected pixels assume a screen of 1280
 * x 720 with y growing upwards, until a test sets another size.
 */
#include <gtest/gtest.h>

#include "platform/core/Quaternion.h"
#include "platform/present/Camera.h"
#include "tests/present/PresentFixture.h"

using namespace platform;
using namespace presenttest;

namespace {

class CameraProjectionTest : public PresentTest {
  protected:
    // The camera belongs to the scene, so the reference holds only while its object exists. A test
    // that calls Runtime::Reset has to make a new one.
    static Camera& MakeCamera(Vector3 at, Vector3 euler, const CameraSettings& settings) {
        auto object = Build("Camera").At(at).Euler(euler).Add<Camera>(settings);
        return *object.Get<Camera>();
    }
    // Distance from the point to the ray's line, and how far along the ray it lies.
    static float Miss(const Ray& r, Vector3 p) {
        // Needs a direction of length 1. A point behind the origin also gives a distance of 0, so
        // a caller that cares must check the side itself, as the first test does with a dot
        // product.
        Vector3 along = r.direction * Vector3::Dot(p - r.origin, r.direction);
        return Vector3::Distance(r.origin + along, p);
    }
};

}  // namespace

TEST_F(CameraProjectionTest, PerspectiveRayThroughTheScreenCentreHitsTheObjectInFront) {
    Camera& cam = MakeCamera({0, 1, -10}, {}, {.fieldOfView = 60});
    Vector3 target{0, 1, 20};
    Ray r = cam.ScreenPointToRay(Vector2{640, 360});
    EXPECT_NEAR(r.direction.z, 1.0f, 1e-5f);
    EXPECT_NEAR(r.origin.z, -10 + cam.NearClip(), 1e-4f) << "the ray starts on the near plane";
    EXPECT_LT(Miss(r, target), 1e-4f);
    EXPECT_GT(Vector3::Dot(target - r.origin, r.direction), 0)
        << "the object lies ahead, not behind";
}

TEST_F(CameraProjectionTest, ScreenAndWorldConversionsAgreeForBothProjections) {
    struct Case {
        const char* name;
        CameraSettings settings;
        Vector3 euler;
    };
    const Case cases[] = {
        {"perspective, turned and tilted", {.fieldOfView = 40}, {30, 90, 0}},
        {"perspective, left half of the screen",
         {.fieldOfView = 75, .viewport = {0, 0, 0.5f, 1}},
         {0, 0, 0}},
        {"orthographic, turned",
         {.projection = Projection::Orthographic, .orthographicSize = 7},
         {0, -45, 0}},
    };
    const Vector3 points[] = {{3, 2, 25}, {-4, -1, 12}, {0.5f, 6, 40}};
    for (const Case& c : cases) {
        // Drops the camera of the previous case, so that one camera exists at a time.
        Runtime::Reset();
        Camera& cam = MakeCamera({1, 2, 3}, c.euler, c.settings);
        for (Vector3 local : points) {
            // The points are given in the camera's own space, which keeps them in front of it
            // however it is turned, and makes local z the depth to expect on the screen point.
            Vector3 world = cam.GetTransform().TransformPoint(local);
            Vector3 screen = cam.WorldToScreenPoint(world);
            EXPECT_NEAR(screen.z, local.z, 1e-3f) << c.name << ": depth in front of the camera";
            Vector3 back = cam.ScreenToWorldPoint(screen);
            EXPECT_LT(Vector3::Distance(back, world), 2e-3f)
                << c.name << ": expected (" << world.x << ", " << world.y << ", " << world.z
                << "), got (" << back.x << ", " << back.y << ", " << back.z << ")";
            EXPECT_LT(Miss(cam.ScreenPointToRay(screen), world), 2e-3f)
                << c.name << ": the ray misses the point";
        }
    }
}

TEST_F(CameraProjectionTest, OrthographicHudCameraMapsPixelsToWorldLinearly) {
    Camera& cam = MakeCamera({0, 0, -10}, {},
                             {.projection = Projection::Orthographic, .orthographicSize = 5});
    // 720 pixels span 10 units of height; 1280 pixels span 10 x 16/9 units of width.
    struct Case {
        float pixelX, pixelY, worldX, worldY;
    };
    // One pixel is 10/720 units both ways. Pixel (0, 540) lies 640 left of the centre and 180
    // above it, which gives -80/9 and 2.5.
    const Case cases[] = {{640, 360, 0, 0},
                          {640, 0, 0, -5},
                          {640, 720, 0, 5},
                          {0, 540, -80.0f / 9, 2.5f},
                          {1280, 180, 80.0f / 9, -2.5f}};
    for (const Case& c : cases) {
        Vector3 w = cam.ScreenToWorldPoint({c.pixelX, c.pixelY, 0});
        EXPECT_NEAR(w.x, c.worldX, 1e-4f) << "pixel x " << c.pixelX;
        EXPECT_NEAR(w.y, c.worldY, 1e-4f) << "pixel y " << c.pixelY;
        EXPECT_NEAR(w.z, -10, 1e-5f) << "depth 0 stays in the camera's plane";
        Ray r = cam.ScreenPointToRay(Vector2{c.pixelX, c.pixelY});
        EXPECT_NEAR(r.direction.z, 1, 1e-6f) << "orthographic rays run straight ahead";
        EXPECT_NEAR(r.origin.y, c.worldY, 1e-4f);
    }
    // The height stays at 10 units, so on a portrait screen half the width is 5 x 720/1280 =
    // 2.8125 and the left edge lies at minus that.
    Screen::SetSize(720, 1280);
    EXPECT_NEAR(cam.ScreenToWorldPoint({0, 0, 0}).x, -5 * 720.0f / 1280, 1e-4f)
        << "the aspect follows the screen";
}

TEST_F(CameraProjectionTest, InvalidSettingsAreLoggedAndLeaveTheCameraAsItWas) {
    LogCapture log;
    // The bad angle arrives with the settings at creation. The camera is still made and keeps the
    // default of 60.
    Camera& cam = MakeCamera({}, {}, {.fieldOfView = 0});
    EXPECT_TRUE(log.HasError("field of view must be between 0 and 180")) << log.Dump();
    EXPECT_EQ(cam.FieldOfView(), 60);
    cam.SetOrthographicSize(-1);
    // Near beyond far is refused as a pair, so near stays at 0.3 although 5 alone could be a valid
    // distance.
    cam.SetClipPlanes(5, 1);
    EXPECT_EQ(cam.OrthographicSize(), 5);
    EXPECT_EQ(cam.NearClip(), 0.3f);
    // One error for each refused call: the angle, the size and the planes. The count is taken
    // before the screen size below is tried.
    EXPECT_EQ(log.Count(LogLevel::Error), 3) << log.Dump();
    Screen::SetSize(0, 100);
    EXPECT_EQ(Screen::Width(), 1280) << "a bad screen size is refused";
}
