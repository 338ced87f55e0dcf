// "Next" on the level-complete panel and "Home" on the level-fail panel load the menu scene:
// the first entry of a process stays on the menu page, every later one goes on to the train
// page.
#include "content/LevelStart.h"
#include "frontend/Menupage.h"
#include "frontend/Upgradepage.h"
#include "tests/e2e/PlayDriver.h"

using namespace e2e;

namespace {

class BackToMenuTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayDriver::Begin(); }
    void TearDown() override { PlayDriver::End(); }
    void Finish(bool complete, const char* button) {
        ASSERT_TRUE(content::StartLevel(2));
        play.Frames(2);
        ASSERT_TRUE(UIcontrols::Obj);
        complete ? UIcontrols::Obj->ShowLevelcomplete() : UIcontrols::Obj->ShowLevelFail();
        play.Frames(2);
        play.TapHud(button);
        ASSERT_TRUE(play.Until([] { return Scenes::Active().name == "Menupage"; }, 2))
            << button << " left the player on scene " << Scenes::Active().name;
    }
    PlayDriver play;
};

}  // namespace

TEST_F(BackToMenuTest, NextAndHomeReachTheMenuAndTheSecondReturnOpensTheTrainPage) {
    Finish(true, "Next");
    play.Seconds(1);
    EXPECT_TRUE(SceneObject::Find("Menupage"));
    EXPECT_FALSE(SceneObject::Find("LoadinSet")) << "the loading panel does not stay up";
    EXPECT_FALSE(SceneObject::Find("Upgradepage"));

    Finish(false, "LevelfailHome");
    play.Seconds(1);
    EXPECT_FALSE(SceneObject::Find("LoadinSet"));
    EXPECT_TRUE(SceneObject::Find("Upgradepage")) << "a later entry goes on to the train page";
    EXPECT_FALSE(SceneObject::Find("Menupage"));
}
