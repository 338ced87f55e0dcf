// The menu scene as a player sees it in the window and uses it with the mouse: the menu page,
// the settings panel and the train page, and a purchase by clicks. Each picture is checked for
// what pixels can show and kept in the build tree (pictures/) for a person to look at.
#include <string>

#include "content/scenes/menu/MenuScene.h"
#include "content/scenes/menu/TrainPageContent.h"
#include "content/ui/Kit.h"
#include "frontend/Menupage.h"
#include "frontend/Settingspage.h"
#include "frontend/Upgradepage.h"
#include "level/UIcontrols.h"
#include "platform/core/Scenes.h"
#include "platform/services/Prefs.h"
#include "tests/window/GameWindowFixture.h"

using namespace platform;
using windowtest::Shot;

namespace {

using platform::test::Rgb;

class MenuWindowTest : public windowtest::GameWindowTest {
  protected:
    void SetUp() override {
        GameWindowTest::SetUp();
        if (!Ready()) return;
        Scenes::Add(content::MenuScene::Name, content::MenuScene::Build);
        Scenes::Add("LEVEL1", [] {});
        Scenes::Load(content::MenuScene::Name);
        Frames(30);
    }
    // The screen point where a world point of the trains' set shows through the page's camera.
    static Vector2 OnTrainCamera(Vector3 world) {
        Vector3 p = Upgradepage::Obj->_Upgradecam->WorldToScreenPoint(world);
        return {p.x, p.y};
    }
};

}  // namespace

TEST_F(MenuWindowTest, TheMenuSettingsAndTrainPageAreDrawnAndAPurchaseWorksByClicks) {
    Shot menu = Take("menu-page");
    ASSERT_EQ(menu.width, W);
    Vector2 play = Centre("Playbtn");
    EXPECT_TRUE(Near(menu.At(play + Vector2{0, 30}), content::kit::colour::Primary))
        << "the play button: " << Describe(menu.At(play + Vector2{0, 30}));
    Vector2 coin = Centre("Icon");
    EXPECT_TRUE(IsGold(menu.At(coin))) << "the coin icon: " << Describe(menu.At(coin));

    const Vector2 settingsButton = Centre("Settingsbtn");
    Click("Settingsbtn");
    Frames(15);
    Shot settings = Take("settings-panel");
    Vector2 mute = Centre("Mutetex");
    EXPECT_TRUE(Near(settings.At(mute + Vector2{0, 30}), content::kit::colour::Primary))
        << "the mute control: " << Describe(settings.At(mute + Vector2{0, 30}));
    Rgb dimmed = settings.At(settingsButton), lit = menu.At(settingsButton);
    EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (lit.r + lit.g + lit.b) * 2 / 3)
        << "the menu dims behind the panel: " << Describe(lit) << " became " << Describe(dimmed);
    Click("Closebtn");
    Frames(15);
    EXPECT_FALSE(SceneObject::Find("Settingspage"));

    Click("Playbtn");
    Frames(120);  // the page slides in and the camera glides to train 0
    Shot trains = Take("train-page");
    Vector3 nose = content::TrainPageContent::TrainAt(0) + Vector3{0, 0, 3};
    Rgb red = trains.At(OnTrainCamera(nose));
    EXPECT_TRUE(red.r > 80 && red.r > 3 * red.g && red.r > 3 * red.b)
        << "train 0, red, on its stand: " << Describe(red);
    Vector2 select = Centre("Selecttrainbtn");
    EXPECT_TRUE(Near(trains.At(select + Vector2{0, 30}), content::kit::colour::Primary))
        << "the select button: " << Describe(trains.At(select + Vector2{0, 30}));
    EXPECT_TRUE(IsGold(trains.At(Centre("Icon")))) << "the page's coin label";

    Click("Nexttrainbtn");
    Frames(120);
    Prefs::SetInt(Upgradepage::TotalCash, content::TrainPageContent::Prices()[1]);
    Shot locked = Take("train-page-locked");
    Rgb blue = locked.At(OnTrainCamera(content::TrainPageContent::TrainAt(1) + Vector3{0, 0, 3}));
    EXPECT_TRUE(blue.b > 80 && blue.b > 2 * blue.r) << "train 1, blue: " << Describe(blue);
    ASSERT_TRUE(SceneObject::Find("Buytrainbtn"));
    Click("Buytrainbtn");
    Frames(5);
    EXPECT_EQ(Prefs::GetString(Upgradepage::AlltrainsStatus).substr(0, 2), "11");
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash), 0);
    Shot bought = Take("train-page-bought");
    EXPECT_TRUE(
        Near(bought.At(Centre("Selecttrainbtn") + Vector2{0, 30}), content::kit::colour::Primary));
    Click("Selecttrainbtn");
    Frames(2);
    EXPECT_EQ(UIcontrols::Engineselected, 2);
}
