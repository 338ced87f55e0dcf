/*
 * Drives the level's map view by touch: panning with one finger, zooming with two, and opening it
 * from the cab. A pan moves the map camera 5 units per pixel, sideways along z and up or down
 * along x, within limits on both axes. The cases read the camera's position after whole frames,
 * since a touch is handled when a frame runs.
 */
#include <gtest/gtest.h>

#include "level/Camfollow.h"
#include "level/UIcontrols.h"
#include "tests/level/HudScene.h"

using namespace platform;
using hudtest::HudTest;

namespace {

class MapViewTest : public HudTest {
  protected:
    // One finger from `from` to `to` in two moves, then lifted.
    static void Drag(Vector2 from, Vector2 to) {
        InputFeed::Touch(0, TouchPhase::Began, from);
        Runtime::Frame();
        InputFeed::Touch(0, TouchPhase::Moved, (from + to) * 0.5f);
        Runtime::Frame();
        InputFeed::Touch(0, TouchPhase::Moved, to);
        Runtime::Frame();
        InputFeed::Touch(0, TouchPhase::Ended, to);
        Runtime::Frame();
    }
    [[nodiscard]] Vector3 MapAt() const { return mapCam->GetTransform().Position(); }
};

}  // namespace

// The cases form one sequence, each starting where the last one ended. Movement beyond an edge is
// lost, not stored: after stopping at z -9000, 1000 pixels to the right lead to -4000. Downward
// drags of 690 pixels add 3450 to x: -5000, -1550, 1900, then 5000 instead of 5350.
TEST_F(MapViewTest, PanningStopsAtTheEdgesOfTheMapAndGoesOnFromThere) {
    BuildLevel();
    Tap("Showmap");
    ASSERT_EQ(MapAt(), Vector3(0, 10000, -5000));
    struct Case {
        Vector2 from, to;
        float x, z;  // where the map camera ends
    } cases[] = {
        {{1200, 300}, {200, 300}, 0, -9000},    // left 1000 pixels: 5000 units toward -z, held at
                                                // -9000
        {{100, 300}, {1100, 300}, 0, -4000},    // right again, from where it stopped
        {{100, 300}, {1100, 300}, 0, -1000},    // and past the other edge
        {{300, 50}, {300, 700}, -3250, -1000},  // up the screen is toward -x
        {{300, 50}, {300, 700}, -5000, -1000},
        {{300, 700}, {300, 10}, -1550, -1000},  // down
        {{300, 700}, {300, 10}, 1900, -1000},
        {{300, 700}, {300, 10}, 5000, -1000},
    };
    for (const Case& c : cases) {
        Drag(c.from, c.to);
        EXPECT_FLOAT_EQ(MapAt().x, c.x)
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
        EXPECT_FLOAT_EQ(MapAt().z, c.z)
            << c.from.x << "," << c.from.y << " to " << c.to.x << "," << c.to.y;
        EXPECT_EQ(MapAt().y, 10000) << "the height never changes";
    }
}

TEST_F(MapViewTest, TwoFingersZoomWithoutPanningAndASecondFingerDoesNotEndThePan) {
    BuildLevel();
    Tap("Showmap");
    InputFeed::Touch(0, TouchPhase::Began, {300, 300});
    Runtime::Frame();
    InputFeed::Touch(0, TouchPhase::Moved, {400, 300});
    Runtime::Frame();
    ASSERT_FLOAT_EQ(MapAt().z, -4500);
    float size = mapCam->OrthographicSize();
    InputFeed::Touch(1, TouchPhase::Began, {800, 300});
    Runtime::Frame();
    // Both fingers move before the same frame, closing the gap from 400 to 300 pixels.
    InputFeed::Touch(0, TouchPhase::Moved, {450, 300});
    InputFeed::Touch(1, TouchPhase::Moved, {750, 300});
    Runtime::Frame();
    EXPECT_FLOAT_EQ(MapAt().z, -4500) << "two fingers never pan";
    EXPECT_NE(mapCam->OrthographicSize(), size) << "they zoom";
    InputFeed::Touch(1, TouchPhase::Ended, {750, 300});
    Runtime::Frame();
    // 200 pixels from the press at 300 make 1000 units, so z goes from -5000 to -4000. Measured
    // from 450, where the zoom left the finger, it would be -4250.
    InputFeed::Touch(0, TouchPhase::Moved, {500, 300});
    Runtime::Frame();
    EXPECT_FLOAT_EQ(MapAt().z, -4000)
        << "the first finger's pan goes on, measured from where it began";
}

TEST_F(MapViewTest, TheMapInTheCabViewStandsInForTheCabCameraAndTheLevelGoesOn) {
    BuildLevel();
    Tap("Camview");
    ASSERT_EQ(rig->Camview, 2);
    ASSERT_TRUE(On(interior));
    int secondsLeft = hud->Targetseconds;
    Tap("Showmap");
    EXPECT_TRUE(mapCam->IsEnabled());
    EXPECT_FALSE(cabCam->IsEnabled());
    RunGameSeconds(2);
    EXPECT_LT(hud->Targetseconds, secondsLeft) << "the countdown keeps counting under the map";
    // Closing must bring back the view the map was opened from: the cab camera, not the main one,
    // with the outside controls still hidden.
    Tap("Closemap");
    EXPECT_FALSE(mapCam->IsEnabled());
    EXPECT_TRUE(cabCam->IsEnabled());
    EXPECT_FALSE(mainCam->IsEnabled());
    EXPECT_FALSE(On(hud->Verticalset));
    EXPECT_FALSE(On(hud->Horizontalset));
    EXPECT_FALSE(On(hud->Gearobj));
}
