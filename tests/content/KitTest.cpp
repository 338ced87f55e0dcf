/*
 * Checks the shared interface kit: colour contrast, generated star and coin pictures, and the
 * panels, rows and stars built for screens and for the HUD. Picture tests read single pixels
 * through At; layout tests build real objects under a fresh root and look at what the kit hands
 * back.
 */
#include <gtest/gtest.h>

#include "content/ui/Kit.h"
#include "platform/core/Runtime.h"
#include "platform/present/Image.h"
#include "platform/present/Text.h"
#include "platform/present/TextMesh.h"
#include "platform/present/UIRect.h"
#include "tests/support/Printers.h"

using namespace platform;
namespace kit = content::kit;

namespace {

// The runtime is reset on both sides of a test, so objects built by one are not left for the next.
class KitTest : public ::testing::Test {
  protected:
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
};

// Straight-alpha pixel of a sprite's texture, x from the left, y from the top.
struct Pixel {
    // Held as int, so that differences such as r - b can go below zero without wrapping.
    int r, g, b, a;
};
Pixel At(const Sprite& s, int x, int y) {
    const auto& p = s.GetTexture().Pixels();
    // Four bytes per pixel, rows from the top: in a texture 64 wide, x 1 and y 1 start at (1 * 64
    // + 1) * 4 = 260. Coordinates are not checked against the size.
    std::size_t i = static_cast<std::size_t>((y * s.GetTexture().Width() + x) * 4);
    return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

}  // namespace

// A ratio of 4.5 is the usual WCAG minimum for normal text. A new pairing of text and background
// belongs in this table, since only listed pairs are tested.
TEST_F(KitTest, EveryTextColourReadsOnTheColoursItIsPutOn) {
    struct Case {
        const char* pair;
        Color text, on;
    };
    const Case cases[] = {
        {"light on primary", kit::colour::TextLight, kit::colour::Primary},
        {"light on secondary", kit::colour::TextLight, kit::colour::Secondary},
        {"light on danger", kit::colour::TextLight, kit::colour::Danger},
        {"light on surface", kit::colour::TextLight, kit::colour::Surface},
        {"light on backdrop", kit::colour::TextLight, kit::colour::Backdrop},
        {"gold on surface", kit::colour::Gold, kit::colour::Surface},
        {"dark on gold", kit::colour::TextDark, kit::colour::Gold},
        {"hint on the outline", kit::colour::Hint, kit::colour::Outline},
    };
    for (const Case& c : cases) {
        EXPECT_GE(kit::Contrast(c.text, c.on), 4.5f) << c.pair;
    }
    // Pins the formula itself: white on black gives (1 + 0.05) / (0 + 0.05) = 21, the largest
    // ratio possible.
    EXPECT_NEAR(kit::Contrast(Color::White(), Color::Black()), 21.0f, 0.01f);
}

TEST_F(KitTest, LitStarsAreGoldUnlitStarsGreyAndTheCornersClear) {
    Sprite lit = kit::StarSprite(true), unlit = kit::StarSprite(false), coin = kit::CoinSprite();
    ASSERT_TRUE(lit && unlit && coin);
    const int mid = lit.GetTexture().Width() / 2;
    // The stars are sampled 10 pixels below the middle, as y runs downwards; the coin is sampled
    // at its middle.
    Pixel l = At(lit, mid, mid + 10), u = At(unlit, mid, mid + 10), c = At(coin, mid, mid);
    EXPECT_EQ(l.a, 255);
    EXPECT_GT(l.r, 200);
    // Gold is told by red far above blue, which leaves room to adjust the exact shade.
    EXPECT_GT(l.r - l.b, 120) << "a lit star is gold";
    EXPECT_LT(u.r, 80) << "an unlit star is dark inside";
    EXPECT_LT(u.a, 255) << "an unlit star lets the panel through";
    EXPECT_GT(c.r - c.b, 120) << "the coin is gold";
    // The pixel at 1, 1 lies near the top left corner, outside each shape, and must be fully
    // transparent.
    for (const Sprite& s : {lit, unlit, coin}) EXPECT_EQ(At(s, 1, 1).a, 0) << s.Name();
    EXPECT_EQ(kit::StarSprite(true), lit) << "one picture per process";
}

TEST_F(KitTest, StarsLightFromTheLeftAndRowsHandBackTheirValue) {
    auto screen = kit::Screen(Build("Root"), "Screen", 3);
    auto panel = kit::Panel(screen, {.name = "Panel", .title = "LEVEL COMPLETE"});
    auto stars = kit::Stars(panel, "Stars", {0, 100, 0});
    for (int lit : {0, 2, 3}) {
        // For 2 lit, stars 0 and 1 are active and star 2 is not.
        kit::LightStars(stars, lit);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(stars[static_cast<std::size_t>(i)]->ActiveSelf(), i < lit)
                << "star " << i << " of " << lit;
    }
    Ref<Text> value = kit::Row(panel, "Time", "TIME", 0);
    ASSERT_TRUE(value);
    // The reference returned is the changing value, not the caption, so a caller can write to it
    // directly.
    EXPECT_EQ(value->Object().Name(), "Value");
    EXPECT_EQ(value->Outline(), kit::colour::Outline);
    // The action sits inside the panel's lower edge, clear of the safe margin.
    Vector3 action = kit::PanelActionAt(panel);
    // Half the button's height below its centre is its lower edge, which must lie in the panel's
    // lower half.
    EXPECT_LT(action.y - kit::MinButton / 2, 0);
    EXPECT_GE(action.y - kit::MinButton / 2, -kit::PanelSize.y / 2 + kit::SafeMargin);
    auto button = kit::UiButton(panel, {.name = "Next", .label = "NEXT", .at = action});
    // Whatever its label, the button must be at least the minimum height.
    EXPECT_GE(button.Get<UIRect>()->Size().y, kit::MinButton);
}

TEST_F(KitTest, HudLabelsAreOutlinedAndHudStarsStartUnlit) {
    auto hud = Build("Hud");
    Ref<TextMesh> label = kit::hud::Label(hud, "Hint", {0, 0, 0}, "JUNCTION AHEAD");
    EXPECT_EQ(label->Outline(), kit::colour::Outline);
    auto panel = kit::hud::Panel(hud, "Panel", "PAUSED");
    auto stars = kit::hud::Stars(panel, {0, 1, 0});
    for (const auto& star : stars) EXPECT_FALSE(star->ActiveSelf());
    Ref<TextMesh> row = kit::hud::Row(panel, "Time", "TIME", 0);
    // HUD rows follow the same naming as the screen rows, though their text is a TextMesh.
    EXPECT_EQ(row->Object().Name(), "Value");
}
