// Distance fog in the window: a perspective camera fades what it sees toward the sky over the
// far part of its range, linearly in eye depth (from 0.3 to 0.95 of the far clip distance).
// Each test draws a real frame and compares pixels with the sky and an unfogged reference.
#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/core/Builder.h"
#include "platform/present/Camera.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/SpriteRenderer.h"
#include "tests/window/WindowFixture.h"

using namespace platform;
using windowtest::Hex;
using windowtest::Png;

namespace {

constexpr float Far = 100;
constexpr float FogStart = 0.3f * Far, FogEnd = 0.95f * Far;

// The share of its own colour a pixel at this eye depth keeps.
float Kept(float depth) {
    return std::clamp((FogEnd - depth) / (FogEnd - FogStart), 0.0f, 1.0f);
}

// The channels of `shot` at (x, y) are within `tolerance` of `reference` faded toward `sky`.
::testing::AssertionResult FadedAs(const Png& shot, int x, int y, std::uint32_t reference,
                                   std::uint32_t sky, float kept, int tolerance = 3) {
    std::uint32_t got = shot.At(x, y);
    for (int shift : {24, 16, 8}) {
        float r = static_cast<float>((reference >> shift) & 0xFF);
        float s = static_cast<float>((sky >> shift) & 0xFF);
        int want = static_cast<int>(std::lround(s + (r - s) * kept));
        int have = static_cast<int>((got >> shift) & 0xFF);
        if (std::abs(have - want) > tolerance) {
            return ::testing::AssertionFailure()
                   << "at (" << x << ", " << y << ") expected " << Hex(reference) << " faded to "
                   << kept << " toward " << Hex(sky) << ", got " << Hex(got);
        }
    }
    return ::testing::AssertionSuccess();
}

void FogCamera(Vector3 at) {
    Build("Camera").At(at).Add<Camera>(CameraSettings{.fieldOfView = 60, .farClip = Far});
}

class FogDrawingTest : public windowtest::WindowTest {};

// Boxes and sprites of one size on screen at several depths: the nearest is clear of the fog,
// the others keep less of their colour the farther their face is.
TEST_F(FogDrawingTest, BoxesAndSpritesFadeTowardTheSkyByTheirDepth) {
    FogCamera({0, 0, 0});
    const float depths[] = {10, 45, 62.5f, 85};
    Texture white = Texture::Create("white", 100, 100);  // an empty picture is plain white
    for (float d : depths) {
        // Boxes above the middle, sprites below, each 0.12 of its depth across; the box's face
        // and the sprite lie at depth d.
        float x = (d - 50) / 60 * d, size = 0.12f * d;
        Build("Box")
            .At({x, 0.15f * d, d + size / 2})
            .Scale({size, size, size})
            .Add<MeshRenderer>(PrimitiveShape::Cube, Color{0.9f, 0.2f, 0.1f});
        Build("Sprite")
            .At({x, -0.15f * d, d})
            .Scale({size, size, 1})
            .Add<SpriteRenderer>(Sprite::FromTexture(white), Color{0.2f, 0.2f, 0.2f});
    }
    Frame();
    Png shot = Screenshot();
    const Camera& camera = *Camera::Live()[0];
    std::uint32_t sky = shot.At(2, windowtest::Height - 3);
    struct Kind {
        const char* what;
        float heightShare;
    };
    for (Kind k : {Kind{"box", 0.15f}, Kind{"sprite", -0.15f}}) {
        auto at = [&](float d) {
            Vector3 p = camera.WorldToScreenPoint({(d - 50) / 60 * d, k.heightShare * d, d});
            return std::pair{static_cast<int>(p.x), static_cast<int>(p.y)};
        };
        auto [nx, ny] = at(depths[0]);
        std::uint32_t clear = shot.At(nx, ny);
        EXPECT_NE(clear, sky) << k.what << " nearest";
        for (float d : depths) {
            auto [x, y] = at(d);
            EXPECT_TRUE(FadedAs(shot, x, y, clear, sky, Kept(d))) << k.what << " at depth " << d;
        }
    }
}

// One ground plane reaches from behind the camera to past the far clip, in two triangles: the
// fog still fades along it by the depth of each pixel, not of its corners.
TEST_F(FogDrawingTest, AGroundReachingThroughTheFogFadesAlongItsLength) {
    constexpr float Height = 2;
    FogCamera({0, Height, 0});
    Build("Ground")
        .Scale({100, 1, 100})
        .Add<MeshRenderer>(PrimitiveShape::Plane, Color{0.3f, 0.6f, 0.2f});
    Frame();
    Png shot = Screenshot();
    std::uint32_t sky = shot.At(2, windowtest::Height - 3);
    // A pixel row r below the middle sees the ground at depth Height / (r / half · tan 30°).
    const float half = windowtest::Height / 2.0f, tan30 = std::tan(30.0f * 3.14159265f / 180);
    auto depthOf = [&](int row) { return Height / ((half - (row + 0.5f)) / half * tan30); };
    const int x = windowtest::Width / 2;
    std::uint32_t clear = shot.At(x, 60);
    ASSERT_GT(Kept(depthOf(60)), 0.999f);
    EXPECT_NE(clear, sky);
    for (int row : {90, 104, 109, 112, 114, 115}) {
        EXPECT_TRUE(FadedAs(shot, x, row, clear, sky, Kept(depthOf(row))))
            << "row " << row << ", depth " << depthOf(row);
    }
}

}  // namespace
