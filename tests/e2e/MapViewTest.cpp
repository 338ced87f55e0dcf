// The map view played through the HUD: the train's marker lies over the engine whenever the map
// shows, also when the train drove a long way while it was closed.
#include <cmath>

#include "content/ContentData.h"
#include "platform/core/Mathf.h"
#include "tests/e2e/HandSelection.h"
#include "tests/e2e/PlayDriver.h"

using namespace e2e;

namespace {

class MapViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayDriver::Begin();
        SelectByHand(2);
        play.Load(content::ContentData::Levels().snm.LevelName, 2);
        ASSERT_TRUE(Engine::Obj && UIcontrols::Obj && Engine::Obj->Body_Target);
    }
    void TearDown() override { PlayDriver::End(); }

    // The marker at the engine's ground position, at its height, turned half round from the
    // engine's heading.
    static void ExpectMarkerOnEngine(const char* when) {
        SCOPED_TRACE(when);
        Ref<SceneObject> marker = SceneObject::Find("TrainMarker");
        ASSERT_TRUE(marker);
        const Transform& body = Engine::Obj->Body_Target->GetTransform();
        const Transform& m = marker->GetTransform();
        EXPECT_NEAR(m.Position().x, body.Position().x, 0.01f);
        EXPECT_NEAR(m.Position().z, body.Position().z, 0.01f);
        float heading = m.EulerAngles().y - 180;
        EXPECT_NEAR(Mathf::DeltaAngle(heading, body.EulerAngles().y), 0, 0.01f);
    }

    PlayDriver play;
};

}  // namespace

TEST_F(MapViewTest, TheMarkerLiesOverTheEngineFromTheFrameTheMapOpens) {
    play.Seconds(2.5f);
    play.Throttle(-2.12f);
    play.Seconds(3);
    ASSERT_TRUE(play.Until([] { return static_cast<bool>(SceneObject::Find("Showmap")); }, 20));
    const Vector3 closedAt = Engine::Obj->Body_Target->GetTransform().Position();
    // A tap, looked at in the frame the map camera comes on, whether press or lift opens it.
    const Vector2 button = PlayDriver::OnHud("Showmap");
    InputFeed::Touch(0, TouchPhase::Began, button);
    play.Frames(1);
    const bool onPress = UIcontrols::Obj->Mapcamera->IsEnabled();
    if (onPress) ExpectMarkerOnEngine("the frame the map opens");
    InputFeed::Touch(0, TouchPhase::Ended, button);
    play.Frames(1);
    ASSERT_TRUE(UIcontrols::Obj->Mapcamera->IsEnabled());
    if (!onPress) ExpectMarkerOnEngine("the frame the map opens");
    // The level closes the map itself at some events (a coupling, a result): the marker is
    // looked at while it shows.
    int shown = 0;
    for (int i = 0; i < 100 && UIcontrols::Obj->Mapcamera->IsEnabled(); ++i, ++shown) {
        play.Frames(1);
        if (UIcontrols::Obj->Mapcamera->IsEnabled()) ExpectMarkerOnEngine("with the map open");
    }
    EXPECT_GT(shown, 50) << "the map stayed open";
    EXPECT_GT(Vector3::Distance(Engine::Obj->Body_Target->GetTransform().Position(), closedAt), 5)
        << "the train drove on under the map";
}
