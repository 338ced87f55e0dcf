// The window draws the scene model: cameras by depth, renderers, canvases with text, images and
// buttons. Each test builds a small scene, runs a real frame and checks pixels of the PNG the
// window saves.
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>

#include "platform/core/Builder.h"
#include "platform/present/Button.h"
#include "platform/present/Camera.h"
#include "platform/present/Canvas.h"
#include "platform/present/CanvasScaler.h"
#include "platform/present/Image.h"
#include "platform/present/InputFeed.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/RawImage.h"
#include "platform/present/Scrollbar.h"
#include "platform/present/SpriteRenderer.h"
#include "platform/present/Text.h"
#include "platform/present/TextMesh.h"
#include "platform/present/TrailRenderer.h"
#include "platform/present/UIHitTester.h"
#include "platform/present/UIRect.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/MobileAds.h"
#include "platform/window/GlPainter.h"
#include "platform/window/TextPainter.h"
#include "tests/window/WindowFixture.h"

using namespace platform;
using windowtest::Hex;
using windowtest::Png;

namespace {

// Turns scene units into expected pixels of the 320 by 240 window that the fixture opens before
// each test, then compares colours there. Pixels count from the bottom left, canvas positions from
// the screen centre. The helpers only read a saved Png, so a change to the scene shows only after
// another Frame() and another Screenshot(). Text is found by its darkness, which is why scenes
// measuring black ink put a light surface behind it. Flat UI colours are often compared exactly,
// while lit meshes get ranges because shading changes their values.
constexpr int CentreX = windowtest::Width / 2;
constexpr int CentreY = windowtest::Height / 2;

// Both edges belong to the box, so its width is x1 - x0 + 1: x 10..110 holds 101 columns.
struct Box {
    int x0, y0, x1, y1;  // screen pixels, inclusive
};

// Pixels in the box darker than `level` on every channel.
int DarkPixels(const Png& png, Box b, int level = 90) {
    int n = 0;
    for (int y = b.y0; y <= b.y1; ++y) {
        for (int x = b.x0; x <= b.x1; ++x) {
            // All three channels must be dark. Pure green has red and blue at 0 but green at 255,
            // so a green button does not count as ink.
            if (png.Red(x, y) < level && png.Green(x, y) < level && png.Blue(x, y) < level) ++n;
        }
    }
    return n;
}

// The smallest box around the dark pixels inside `within`.
Box InkBounds(const Png& png, Box within) {
    // Starts inside out, so the first dark pixel sets all four edges. Without ink the box stays
    // inverted: searching x 0..319 returns x0 = 319 and x1 = 0, a width of -318. Its midpoint is
    // then still the middle of the search area, so a centre check alone cannot prove there is ink;
    // callers also need a pixel count or a height check.
    Box ink{within.x1, within.y1, within.x0, within.y0};
    for (int y = within.y0; y <= within.y1; ++y) {
        for (int x = within.x0; x <= within.x1; ++x) {
            if (png.Red(x, y) < 90 && png.Green(x, y) < 90 && png.Blue(x, y) < 90) {
                ink = {std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x),
                       std::max(ink.y1, y)};
            }
        }
    }
    return ink;
}

// The upper limit on red keeps white from passing as sky, since white has a blue of 255 too.
bool IsSky(const Png& png, int x, int y) {
    return png.Blue(x, y) > 200 && png.Red(x, y) < 170;
}

// A 2 × 2 picture: red top-left, green top-right, blue bottom-left, white bottom-right.
Texture Quadrants() {
    // Four bytes a pixel, red, green, blue and alpha, with the top row first. An upside-down draw
    // would swap red with blue and green with white; a mirrored one would swap red with green.
    return Texture::Create("quadrants", 2, 2,
                           {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
}

// Returns the builder of the canvas, so tests hang their UI on it with Child(). Child positions
// count from the centre of the parent.
ObjectBuilder OverlayCanvas() {
    return Build("Canvas").Add<Canvas>().Add<UIHitTester>();
}

// Size 5 is half the height of the view, so 10 units fill 240 pixels: 24 pixels a unit. The pixel
// sums of the orthographic tests rest on this and on the window height.
void OrthoCamera(Vector3 at, float depth = 0) {
    Build("Ortho").At(at).Add<Camera>(CameraSettings{
        .projection = Projection::Orthographic, .orthographicSize = 5, .depth = depth});
}

class WindowDrawingTest : public windowtest::WindowTest {};

TEST_F(WindowDrawingTest, ABoxTextAndAButtonShowWhereTheSceneHasThem) {
    Build("Camera").At({0, 0, -10}).Add<Camera>(CameraSettings{.fieldOfView = 60});
    Build("Box").Scale({2, 2, 2}).Add<MeshRenderer>(PrimitiveShape::Cube, Color{1, 0, 0});
    auto canvas = OverlayCanvas();
    // The button covers x 10..110, y 20..60 (the canvas origin is the screen centre).
    auto button = canvas.Child("Button").At({-100, -80, 0});
    // The centre lies at 160 - 100 = 60 and 120 - 80 = 40, and half the size is 50 by 20, which
    // gives the edges above.
    button.Add<UIRect>(Vector2{100, 40}).Add<Image>(Sprite{}, Color{0, 1, 0}).Add<Button>();
    button.Child("Label").Add<UIRect>(Vector2{100, 40}).Add<Text>("OK", Color::Black(), 24);
    Frame();
    Png shot = Screenshot();
    ASSERT_EQ(shot.width, windowtest::Width);
    ASSERT_EQ(shot.height, windowtest::Height);

    EXPECT_GT(shot.Red(CentreX, CentreY), 120) << "box centre: " << Hex(shot.At(CentreX, CentreY));
    EXPECT_LT(shot.Green(CentreX, CentreY), 40) << "box centre: " << Hex(shot.At(CentreX, CentreY));
    EXPECT_TRUE(IsSky(shot, 5, CentreY)) << "left edge: " << Hex(shot.At(5, CentreY));
    // Four pixels in from the corner, clear of the label. The colour is exact because UI is not
    // lit.
    EXPECT_EQ(shot.At(14, 24), 0x00FF00FFu) << "button corner: " << Hex(shot.At(14, 24));
    Box label = InkBounds(shot, {10, 20, 110, 60});
    // The centre checks below expect (60, 40), which is also the midpoint of an empty InkBounds
    // result here, so this count is what proves that the label was drawn.
    EXPECT_GT(DarkPixels(shot, {10, 20, 110, 60}), 40) << "no label ink on the button";
    // "OK" is centred on the button, about 24 pixels of font high.
    EXPECT_NEAR((label.x0 + label.x1) / 2.0, 60, 4) << label.x0 << ".." << label.x1;
    EXPECT_NEAR((label.y0 + label.y1) / 2.0, 40, 4) << label.y0 << ".." << label.y1;
    EXPECT_NEAR(label.y1 - label.y0 + 1, 18, 4) << "cap height of a 24-pixel font";
}

TEST_F(WindowDrawingTest, MeshesAreLitFromAboveAndGeneratedMeshesDrawInTheirColour) {
    Build("Camera").At({0, 0, -10}).Add<Camera>(CameraSettings{.fieldOfView = 60});
    // The radius is 1.5 units, about 31 pixels at this distance, so the samples 25 pixels above
    // and below the centre stay on the ball.
    Build("Ball")
        .At({-2, 0, 0})
        .Scale({3, 3, 3})
        .Add<MeshRenderer>(PrimitiveShape::Sphere, Color::White());
    // A square facing the camera, wound counter-clockwise from the front.
    auto square =
        Mesh::Create("square", {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, {0, 1, 2, 0, 2, 3});
    Build("Square").At({1, -1, 0}).Add<MeshRenderer>(square, Color{0, 0, 1});
    Frame();
    Png shot = Screenshot();
    Vector3 ball = Camera::Live()[0]->WorldToScreenPoint({-2, 0, 0});
    int bx = static_cast<int>(ball.x), by = static_cast<int>(ball.y);
    EXPECT_GT(shot.Red(bx, by + 25), shot.Red(bx, by - 25) + 40)
        << "top " << Hex(shot.At(bx, by + 25)) << " bottom " << Hex(shot.At(bx, by - 25));
    // The square spans x 1..3 and y -1..1 in the world, so (2, 0, 0) is its centre.
    Vector3 sq = Camera::Live()[0]->WorldToScreenPoint({2, 0, 0});
    int sx = static_cast<int>(sq.x), sy = static_cast<int>(sq.y);
    EXPECT_GT(shot.Blue(sx, sy), 120) << Hex(shot.At(sx, sy));
    EXPECT_LT(shot.Red(sx, sy), 30) << Hex(shot.At(sx, sy));
}

// Two cameras see different boxes at the screen centre: the one of higher depth draws on top,
// and only the first clears the colour, so the big box of the main camera stays around the HUD's.
TEST_F(WindowDrawingTest, CamerasDrawByDepthAndOnlyTheFirstClears) {
    struct Case {
        float hudDepth;
        bool hudOnTop;
    };
    for (Case c : {Case{1, true}, Case{-1, false}}) {
        // Drops the cameras and boxes of the previous case, which would otherwise draw along with
        // the new ones. The window stays open across the reset.
        Runtime::Reset();
        OrthoCamera({0, 0, -10}, 0);
        Build("Box").Scale({4, 4, 4}).Add<MeshRenderer>(PrimitiveShape::Cube, Color{1, 0, 0});
        // At 24 pixels a unit the view reaches about 6.7 units to each side, so with 100 units
        // between them neither camera sees the other's box.
        OrthoCamera({100, 0, -10}, c.hudDepth);
        Build("HudBox").At({100, 0, 0}).Add<MeshRenderer>(PrimitiveShape::Cube, Color{0, 0, 1});
        Frame();
        Png shot = Screenshot();
        // The HUD box's front is 9.5 units from its camera, the main box's only 8 from its own.
        // Depth values kept from the first camera would therefore hide the HUD box even when its
        // camera draws last.
        bool blue = shot.Blue(CentreX, CentreY) > 120 && shot.Red(CentreX, CentreY) < 40;
        EXPECT_EQ(blue, c.hudOnTop)
            << "HUD depth " << c.hudDepth << ": " << Hex(shot.At(CentreX, CentreY));
        // 30 pixels out: inside the main box (48) but outside the HUD's (12).
        EXPECT_GT(shot.Red(CentreX + 30, CentreY), 120)
            << "HUD depth " << c.hudDepth << ": " << Hex(shot.At(CentreX + 30, CentreY));
        // The corner lies outside both boxes, so it shows the clear done by whichever camera came
        // first.
        EXPECT_TRUE(IsSky(shot, 5, 5)) << Hex(shot.At(5, 5));
    }
}

TEST_F(WindowDrawingTest, PicturesStayUprightAsSpritesImagesAndRawImages) {
    OrthoCamera({0, 0, -10});
    // A 2-pixel sprite scaled to 4 units: 96 pixels across at 24 pixels a unit, left of centre.
    Build("Sprite")
        .At({-3, 0, 0})
        .Scale({200, 200, 1})
        .Add<SpriteRenderer>(Sprite::FromTexture(Quadrants()));
    auto canvas = OverlayCanvas();
    canvas.Child("Image")
        .At({40, 60, 0})
        .Add<UIRect>(Vector2{60, 60})
        .Add<Image>(Sprite::FromTexture(Quadrants()));
    canvas.Child("Raw").At({40, -60, 0}).Add<UIRect>(Vector2{60, 60}).Add<RawImage>(Quadrants());
    Frame();
    Png shot = Screenshot();
    struct Where {
        const char* what;
        int cx, cy, half;
    };
    for (Where w : {Where{"sprite", CentreX - 72, CentreY, 48},
                    Where{"image", CentreX + 40, CentreY + 60, 30},
                    Where{"raw image", CentreX + 40, CentreY - 60, 30}}) {
        // Samples lie 4 pixels in from each corner, far from the middle lines where neighbouring
        // colours meet and filtering could mix them. For the sprite that is 44 pixels from its
        // centre, for the images 26.
        int in = w.half - 4;
        EXPECT_EQ(shot.At(w.cx - in, w.cy + in), 0xFF0000FFu) << w.what << " top-left";
        EXPECT_EQ(shot.At(w.cx + in, w.cy + in), 0x00FF00FFu) << w.what << " top-right";
        EXPECT_EQ(shot.At(w.cx - in, w.cy - in), 0x0000FFFFu) << w.what << " bottom-left";
        EXPECT_EQ(shot.At(w.cx + in, w.cy - in), 0xFFFFFFFFu) << w.what << " bottom-right";
    }
}

TEST_F(WindowDrawingTest, TextInTheWorldIsCentredOnItsObjectAndSizedByLineHeight) {
    OrthoCamera({0, 0, -10});
    // A white backdrop one unit behind the text. At 20 units it is 480 pixels wide and high, so it
    // fills the window and only the letters can be dark.
    Build("Back")
        .At({0, 0, 1})
        .Scale({20, 20, 1})
        .Add<MeshRenderer>(PrimitiveShape::Quad, Color::White());
    // Two units of line height at 24 pixels a unit, centred 2 units right of the centre.
    Build("Label").At({2, 0, 0}).Add<TextMesh>("HH", Color::Black(), 2.0f);
    Frame();
    Png shot = Screenshot();
    Box ink = InkBounds(shot, {0, 0, windowtest::Width - 1, windowtest::Height - 1});
    EXPECT_NEAR((ink.x0 + ink.x1) / 2.0, CentreX + 48, 3) << ink.x0 << ".." << ink.x1;
    EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, CentreY, 6) << ink.y0 << ".." << ink.y1;
    // Two units are 48 pixels of line height, and 0.63 of that is about 30. An empty result would
    // be negative here and fail.
    EXPECT_NEAR(ink.y1 - ink.y0 + 1, 30, 4) << "capitals are 0.63 of the line height";
}

TEST_F(WindowDrawingTest, UiTextWrapsAtSpacesWithinItsRect) {
    OrthoCamera({0, 0, -10});
    auto canvas = OverlayCanvas();
    canvas.Child("Back").Add<UIRect>(Vector2{320, 240}).Add<Image>(Sprite{}, Color::White());
    // About 190 pixels on one line; the rect is 120 wide.
    canvas.Child("Words")
        .Add<UIRect>(Vector2{120, 100})
        .Add<Text>("one two three four", Color::Black(), 20);
    Frame();
    Png shot = Screenshot();
    Box ink = InkBounds(shot, {0, 0, windowtest::Width - 1, windowtest::Height - 1});
    // This limit alone would also hold with no ink at all, as the inverted box has a negative
    // width; the lower limit on the height below rules that out.
    EXPECT_LE(ink.x1 - ink.x0 + 1, 120) << ink.x0 << ".." << ink.x1;
    // One line of 20-pixel text has capitals of only about 15 pixels, so more than 30 needs a
    // second line.
    EXPECT_GT(ink.y1 - ink.y0 + 1, 30) << "two lines expected, ink " << ink.y0 << ".." << ink.y1;
    EXPECT_LT(ink.y1 - ink.y0 + 1, 60) << "two lines expected, ink " << ink.y0 << ".." << ink.y1;
    EXPECT_NEAR((ink.y0 + ink.y1) / 2.0, CentreY, 4) << "the block is centred in its rect";
}

TEST_F(WindowDrawingTest, TheCanvasScalerScalesImagesAndTextTogether) {
    OrthoCamera({0, 0, -10});
    // Laid out for 160 x 120, shown on 320 x 240: two pixels a unit.
    auto canvas = OverlayCanvas().Add<CanvasScaler>(Vector2{160, 120}, 0.5f);
    canvas.Child("Panel").Add<UIRect>(Vector2{50, 50}).Add<Image>(Sprite{}, Color::White());
    canvas.Child("Letter").Add<UIRect>(Vector2{50, 50}).Add<Text>("H", Color::Black(), 20);
    Frame();
    Png shot = Screenshot();
    // The 50-unit panel becomes 100 pixels, reaching 50 from the centre: 45 is still on it and 55
    // is past its edge. Unscaled it would end at 25 and fail here.
    EXPECT_EQ(shot.At(CentreX + 45, CentreY + 45), 0xFFFFFFFFu) << "inside the 100-pixel panel";
    EXPECT_TRUE(IsSky(shot, CentreX + 55, CentreY + 55))
        << Hex(shot.At(CentreX + 55, CentreY + 55));
    Box ink = InkBounds(shot, {CentreX - 50, CentreY - 50, CentreX + 49, CentreY + 49});
    // Font size 20 doubles to 40. Were only the rectangles scaled, the capital would stay near 15
    // pixels.
    EXPECT_NEAR(ink.y1 - ink.y0 + 1, 29, 3) << "a capital of a 40-pixel font";
}

TEST_F(WindowDrawingTest, AnImageFadeBlendsItWithWhatIsBehind) {
    OrthoCamera({0, 0, -10});
    auto canvas = OverlayCanvas();
    canvas.Child("White").Add<UIRect>(Vector2{100, 100}).Add<Image>(Sprite{}, Color::White());
    // Added after the white image, so it draws over it.
    auto black = canvas.Child("Black");
    black.Add<UIRect>(Vector2{100, 100}).Add<Image>(Sprite{}, Color::Black());
    // With a duration of 0 the new alpha holds at once, without waiting for frames to pass.
    black.Get<Image>()->CrossFadeAlpha(0.25f, 0, false);
    Frame();
    Png shot = Screenshot();
    // A quarter of black over white.
    EXPECT_NEAR(shot.Red(CentreX, CentreY), 191, 3) << Hex(shot.At(CentreX, CentreY));
    black.Get<Image>()->CrossFadeAlpha(1, 1, false);
    for (int i = 0; i < 30; ++i) Frame();  // half a second of the one-second fade
    shot = Screenshot();
    // Halfway from 0.25 to 1 the alpha is 0.625. One frame moves the value by about 3 levels, so
    // the tolerance of 8 allows a frame or two of difference in when the fade starts.
    EXPECT_NEAR(shot.Red(CentreX, CentreY), 255 * (1 - 0.625), 8) << Hex(shot.At(CentreX, CentreY));
}

TEST_F(WindowDrawingTest, ATrailFollowsItsObjectAndFadesBehindIt) {
    OrthoCamera({0, 0, -10});
    auto mover = Build("Mover").At({-4, 0, 0});
    mover.Add<TrailRenderer>(10.0f, 0.5f, Color{1, 0, 0});
    // 41 frames in steps of 0.2 take the object from x -4 to 4. A Frame() after each move lets the
    // trail record the way; a single jump would leave no points between.
    for (int i = 0; i <= 40; ++i) {
        mover.GetTransform().SetPosition({-4.0f + 0.2f * static_cast<float>(i), 0, 0});
        Frame();
    }
    Png shot = Screenshot();
    // Six pixels inside each end of the path: 250 near the object, 70 near the start.
    int headX = CentreX + 4 * 24 - 6, tailX = CentreX - 4 * 24 + 6;
    EXPECT_GT(shot.Red(headX, CentreY), 200) << "near the object: " << Hex(shot.At(headX, CentreY));
    EXPECT_LT(shot.Red(headX, CentreY + 20), 170)
        << "off the trail: " << Hex(shot.At(headX, CentreY + 20));
    // A faded trail lets the sky through, and the sky's red is well below the trail's.
    EXPECT_LT(shot.Red(tailX, CentreY), shot.Red(headX, CentreY) - 40)
        << "the old end should have faded";
}

TEST_F(WindowDrawingTest, AScrollbarShowsItsHandleAtItsValue) {
    OrthoCamera({0, 0, -10});
    auto canvas = OverlayCanvas();
    auto bar = canvas.Child("Bar");
    bar.Add<UIRect>(Vector2{200, 20}).Add<Image>(Sprite{}, Color::White()).Add<Scrollbar>();
    for (float value : {0.0f, 1.0f}) {
        bar.Get<Scrollbar>()->SetValue(value);
        Frame();
        Png shot = Screenshot();
        // The bar runs x 60..260; its handle is a fifth of it.
        bool left = shot.Red(70, CentreY) < 100, right = shot.Red(250, CentreY) < 100;
        EXPECT_EQ(left, value == 0)
            << "value " << value << " at the left: " << Hex(shot.At(70, CentreY));
        EXPECT_EQ(right, value == 1)
            << "value " << value << " at the right: " << Hex(shot.At(250, CentreY));
    }
}

TEST_F(WindowDrawingTest, ACameraCanvasShowsWhereItsCameraSeesIt) {
    Build("Camera").At({0, 0, -10}).Add<Camera>(CameraSettings{.fieldOfView = 60});
    auto camera = Camera::Live()[0];
    // A canvas in the world, 0.02 units to its unit, with a 100-unit square 2 units up.
    auto canvas = Build("WorldCanvas").At({0, 2, 0}).Scale({0.02f, 0.02f, 0.02f});
    canvas.Add<Canvas>(CanvasMode::Camera);
    canvas.Get<Canvas>()->SetWorldCamera(Ref<Camera>(camera));
    canvas.Child("Square").Add<UIRect>(Vector2{100, 100}).Add<Image>(Sprite{}, Color{1, 0, 1});
    Frame();
    Png shot = Screenshot();
    // Asks the same camera where the point lands, so the check follows the projection instead of a
    // fixed pixel.
    Vector3 at = camera->WorldToScreenPoint({0, 2, 0});
    int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
    EXPECT_EQ(shot.At(x, y), 0xFF00FFFFu) << "at " << x << "," << y << ": " << Hex(shot.At(x, y));
    // The square is about 42 pixels high, so 30 below its centre is past its lower edge.
    EXPECT_TRUE(IsSky(shot, x, y - 30)) << Hex(shot.At(x, y - 30));
}

TEST_F(WindowDrawingTest, AnAdvertCoversTheScreenUntilItCloses) {
    OrthoCamera({0, 0, -10});
    InterstitialAd ad("unit-w");
    ad.Load();
    // Load() leaves the request open; completing it here, by the unit's name, has to come before
    // Show().
    ASSERT_TRUE(MobileAds::CompleteLoad("unit-w"));
    Frame();
    ad.Show();
    Frame();
    Png shot = Screenshot();
    EXPECT_EQ(shot.At(5, 5), 0x1F1F29FFu) << "the advert's panel: " << Hex(shot.At(5, 5));
    int light = 0;
    // Counts bright pixels along one row. The panel's red is only 0x1F, so those above 200 belong
    // to the lettering.
    for (int x = 0; x < windowtest::Width; ++x) light += shot.Red(x, CentreY + 18) > 200 ? 1 : 0;
    EXPECT_GT(light, 10) << "the advert's label";
    ASSERT_TRUE(MobileAds::Close("unit-w"));
    Frame();
    EXPECT_TRUE(IsSky(Screenshot(), 5, 5)) << "the scene again once it closed";
}

TEST_F(WindowDrawingTest, AScreenshotThatCannotBeWrittenIsLoggedAndLosesNothing) {
    OrthoCamera({0, 0, -10});
    Frame();
    std::string kept = dir.File("kept.png");
    { std::ofstream(kept) << "an older file"; }
    // Without write permission on the folder no file can be created or replaced in it, yet an
    // existing file can still be opened and overwritten. A failed save that leaves the old text
    // therefore shows that the picture is not written straight over the old file.
    std::filesystem::permissions(
        dir.path, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    LogCapture log;
    bool saved = WindowApp::SaveScreenshot(kept);
    bool missing = WindowApp::SaveScreenshot(dir.File("no-such-folder/shot.png"));
    // Restored before the checks, because files cannot be removed from a folder without write
    // permission.
    std::filesystem::permissions(dir.path, std::filesystem::perms::owner_all);
    EXPECT_FALSE(missing);
    // The missing folder makes a save fail for root as well, so this error is expected for every
    // user.
    EXPECT_TRUE(log.HasError("cannot save the screenshot")) << log.Dump();
    if (getuid() != 0) {  // root writes into read-only folders anyway
        EXPECT_FALSE(saved);
        std::ifstream in(kept);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "an older file");
    }
    Frame();
    EXPECT_EQ(WindowApp::FramesDrawn(), 2) << "frames go on after the failure";
}

TEST_F(WindowDrawingTest, AMissingFontIsLoggedAndTextIsSkipped) {
    // A painter of its own, with no font loaded, using the graphics context of the window that the
    // fixture opened.
    GlPainter painter;
    TextPainter text(painter);
    LogCapture log;
    EXPECT_FALSE(text.LoadFont("/no/such/font.ttf"));
    EXPECT_TRUE(log.HasError("cannot read the font '/no/such/font.ttf'")) << log.Dump();
    painter.BeginFrame(windowtest::Width, windowtest::Height);
    painter.BeginScreen();
    // Must return without drawing or crashing, since no font was loaded; measuring then gives a
    // width of 0.
    text.Draw("Hello", TextStyle{}, Matrix4::Identity(), Rgba{});
    EXPECT_EQ(text.Measure("Hello", TextStyle{}).x, 0.0f);
    EXPECT_TRUE(WindowApp::HasFont()) << "the window's own font is found through fontconfig";
}

}  // namespace

TEST_F(WindowDrawingTest, AnOutlinedTextHasADarkRimThatReadsOverLightPictures) {
    // There is no camera in this scene, so the overlay canvas has to draw without one.
    auto canvas = OverlayCanvas();
    canvas.Child("Sky").Add<UIRect>(Vector2{320, 240}).Add<Image>(Sprite{}, Color{1, 1, 1});
    auto plain = canvas.Child("Plain").At({-80, 0, 0});
    plain.Add<UIRect>(Vector2{150, 60}).Add<Text>("HELLO", Color{1, 1, 1}, 28);
    auto rimmed = canvas.Child("Rimmed").At({80, 0, 0});
    rimmed.Add<UIRect>(Vector2{150, 60}).Add<Text>("HELLO", Color{1, 1, 1}, 28);
    rimmed.Get<Text>()->SetOutline(Color{0, 0, 0, 1});
    Frame();
    Png shot = Screenshot();
    // White on white leaves nothing to see; the rim draws the letters' edges in black.
    EXPECT_EQ(DarkPixels(shot, {CentreX - 155, CentreY - 30, CentreX - 5, CentreY + 30}), 0);
    EXPECT_GT(DarkPixels(shot, {CentreX + 5, CentreY - 30, CentreX + 155, CentreY + 30}), 100)
        << "no rim around the outlined text";
}

TEST_F(WindowDrawingTest, AHeldButtonDrawsDarkerAndSmallerUntilItIsReleased) {
    auto canvas = OverlayCanvas();
    canvas.Child("Button")
        .Add<UIRect>(Vector2{100, 60})
        .Add<Image>(Sprite{}, Color{0, 1, 0})
        .Add<Button>();
    const Vector2 centre{CentreX, CentreY};
    InputFeed::PressPointer(centre);
    Frame();
    Png held = Screenshot();
    InputFeed::ReleasePointer(centre);
    // Two frames pass before the second picture, by which time the button must be back at full
    // size and colour.
    Frame();
    Frame();
    Png released = Screenshot();
    // The edge of the button is 50 pixels out; the held button shrinks by 6 %.
    const int edgeX = CentreX + 48;
    EXPECT_LT(held.Green(CentreX, CentreY), 230)
        << "held centre: " << Hex(held.At(CentreX, CentreY));
    // The lower limit shows that the button is still drawn there and only darkened.
    EXPECT_GT(held.Green(CentreX, CentreY), 150)
        << "held centre: " << Hex(held.At(CentreX, CentreY));
    EXPECT_LT(held.Green(edgeX, CentreY), 150)
        << "the held button did not shrink: " << Hex(held.At(edgeX, CentreY));
    EXPECT_EQ(released.At(CentreX, CentreY), 0x00FF00FFu) << Hex(released.At(CentreX, CentreY));
    EXPECT_EQ(released.At(edgeX, CentreY), 0x00FF00FFu) << Hex(released.At(edgeX, CentreY));
}

// A button drawn as a rim with a face on it: while it is not interactable the face greys too,
// not only the rim that carries the button.
TEST_F(WindowDrawingTest, ANonInteractableButtonGreysWithItsFace) {
    auto canvas = OverlayCanvas();
    auto button = canvas.Child("Button")
                      .Add<UIRect>(Vector2{100, 60})
                      .Add<Image>(Sprite{}, Color{0, 0.5f, 0})
                      .Add<Button>();
    // The face covers the centre and leaves 5 pixels of rim on each side, so the centre samples
    // below read the face, not the image that carries the button.
    button.Child("Face").Add<UIRect>(Vector2{90, 50}).Add<Image>(Sprite{}, Color{0, 1, 0});
    button.Get<Button>()->SetInteractable(false);
    Frame();
    Png dead = Screenshot();
    button.Get<Button>()->SetInteractable(true);
    Frame();
    Png live = Screenshot();
    EXPECT_LT(dead.Green(CentreX, CentreY), 160) << "dead face: " << Hex(dead.At(CentreX, CentreY));
    // Full green also proves that the sample is on the face, as the rim has only half of it.
    EXPECT_EQ(live.At(CentreX, CentreY), 0x00FF00FFu) << Hex(live.At(CentreX, CentreY));
}

TEST_F(WindowDrawingTest, ACameraDrawsOnlyTheLayersOfItsCullingMask) {
    constexpr int MapLayer = 12;
    Build("Camera")
        .At({0, 0, -10})
        .Add<Camera>(CameraSettings{.fieldOfView = 60, .cullingMask = ~(1u << MapLayer)});
    Build("Seen").At({-2, 0, 0}).Add<MeshRenderer>(PrimitiveShape::Cube, Color{1, 0, 0});
    // Carries both a mesh and a text, so either one ignoring the mask would spoil the sky at its
    // place.
    Build("MapOnly")
        .Layer(MapLayer)
        .At({2, 0, 0})
        .Add<MeshRenderer>(PrimitiveShape::Cube, Color{0, 0, 1})
        .Add<TextMesh>("MAP", Color::Black(), 1);
    Frame();
    Png shot = Screenshot();
    // One unit at 10 units' distance is about 21 pixels on a 240-pixel-high screen.
    const int left = CentreX - 42, right = CentreX + 42;
    EXPECT_GT(shot.Red(left, CentreY), 120) << Hex(shot.At(left, CentreY));
    EXPECT_TRUE(IsSky(shot, right, CentreY))
        << "the map layer shows: " << Hex(shot.At(right, CentreY));
}

// Closed solids skip their back faces; a mirroring scale turns their winding, and the next
// draw must not inherit the culling of the one before it.
TEST_F(WindowDrawingTest, ClosedSolidsShowTheirOutsideMirroredOrNotAndOpenMeshesBothSides) {
    Build("Camera").At({0, 0, -10}).Add<Camera>(CameraSettings{.fieldOfView = 60});
    std::vector<Vector3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    std::vector<int> triangles;
    // Six faces, each wound counter-clockwise as seen from outside. A face a, b, c, d is split
    // into a, b, c and a, c, d, which keeps the winding; turning one face round would make it a
    // back face.
    for (auto q : {std::array{0, 1, 3, 2},
                   {4, 6, 7, 5},
                   {0, 2, 6, 4},
                   {1, 5, 7, 3},
                   {1, 0, 4, 5},
                   {2, 3, 7, 6}})
        triangles.insert(triangles.end(), {q[0], q[1], q[2], q[0], q[2], q[3]});
    auto box = Mesh::Create("box", corners, triangles);
    // A square whose front faces away from the camera.
    auto away =
        Mesh::Create("away", {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}}, {0, 1, 2, 0, 2, 3});
    Build("Plain").At({-3, 0, 0}).Scale({2, 2, 2}).Add<MeshRenderer>(box, Color{1, 0, 0});
    // The negative x scale reverses the winding on screen. Unless the culling is turned to match,
    // the near face vanishes and the inside of the far one shows.
    Build("Mirrored").At({0, 0, 0}).Scale({-2, 2, 2}).Add<MeshRenderer>(box, Color{1, 0, 0});
    // Comes after the closed boxes and shows its back to the camera, so culling left on from them
    // would make it disappear.
    Build("Back").At({2.5f, -0.5f, 0}).Add<MeshRenderer>(away, Color{0, 0, 1});
    Frame();
    Png shot = Screenshot();
    auto at = [](Vector3 p) {
        Vector3 s = Camera::Live()[0]->WorldToScreenPoint(p);
        return std::array{static_cast<int>(s.x), static_cast<int>(s.y)};
    };
    // The boxes are sampled at z -1, the middle of their near faces, and the square at its centre,
    // half a unit from its corner on x and y.
    auto plain = at({-3, 0, -1}), mirrored = at({0, 0, -1}), back = at({3, 0, 0});
    EXPECT_GT(shot.Red(plain[0], plain[1]), 150) << Hex(shot.At(plain[0], plain[1]));
    EXPECT_NEAR(shot.Red(mirrored[0], mirrored[1]), shot.Red(plain[0], plain[1]), 4)
        << "the mirrored box shows another face: " << Hex(shot.At(mirrored[0], mirrored[1]));
    EXPECT_GT(shot.Blue(back[0], back[1]), 100) << Hex(shot.At(back[0], back[1]));
    EXPECT_LT(shot.Red(back[0], back[1]), 30) << Hex(shot.At(back[0], back[1]));
}
