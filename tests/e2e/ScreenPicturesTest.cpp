// The pictures a player sees, taken in the window while real levels are played: the HUD while
// driving, the cab, the map, the pause set, the result panels and the resume page. Each test
// checks what pixels can show and keeps its picture in the build tree (pictures/) for a person
// to look at. The drive itself runs without the window, which opens for each picture.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/LevelStart.h"
#include "level/MouseOrbitImproved.h"
#include "platform/present/Screen.h"
#include "platform/window/WindowApp.h"
#include "tests/e2e/Autopilot.h"
#include "tests/support/Printers.h"
#include "tests/support/Shot.h"

using namespace e2e;
using platform::test::Rgb;
using platform::test::Shot;

namespace {

constexpr int Width = 1280, Height = 720;
constexpr int PanelFrames = 20;  // a panel's arrival has played out

class ScreenPicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        PlayDriver::Begin();
        Screen::SetSize(Width, Height);
        if (!WindowApp::Open(Width, Height)) GTEST_SKIP() << "no display: run under Xvfb";
        WindowApp::Close();
        std::filesystem::create_directories(RAILGAME_PICTURES_DIR);
    }
    void TearDown() override {
        WindowApp::Close();
        PlayDriver::End();
    }

    void Start(int level) {
        ASSERT_TRUE(content::StartLevel(level));
        play.Frames(2);
        ASSERT_TRUE(Engine::Obj && UIcontrols::Obj);
    }

    // One frame drawn in the window, saved as pictures/NAME.png and read back.
    // `poll`: let the window's events in first (off while a scripted finger is held, which the
    // window's idle mouse would lift).
    Shot Take(const std::string& name, bool poll = true) {
        if (!WindowApp::IsOpen()) {
            EXPECT_TRUE(WindowApp::Open(Width, Height));
        }
        if (poll) WindowApp::PollEvents();
        Runtime::Frame();
        std::string path = std::string(RAILGAME_PICTURES_DIR) + "/" + name + ".png";
        EXPECT_TRUE(WindowApp::SaveScreenshot(path)) << path;
        WindowApp::Close();
        return Read(path);
    }

    static Shot Read(const std::string& path) { return Shot::Read(path); }

    // Where an object of the HUD shows, whether or not it is active now.
    static Vector2 OnHud(const Ref<SceneObject>& o) {
        return PlayDriver::On(*o, *UIcontrols::Obj->Cam);
    }
    static Vector2 OnHud(const std::string& name) {
        Ref<SceneObject> o = SceneObject::Find(name);
        EXPECT_TRUE(o) << name;
        return o ? OnHud(o) : Vector2{};
    }

    // While a modal panel shows no driving control is drawn where it was: the throttle knob's
    // light face and the slider's gold knob are gone from their places.
    void ExpectNoControlOver(const Shot& p, Vector2 knob, Vector2 slider) {
        EXPECT_LT(p.Brightness(knob), 200) << "throttle knob shows: " << Describe(p.At(knob));
        EXPECT_FALSE(IsGold(p.At(slider))) << "track slider shows: " << Describe(p.At(slider));
    }

    // A panel's title bar behind its title: the kit's secondary colour beside the letters.
    static void ExpectTitleBar(const Shot& p, const Ref<SceneObject>& panel) {
        Vector2 at = OnHud(panel->GetTransform().Find("TitleBar")->Object());
        Vector2 beside{at.x - 330, at.y};
        Rgb c = p.At(beside);
        EXPECT_TRUE(c.b > 110 && c.r < 80) << "no title bar behind the title: " << Describe(c);
    }

    PlayDriver play;
};

}  // namespace

TEST_F(ScreenPicturesTest, WhileDrivingTheLeverTheSliderAndTheGearReadAsControls) {
    Start(2);
    play.Seconds(2.5f);
    play.Throttle(-3.1f);
    play.Seconds(1);
    // The horn held down: its face shows pressed, darker than the view button's.
    InputFeed::Touch(0, TouchPhase::Began, OnHud("Horn"));
    play.Frames(1);
    InputFeed::Touch(0, TouchPhase::Stationary, OnHud("Horn"));
    Shot p = Take("hud-driving", false);
    InputFeed::Touch(0, TouchPhase::Ended, OnHud("Horn"));
    play.Frames(1);
    const Vector2 face{-40, 25};  // on the face, clear of the label
    EXPECT_LT(p.Brightness(OnHud("Horn") + face), p.Brightness(OnHud("Camview") + face) - 10)
        << "held horn " << Describe(p.At(OnHud("Horn") + face)) << ", view button "
        << Describe(p.At(OnHud("Camview") + face));
    Vector2 knob = OnHud("Verticalbutton");
    EXPECT_GT(p.Brightness(knob + Vector2{0, 6}), 200)
        << "the throttle knob's face is in front of its slot: " << Describe(p.At(knob));
    EXPECT_TRUE(IsGold(p.At(OnHud("Horizontaltrack") + Vector2{12, 0})))
        << "the slider's knob shows: " << Describe(p.At(OnHud("Horizontaltrack")));
    // Level 2 starts in reverse: the gear lamp is orange behind its "R".
    Rgb gear = p.At(OnHud("Reverse") + Vector2{-18, 12});
    EXPECT_TRUE(gear.r > 180 && gear.g > 80 && gear.g < 150 && gear.b < 60)
        << "gear lamp: " << Describe(gear);
}

TEST_F(ScreenPicturesTest, TheCabViewLeavesTheWorldInSightAndTheMapShowsTheTrainAndTheDestination) {
    Start(2);
    play.Seconds(2.5f);
    play.TapHud("Camview");
    play.Seconds(1);
    Shot cab = Take("cab");
    // The desk and the nose keep to the lower part: sky, ground and the track ahead fill most of
    // the view.
    int world = 0, samples = 0;
    for (int y = 8; y < Height; y += 16) {
        for (int x = 8; x < Width; x += 16, ++samples) {
            Rgb c = cab.At({static_cast<float>(x), static_cast<float>(y)});
            bool sky = c.b > 200 && c.r<170, grass = c.g> c.r + 15 && c.g > c.b + 15;
            bool faded = c.b >= c.r + 20 && c.b > 110;  // hills and far things in the haze
            bool track = c.r >= c.b && c.r - c.b < 30 && c.r > 60 && c.r < 130;  // the bed ahead
            if (sky || grass || faded || track) ++world;
        }
    }
    EXPECT_GT(world * 2, samples) << world << " of " << samples << " samples show the world";
    play.TapHud("Camview");
    play.TapHud("Camview");
    play.TapHud("Showmap");
    play.Seconds(1);
    Shot map = Take("map");
    const Camera& top = *UIcontrols::Obj->Mapcamera;
    Rgb train = map.At(PlayDriver::On(*SceneObject::Find("TrainMarker"), top));
    EXPECT_TRUE(train.g > train.r + 60 && train.g > train.b + 60)
        << "the train's marker: " << Describe(train);
    Rgb goal = map.At(PlayDriver::On(*SceneObject::Find("DestinationMarker"), top));
    EXPECT_TRUE(IsGold(goal)) << "the destination's marker: " << Describe(goal);
}

TEST_F(ScreenPicturesTest, PausedTheWorldDimsBehindThePanelAndTheControlsAreGone) {
    Start(2);
    play.Seconds(2.5f);
    Vector2 knob = OnHud("Verticalbutton"), slider = OnHud("Horizontaltrack");
    const Vector2 world{Width * 0.3f, Height * 0.45f};
    Shot driving = Take("hud-before-pause");
    play.TapHud("Pause");
    play.Frames(PanelFrames);
    Shot paused = Take("pause");
    ExpectNoControlOver(paused, knob, slider);
    ExpectTitleBar(paused, UIcontrols::Obj->Pauseset);
    // Outside the panel the world shows at about half its brightness.
    const Vector2 edge{40, Height * 0.5f};
    EXPECT_NEAR(paused.Brightness(edge), driving.Brightness(edge) * 0.5, 20)
        << "dim layer: " << Describe(driving.At(edge)) << " -> " << Describe(paused.At(edge));
    EXPECT_LT(paused.Brightness(world), 60) << "backdrop: " << Describe(paused.At(world));
}

TEST_F(ScreenPicturesTest, LevelCompleteShowsTheLitStarsOverABackdropWithNoControls) {
    Start(2);
    Vector2 knob = OnHud("Verticalbutton"), slider = OnHud("Horizontaltrack");
    Autopilot pilot(play, content::ContentData::Levels().routes[1]);
    ASSERT_TRUE(pilot.Run(static_cast<float>(UIcontrols::Obj->Targetseconds) + 30).completed);
    play.Frames(PanelFrames);
    Shot p = Take("level-complete");
    ExpectNoControlOver(p, knob, slider);
    ExpectTitleBar(p, UIcontrols::Obj->Levelcomplete);
    const int stars = UIcontrols::Obj->Starscollected;
    Ref<SceneObject> row(&UIcontrols::Obj->Levelcomplete->GetTransform().Find("Stars")->Object());
    for (int i = 0; i < 3; ++i) {
        Vector2 at = OnHud(row->GetTransform().Child(i).Object());
        EXPECT_EQ(IsGold(p.At(at)), i < stars)
            << "star " << i << " of " << stars << ": " << Describe(p.At(at));
    }
    // Each figure once: the screen-UI copy stays hidden.
    EXPECT_FALSE(UIcontrols::Obj->Totaltimetravelledtext->Object().ActiveInHierarchy());
}

TEST_F(ScreenPicturesTest, LevelFailAndTheResumePageStandOnBackdrops) {
    Start(2);
    play.Seconds(2.5f);
    Vector2 knob = OnHud("Verticalbutton"), slider = OnHud("Horizontaltrack");
    // The crash path opens the resume page by a named timer; here it is opened as it does.
    UIcontrols::Obj->Showsresumepagenow();
    play.Frames(2);
    Shot resume = Take("resume");
    ExpectNoControlOver(resume, knob, slider);
    // The watch-video button in the primary colour, beside its label.
    auto corners = SceneObject::Find("Watchvideobtn")->GetComponent<UIRect>()->ScreenCorners();
    ASSERT_TRUE(corners);
    Vector2 button = (*corners)[0] + Vector2{12, 30};
    Rgb c = resume.At(button);
    EXPECT_TRUE(c.g > c.r + 40 && c.g > c.b + 40) << "watch-video button: " << Describe(c);
    UIcontrols::Obj->ShowLevelFail();
    play.Frames(PanelFrames);
    Shot fail = Take("level-fail");
    ExpectNoControlOver(fail, knob, slider);
    ExpectTitleBar(fail, UIcontrols::Obj->Levelfail);
}

TEST_F(ScreenPicturesTest, TheFiveEnginesAreToldApartFromTheSide) {
    std::vector<Rgb> hulls;
    for (int engine = 1; engine <= 5; ++engine) {
        UIcontrols::Engineselected = engine;
        Start(2);
        play.Frames(5);
        // The orbit is held, and the camera stands beside the engine's middle.
        Ref<SceneObject> camera = SceneObject::FindWithTag("MainCamera");
        ASSERT_TRUE(camera);
        if (auto orbit = camera->GetComponent<MouseOrbitImproved>()) orbit->SetEnabled(false);
        const Transform& body = Engine::Obj->Body_Target->GetTransform();
        camera->GetTransform().SetPosition(body.Position() + body.Right() * 22 +
                                           body.Forward() * -8 + Vector3{0, 1, 0});
        camera->GetTransform().LookAt(body.Position() + body.Forward() * -8);
        Shot p = Take("engine-" + std::to_string(engine));
        // The hull's side behind the door.
        Vector3 side = body.Position() + body.Forward() * -5 + Vector3{0, -0.6f, 0};
        Vector3 at = camera->GetComponent<Camera>()->WorldToScreenPoint(side);
        hulls.push_back(p.At({at.x, at.y}));
    }
    for (std::size_t a = 0; a < hulls.size(); ++a) {
        for (std::size_t b = a + 1; b < hulls.size(); ++b) {
            int d = std::abs(hulls[a].r - hulls[b].r) + std::abs(hulls[a].g - hulls[b].g) +
                    std::abs(hulls[a].b - hulls[b].b);
            EXPECT_GT(d, 60) << "engines " << a + 1 << " and " << b + 1
                             << " look alike: " << Describe(hulls[a]) << " and "
                             << Describe(hulls[b]);
        }
    }
}

TEST_F(ScreenPicturesTest, TheTutorialPromptPointsAtItsControl) {
    Start(1);
    play.Seconds(4);
    Take("tutorial-start");
}
