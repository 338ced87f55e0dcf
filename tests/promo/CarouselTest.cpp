// The pop-ad carousel and its smoother variant: the cycle on game time, the slide speed on
// real time, the dots, the game on show, and restarts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Builder.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/present/Image.h"
#include "platform/present/RawImage.h"
#include "platform/present/Text.h"
#include "promo/MoreGames.h"
#include "promo/ScrollViewController.h"
#include "promo/UISdkInterstitial.h"
#include "tests/promo/PromoFixture.h"

using namespace platform;

namespace {

// Builds both carousels by hand, steps the runtime frame by frame, and compares the slide index,
// strip offset, dot colours and shown text with values worked out from the frame time. The fixture
// first makes the MoreGames object that supplies names, pictures and store ids; Carousel() then
// wires up a panel that shows them, and FramesTo moves the clock on. The slide index is static, so
// it is read through UISdkInterstitial even when ScrollViewController drives the cycle. Frame
// numbers within a test must rise, since the clock cannot be run back.
const Color Gray{0.5f, 0.5f, 0.5f, 1};

class CarouselTest : public promotest::PromoTest {
  protected:
    // The base SetUp resets the runtime, so the seed and the frame time are set after it. The
    // fixed seed makes the random review counts the same on each run.
    void SetUp() override {
        PromoTest::SetUp();
        Random::Seed(7);
        Runtime::SetFrameTime(0.25);  // exact in binary: the cycle's edges fall on frames
        BuildScope scope;
        Build("Games").With<MoreGames>([](MoreGames& m) {
            m.gameInfo =
                "Harbour Hop\ncom.example.a\nA\nSky Courier\ncom.example.b\nB\n"
                "Mine Cart Rush\ncom.example.c\nC\n";
            m.big_sprite = {Texture::Create("Big0", 8, 4), Texture::Create("Big1", 8, 4),
                            Texture::Create("Big2", 8, 4)};
        });
    }

    // The scope holds back creation until the function returns, so the component wakes with its
    // strip, dots, pictures and texts already wired.
    Ref<UISdkInterstitial> Carousel() {
        BuildScope scope;
        auto panel = Build("PopAd");
        auto strip = panel.Child("Strip");
        panel.With<UISdkInterstitial>([&](UISdkInterstitial& c) {
            c.content = Ref<Transform>(&strip.GetTransform());
            c.dot1 = panel.Child("Dot1").Add<Image>().Get<Image>();
            c.dot2 = panel.Child("Dot2").Add<Image>().Get<Image>();
            c.dot3 = panel.Child("Dot3").Add<Image>().Get<Image>();
            for (int i = 0; i < 3; ++i) {
                c.pop_image.push_back(
                    strip.Child("Slide" + std::to_string(i)).Add<RawImage>().Get<RawImage>());
            }
            c.pop_name = panel.Child("Name").Add<Text>().Get<Text>();
            c.pop_pinglun = panel.Child("Reviews").Add<Text>().Get<Text>();
            c.pop_icon = panel.Child("Icon").Add<RawImage>().Get<RawImage>();
        });
        return panel.Get<UISdkInterstitial>();
    }
    // Frame numbers are absolute, counted from the reset in SetUp. A number already reached runs
    // nothing.
    static void FramesTo(int frame) {
        while (Time::FrameCount() < frame) Runtime::Frame();
    }
};

TEST_F(CarouselTest, TheSlideChangesAfterThreeSixAndNineSeconds) {
    Ref<UISdkInterstitial> c = Carousel();
    // The edges are strict: at exactly 3 s (frame 12) slide 0 is still up, and 3.25 s brings slide
    // 1. Passing 9 s sets the clock to 0, not 0.25, so frame 37 is the new zero and the next
    // change comes 13 frames later, at frame 50.
    struct Step {
        int frame;  // a quarter second each
        int index;
        float time;
    } steps[] = {
        {1, 0, 0.25f}, {12, 0, 3}, {13, 1, 3.25f}, {24, 1, 6},     {25, 2, 6.25f},
        {36, 2, 9},    {37, 0, 0}, {49, 0, 3},     {50, 1, 3.25f},
    };
    for (const Step& s : steps) {
        FramesTo(s.frame);
        EXPECT_EQ(UISdkInterstitial::_index, s.index) << "frame " << s.frame;
        EXPECT_FLOAT_EQ(c->time, s.time) << "frame " << s.frame;
    }
}

// Slides 0, 1 and 2 rest at 892, 0 and -892. A frame moves the strip 3000 * 0.25 = 750 units: 892
// goes to 142, and the next step would reach -608 but is held at 0. All of these values are exact
// in a float, so plain equality works.
TEST_F(CarouselTest, TheStripSlidesAtRealTimeSpeedAndNeverPassesItsRestingPlaces) {
    Ref<UISdkInterstitial> c = Carousel();
    Ref<Transform> strip = c->content;
    FramesTo(1);
    EXPECT_EQ(strip->LocalPosition().x, 892) << "slide 0 after the first wait";
    EXPECT_EQ(c->dot1->GetColor(), Gray);
    FramesTo(13);
    EXPECT_EQ(c->distance, 892 - 750) << "3000 units a second for a quarter second";
    FramesTo(14);
    EXPECT_EQ(c->distance, 0) << "a step of 750 stops at the resting place";
    // The gray dot marks the slide on show; the dot left behind must turn white again.
    EXPECT_EQ(c->dot2->GetColor(), Gray);
    EXPECT_EQ(c->dot1->GetColor(), Color::White());
    FramesTo(26);
    EXPECT_EQ(c->distance, -892);
    EXPECT_EQ(strip->LocalPosition(), (Vector3{-892, 0, 0}));
    FramesTo(37);
    EXPECT_EQ(c->distance, 892) << "the jump back";

    // Half the time scale: the cycle clock runs at half speed, the slide does not.
    Time::SetTimeScale(0.5f);
    // At half scale a frame adds 0.125 s, so 24 frames give exactly 3 s, still slide 0, and the
    // 25th tips it over. The strip has then moved a full 750, not 375, which shows that its speed
    // ignores the scale.
    FramesTo(37 + 25);  // 3.125 s of game time
    EXPECT_EQ(UISdkInterstitial::_index, 1);
    EXPECT_EQ(c->distance, 892 - 750);
}

TEST_F(CarouselTest, TheGameOnShowFollowsTheSlideAndTheBannerOpensIt) {
    Ref<UISdkInterstitial> c = Carousel();
    FramesTo(1);
    EXPECT_EQ(c->pop_image[2]->GetTexture().Name(), "Big2");
    EXPECT_EQ(c->pop_name->GetText(), "Harbour Hop");
    EXPECT_EQ(c->pop_pinglun->GetText(), c->pinglunNum[0]);
    FramesTo(13);
    EXPECT_EQ(c->pop_name->GetText(), "Sky Courier");
    EXPECT_EQ(c->pop_pinglun->GetText(), c->pinglunNum[1]);
    c->OpenBigURL();
    ASSERT_FALSE(Opened().empty());
    EXPECT_EQ(Opened().back(), promotest::Store + "details?id=com.example.b");
}

TEST_F(CarouselTest, DisablingAndEnablingRestartsAtSlideZeroWithFreshReviewCounts) {
    Ref<UISdkInterstitial> c = Carousel();
    FramesTo(26);
    // A copy, not a reference, so the counts drawn on enabling can be compared with the old ones.
    const auto before = c->pinglunNum;
    c->Object().SetActive(false);
    // The index and the clock go back to zero inside SetActive itself, before another frame runs.
    EXPECT_EQ(UISdkInterstitial::_index, 0);
    EXPECT_EQ(c->time, 0);
    Runtime::Frame();
    c->Object().SetActive(true);
    EXPECT_NE(c->pinglunNum, before);
    EXPECT_EQ(c->distance, -892) << "the strip keeps its offset until the wait has ended";
    Runtime::Frame();
    EXPECT_EQ(c->distance, 892);
    EXPECT_EQ(UISdkInterstitial::_index, 0);
}

TEST_F(CarouselTest, AtTimeScaleZeroTheCycleStandsAndANewShowingWaits) {
    Ref<UISdkInterstitial> c = Carousel();
    FramesTo(4);
    Time::SetTimeScale(0);
    // FramesTo ends here because frames are still counted at time scale zero; the cycle clock
    // stays at the 1 s reached after four frames.
    FramesTo(100);
    EXPECT_EQ(c->time, 1);
    EXPECT_EQ(UISdkInterstitial::_index, 0);
    c->Object().SetActive(false);
    // No slide rests at -5, so if the first wait ended and placed the strip, the marker would be
    // overwritten.
    c->distance = -5;
    c->Object().SetActive(true);
    FramesTo(120);
    EXPECT_EQ(c->distance, -5) << "the first wait does not end";
}

TEST_F(CarouselTest, ReviewCountsReadAsThousandsAndRemainder) {
    struct Case {
        int r;
        // The remainder is not padded with zeros: 1005 gives "(1,5)", not "(1,005)".
        const char* text;
    } cases[] = {{1000, "(1,0)"}, {1005, "(1,5)"}, {2345, "(2,345)"}, {4999, "(4,999)"}};
    for (const Case& c : cases) EXPECT_EQ(UISdkInterstitial::ReviewCountText(c.r), c.text);
    Ref<UISdkInterstitial> c = Carousel();
    for (const std::string& text : c->pinglunNum) {
        // "(" thousands 1 to 4 "," remainder 0 to 999 ")"
        const std::size_t comma = text.find(',');
        // The shortest text, "(1,0)", has five characters. This must hold before the fixed
        // positions below are read.
        ASSERT_TRUE(text.size() >= 5 && text.front() == '(' && text.back() == ')' && comma == 2)
            << text;
        EXPECT_TRUE(text[1] >= '1' && text[1] <= '4') << text;
        // Drops the bracket, digit and comma in front and the bracket behind: "(2,345)" has seven
        // characters, so three are taken from position 3, "345". A single zero is allowed, a
        // leading one is not.
        const std::string rest = text.substr(3, text.size() - 4);
        EXPECT_TRUE(!rest.empty() && rest.size() <= 3 &&
                    rest.find_first_not_of("0123456789") == std::string::npos &&
                    (rest.size() == 1 || rest[0] != '0'))
            << text;
    }
}

TEST_F(CarouselTest, TheSmootherVariantRunsATenSecondCycleWithoutOvershoot) {
    Runtime::SetFrameTime(0.05);
    Ref<ScrollViewController> s;
    {
        // The block closes before the first frame, so creation runs with the strip and the dot
        // set. The other dots stay unset, and the component must cope with that.
        BuildScope scope;
        auto strip = Build("Strip");
        s = Build("Scroll")
                .With<ScrollViewController>([&](ScrollViewController& v) {
                    v.content = Ref<Transform>(&strip.GetTransform());
                    v.dot2 = Build("Dot2").Add<Image>().Get<Image>();
                })
                .Get<ScrollViewController>();
    }
    // The slide index by cycle time, away from the edges where rounding decides.
    auto expected = [](float t) { return t < 0.99f ? 0 : t < 4.99f ? 1 : t < 9.99f ? 2 : 0; };
    float last = 892;
    for (int frame = 1; frame <= 210; ++frame) {
        Runtime::Frame();
        // Multiplying the frame number keeps rounding from building up in t, while the component's
        // own clock may land on either side of an edge. With frames 0.05 s apart, the 0.02 s
        // margin leaves out just frames 20, 100 and 200.
        const float t = 0.05f * static_cast<float>(frame);
        ASSERT_TRUE(std::isfinite(s->distance));
        ASSERT_GE(s->distance, -892) << "frame " << frame;
        ASSERT_LE(s->distance, 892) << "frame " << frame;
        // The restart sets the clock to 0 and may send the strip from -892 back to 892, the one
        // move to the right that is allowed.
        if (s->time > 0) {
            EXPECT_LE(s->distance, last) << "it only moves one way in a cycle, frame " << frame;
        }
        last = s->distance;
        const bool nearEdge =
            std::fabs(t - 1) < 0.02f || std::fabs(t - 5) < 0.02f || std::fabs(t - 10) < 0.02f;
        if (!nearEdge && t < 10) {
            EXPECT_EQ(UISdkInterstitial::_index, expected(t)) << "at " << t << " s";
        }
    }
    EXPECT_EQ(s->dot2->GetColor(), Color::White());
    // A frame without game time must neither move the strip nor turn the offset into a NaN or an
    // infinity.
    Time::SetTimeScale(0);
    const float held = s->distance;
    Runtime::RunFrames(5);
    EXPECT_TRUE(std::isfinite(s->distance));
    EXPECT_EQ(s->distance, held);
}

TEST_F(CarouselTest, TheSmootherVariantSettlesInAboutItsSmoothTime) {
    Runtime::SetFrameTime(0.05);
    Ref<ScrollViewController> s =
        Build("Scroll").Add<ScrollViewController>().Get<ScrollViewController>();
    // At 0.05 s a frame, 40 frames are 2 s, so the slide from 892 to 0 has had one second. The
    // later 80 frames reach 6 s, one second after the change to slide 2 at 5 s.
    Runtime::RunFrames(40);  // 1 s of rest, then 1 s of sliding
    EXPECT_NEAR(s->distance, 0, 9) << "within 1 % of the slide";
    Runtime::RunFrames(80);  // to 6 s
    EXPECT_NEAR(s->distance, -892, 9);
}

}  // namespace
