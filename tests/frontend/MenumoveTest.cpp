// The spinning backdrop of the real menu scene, and the theme loader that nothing calls.
#include "frontend/Menu.h"
#include "frontend/Menumove.h"
#include "platform/core/Builder.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/Screen.h"
#include "tests/frontend/MenuSceneFixture.h"

using namespace platform;

namespace {

// Adds nothing to the shared fixture; the derived type only gives these tests a suite name of
// their own.
class MenumoveTest : public frontendtest::MenuSceneTest {};

}  // namespace

TEST_F(MenumoveTest, TheBackdropSpinsAboutItsOwnAxisFromTheFrameAfterItsStart) {
    // The layer rules are process-wide state, so the test first proves that this pair still
    // collides. Otherwise the later check could pass without the backdrop having done anything.
    ASSERT_FALSE(Physics::GetIgnoreLayerCollision(0, 8));
    Scenes::Load(content::MenuScene::Name);
    Frames(1);
    Ref<Menumove> backdrop = SceneObject::FindFirstOfType<Menumove>();
    ASSERT_TRUE(backdrop);
    Ref<RigidBody> body = backdrop->GetComponent<RigidBody>();
    EXPECT_FALSE(backdrop->isstart) << "the spin waits one frame";
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, Menumove::BackdropLayer));
    // Layer 8 still collides with itself, so the backdrop has switched off the pair with layer 0
    // and not the whole layer.
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(8, 8));
    EXPECT_EQ(body->MaxAngularVelocity(), 50);
    Frames(1);
    EXPECT_TRUE(backdrop->isstart);
    Seconds(2);
    // The body's x axis points back at the camera (world -z): the rays turn in the picture.
    Vector3 axis = backdrop->GetTransform().Right();
    Vector3 spin = body->AngularVelocity();
    EXPECT_GT(spin.Magnitude(), 0.1f);
    // Both vectors have unit length, so a dot product of 1 means the same direction. A spin about
    // another axis gives less, and one in the opposite sense gives -1.
    EXPECT_NEAR(Vector3::Dot(spin.Normalized(), axis), 1, 1e-3f);
    EXPECT_NEAR(axis.z, -1, 1e-3f);
    Vector3 before = backdrop->GetTransform().EulerAngles();
    Seconds(1);
    EXPECT_NE(backdrop->GetTransform().EulerAngles(), before);
}

// The layer rule and the never-sleep setting stay for the rest of the process.
TEST_F(MenumoveTest, TheLayerRuleAndTheAwakeDisplayOutliveTheMenuScene) {
    EnterMenu();
    Scenes::Load("LEVEL1");
    Frames(2);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(0, 8));
    EXPECT_EQ(Screen::SleepTimeout(), Screen::NeverSleep);
}

TEST_F(MenumoveTest, WithoutABodyTheBackdropSaysSoAndStandsStill) {
    LogCapture log;
    Build("Backdrop").Add<Menumove>();
    Frames(3);
    EXPECT_TRUE(log.HasError("has no RigidBody")) << log.Dump();
}

TEST_F(MenumoveTest, TheThemeLoaderLoadsThemeScenesThatDoNotExist) {
    auto levels = Build("Levelscontainer").Active(false);
    auto loading = Build("Loadingset");
    Ref<::Menu> menu = Build("Menu")
                           .With<::Menu>([&](::Menu& m) {
                               // Levels count from 1 and this list from 0: level 2 reads entry 1,
                               // the 7, and so asks for Theme7. Level 3 would need entry 2 and
                               // level 0 entry -1, and a list of two has neither.
                               m.ThemeNumber = {3, 7};
                               m.Levelscontainer = levels;
                               m.Loadingset = loading;
                           })
                           .Get<::Menu>();
    Frames(1);
    EXPECT_TRUE(levels.Object()->ActiveSelf());
    EXPECT_FALSE(loading.Object()->ActiveSelf());
    struct Case {
        int level;
        const char* error;
    };
    for (Case c :
         {Case{2, "Theme7"}, Case{3, "has no theme number"}, Case{0, "has no theme number"}}) {
        LogCapture log;
        menu->GotoLevelNow(c.level);
        Frames(1);
        EXPECT_TRUE(log.HasError(c.error)) << "level " << c.level << ": " << log.Dump();
    }
    // The two rejected levels ran after level 2, so a 2 here shows that a rejected level does not
    // touch the stored number. With level 2 last in the loop this check would prove nothing.
    EXPECT_EQ(UIcontrols::LevelNumber, 2);
    EXPECT_TRUE(loading.Object()->ActiveSelf());
    EXPECT_FALSE(levels.Object()->ActiveSelf());
}
