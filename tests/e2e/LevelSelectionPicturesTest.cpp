// The level-selection page of the menu scene in the window, as a player sees it after "LEVELS" on
// the menu page: the grid's open and locked tiles with their numbers and stars, the route map
// with its states, markers and the train marker's trail, the route map after a state is chosen
// from the list; then a tap on an open tile starts that level. The pictures stay in the build
// tree (pictures/) for a person to look at.
#include <stdlib.h>

#include <filesystem>

#include "frontend/Levelselction.h"
#include "frontend/Levelstatus.h"
#include "frontend/Setlevelvalues.h"
#include "frontend/Upgradepage.h"
#include "platform/present/Screen.h"
#include "platform/window/WindowApp.h"
#include "sim/Engine.h"
#include "tests/e2e/PlayDriver.h"
#include "tests/support/Shot.h"

using namespace e2e;
using platform::test::Rgb;
using platform::test::Shot;

namespace {

constexpr int Width = 1280, Height = 720;

bool IsBlue(Rgb c) {
    return c.b > c.r + 60 && c.b > c.g + 40;
}
bool IsGrey(Rgb c) {
    return std::abs(c.r - c.b) < 25 && std::abs(c.r - c.g) < 25 && c.r > 40 && c.r < 150;
}
bool IsGreen(Rgb c) {
    return c.g > c.r + 40 && c.g > c.b + 40;
}
bool IsRed(Rgb c) {
    return c.r > c.g + 80 && c.r > c.b + 80;
}

class LevelSelectionPicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        PlayDriver::Begin();
        Screen::SetSize(Width, Height);
        if (!WindowApp::Open(Width, Height)) GTEST_SKIP() << "no display: run under Xvfb";
        std::filesystem::create_directories(RAILGAME_PICTURES_DIR);
    }
    void TearDown() override {
        WindowApp::Close();
        PlayDriver::End();
    }

    // The menu scene, then its level-selection page by the menu's "LEVELS" button.
    void Open() {
        Scenes::Load("Menupage");
        play.Frames(3);
        Tap(Named("Levelsbtn"));
        play.Seconds(0.8f);
        page = Levelselction::Obj;
        ASSERT_TRUE(page && page->Object().ActiveInHierarchy()) << "the page did not open";
    }
    void Tap(const Ref<SceneObject>& o) {
        ASSERT_TRUE(o) << "the control is not shown";
        play.TapUi(o->Name());
    }
    void Seconds(float s) { play.Seconds(s); }
    static Ref<SceneObject> Named(const std::string& name) { return SceneObject::Find(name); }

    // One frame drawn in the window, saved as pictures/NAME.png and read back.
    static Shot Take(const std::string& name) {
        WindowApp::PollEvents();
        Runtime::Frame();
        std::string path = std::string(RAILGAME_PICTURES_DIR) + "/" + name + ".png";
        EXPECT_TRUE(WindowApp::SaveScreenshot(path)) << path;
        return Shot::Read(path);
    }
    // Where a screen control's centre shows, plus an offset in reference pixels.
    static Vector2 OnScreen(const SceneObject& o, Vector2 offset = {}) {
        auto corners = o.GetComponent<UIRect>()->ScreenCorners();
        return corners ? ((*corners)[0] + (*corners)[2]) * 0.5f + offset : Vector2{};
    }
    // Where a map object shows through the map's camera.
    Vector2 OnMap(const Ref<SceneObject>& o, Vector3 offset = {}) const {
        Vector3 p = page->Maincam->WorldToScreenPoint(o->GetTransform().Position() + offset);
        return {p.x, p.y};
    }
    static Ref<Levelstatus> Tile(int level) {
        return Levelselction::Obj->_Setlevelstatus->Alllevelstatus.at(
            static_cast<size_t>(level - 1));
    }

    PlayDriver play;
    Ref<Levelselction> page;
};

}  // namespace

TEST_F(LevelSelectionPicturesTest, TheGridAndTheRouteMapAreDrawnAndATapOnATileStartsItsLevel) {
    Levelselction::Initializedata();
    Prefs::SetString(Upgradepage::Totallevelsunlocked, "1111" + std::string(96, '0'));
    Prefs::SetString(Upgradepage::Levelsstarsunlocked, "321" + std::string(97, '0'));
    Prefs::SetString(Upgradepage::Leveltutorialcheck, "true");
    Open();
    Seconds(1.5f);  // the train marker travels its route
    Shot grid = Take("level-selection-grid");
    ASSERT_EQ(grid.width, Width);
    EXPECT_EQ(page->Startpointtext->GetText(), "MADHYA PRADESH") << "the map's route is labelled";
    EXPECT_TRUE(Named("Playbtn")) << "route 0 to 1 is level 2's, which is open";

    const Rgb open = grid.At(OnScreen(Tile(1)->Object(), {-60, 30}));
    const Rgb locked = grid.At(OnScreen(Tile(7)->Object(), {-60, 30}));
    EXPECT_TRUE(IsBlue(open)) << "an open tile's face: " << Describe(open);
    EXPECT_TRUE(IsGrey(locked)) << "a locked tile's face: " << Describe(locked);
    const Rgb lit = grid.At(OnScreen(*Tile(2)->Allstars[1]));
    const Rgb unlit = grid.At(OnScreen(*Tile(2)->Allstars[2], {0, -8}));
    EXPECT_TRUE(IsGold(lit)) << "level 2's second star is lit: " << Describe(lit);
    EXPECT_FALSE(IsGold(unlit)) << "its third is not: " << Describe(unlit);
    EXPECT_GT(grid.Brightness(OnScreen(Tile(3)->_levelnumbertext->Object())), 0);

    const int start = Levelselction::Startpointindex, dest = Levelselction::Destinationpointindex;
    const Rgb from = grid.At(OnMap(page->Soucestates[start]));
    // The train marker has come to rest on the destination marker: look past its edge.
    const Rgb to = grid.At(OnMap(page->DestinationStates[dest], {0, 10, 0}));
    EXPECT_TRUE(IsGreen(from)) << "the start marker: " << Describe(from);
    EXPECT_TRUE(IsRed(to)) << "the destination marker: " << Describe(to);
    const Ref<SceneObject>& train = page->Trainobj;
    EXPECT_LT(Vector3::Distance(train->GetTransform().Position(), page->Endpointpos), 5)
        << "the train marker has reached the destination";
    // The trail, gold fading toward its old end, tints the route warmer than the sea beside it.
    int warmer = 0;
    for (int i = 3; i <= 7; ++i) {
        const Vector3 at = Vector3::Lerp(page->Startpointpos, page->Endpointpos, 0.1f * i);
        const Vector3 p = page->Maincam->WorldToScreenPoint(at);
        const Rgb on = grid.At({p.x, p.y}), beside = grid.At({p.x, p.y - 20});
        warmer += (on.r - on.b) > (beside.r - beside.b) + 20;
    }
    EXPECT_GE(warmer, 4) << "the trail shows along the route";

    // The state list, then DELHI chosen from it: the map marks its route.
    Tap(Named("Dropdownbuttondown"));
    Seconds(0.3f);
    Take("level-selection-state-list");
    Tap(Named("State9"));
    Seconds(1.2f);
    Shot route = Take("level-selection-route-delhi");
    EXPECT_EQ(page->Startpointtext->GetText(), "DELHI");
    EXPECT_TRUE(IsGreen(route.At(OnMap(page->Soucestates[9]))))
        << Describe(route.At(OnMap(page->Soucestates[9])));
    // The train marker closes on the destination from the start's side: look past it.
    const Vector3 ahead = (page->Endpointpos - page->Startpointpos).Normalized() * 10;
    const Ref<SceneObject>& marker =
        page->DestinationStates[static_cast<size_t>(Levelselction::Destinationpointindex)];
    const Rgb delhiTo = route.At(OnMap(marker, ahead));
    EXPECT_TRUE(IsRed(delhiTo)) << "its destination marker: " << Describe(delhiTo) << " at "
                                << OnMap(marker, ahead).x << ", " << OnMap(marker, ahead).y
                                << "; the train marker at " << OnMap(page->Trainobj).x << ", "
                                << OnMap(page->Trainobj).y;
    EXPECT_EQ(page->Endpointext->GetText(),
              page->Statnames[static_cast<size_t>(Levelselction::Destinationpointindex)]);

    // A tap on the open tile 2 starts level 2.
    Tap(Ref<SceneObject>(Tile(2)->Object()));
    play.Frames(3);
    EXPECT_EQ(Scenes::Active().name, content::ContentData::Levels().snm.LevelName);
    EXPECT_EQ(UIcontrols::LevelNumber, 2);
    ASSERT_TRUE(Engine::Obj && UIcontrols::Obj) << "the level scene is up";
    Seconds(1);
    Take("level-selection-level2-started");
}
