/*
 * Checks what renderers hold and list as live, without looking at drawn pixels. The first test
 * moves a trail one unit per frame, so each point's x tells the frame that made it. The second
 * feeds broken picture and mesh data to the factories, counts the logged errors, then uses the
 * results on a renderer pair.
 */
#include <gtest/gtest.h>

#include "platform/present/MeshRenderer.h"
#include "platform/present/SpriteRenderer.h"
#include "platform/present/TrailRenderer.h"
#include "tests/present/PresentFixture.h"

using namespace platform;
using namespace presenttest;

namespace {
class RendererTest : public PresentTest {};
}  // namespace

TEST_F(RendererTest, ATrailKeepsThePositionsOfItsLastSecondsOfGameTime) {
    auto marker = Build("Marker").Add<TrailRenderer>(0.5f);
    Ref<TrailRenderer> trail = marker.Get<TrailRenderer>();
    for (int i = 1; i <= 60; ++i) {
        marker.GetTransform().SetPosition({static_cast<float>(i), 0, 0});
        Runtime::Frame();
    }
    // Frames last 1/60 s, so 0.5 s is 30 frames. The point at x 30 is exactly 30 frames old and
    // already gone, which leaves 31 to 60.
    ASSERT_EQ(trail->Points().size(), 30u) << "half a second of frames";
    EXPECT_EQ(trail->Points().front().position.x, 31);
    EXPECT_EQ(trail->Points().back().position.x, 60);
    Runtime::RunFrames(10);
    EXPECT_EQ(trail->Points().size(), 20u) << "standing still adds no points, old ones expire";
    trail->Clear();
    trail->SetTime(0);
    // The marker has to move here, since standing still adds no point and the check would pass for
    // the wrong reason.
    marker.GetTransform().SetPosition({0, 5, 0});
    Runtime::Frame();
    EXPECT_TRUE(trail->Points().empty()) << "a trail with no time keeps nothing";
    trail->SetEnabled(false);
    // A time above 0 leaves the disabled state as the only reason for the trail to stay empty.
    trail->SetTime(1);
    marker.GetTransform().SetPosition({0, 9, 0});
    Runtime::Frame();
    EXPECT_TRUE(trail->Points().empty()) << "a disabled trail adds nothing";
}

TEST_F(RendererTest, BadPictureAndMeshDataIsLoggedAndLeftEmpty) {
    LogCapture log;
    Log::SetEcho(false);
    EXPECT_FALSE(Texture::Create("Banner", 0, 10).IsValid());
    // Four bytes per pixel make 2 x 2 pixels 16 bytes, so 15 is one short; the 4 x 4 icon below
    // gets its full 64.
    EXPECT_FALSE(Texture::Create("Banner", 2, 2, std::vector<std::uint8_t>(15)).IsValid());
    Texture icon = Texture::Create("Icon", 4, 4, std::vector<std::uint8_t>(64, 255));
    ASSERT_TRUE(icon.IsValid());
    EXPECT_FALSE(Sprite::Create(icon, {2, 2, 4, 4}).IsValid()) << "a rectangle past the picture";
    EXPECT_EQ(Sprite::FromTexture(icon).Rect(), (PixelRect{0, 0, 4, 4}));
    // Three vertices allow indices 0 to 2, so the 3 is out of range. The mesh comes back empty
    // rather than null and can still be given to a renderer.
    auto triangle = Mesh::Create("Rail", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {0, 1, 3});
    EXPECT_TRUE(triangle->IsEmpty());
    // Two indices do not make a whole triangle.
    EXPECT_TRUE(Mesh::Create("Rail", {{0, 0, 0}}, {0, 0})->IsEmpty());
    // Two textures, one sprite and two meshes were refused, with one error each.
    EXPECT_EQ(log.Count(LogLevel::Error), 5) << log.Dump();
    EXPECT_TRUE(log.HasError("triangle index 2 names vertex 3 of 3")) << log.Dump();

    auto sign =
        Build("Sign").Add<SpriteRenderer>(Sprite::FromTexture(icon)).Add<MeshRenderer>(triangle);
    EXPECT_EQ(SpriteRenderer::Live().size(), 1u);
    sign.Object()->SetActive(false);
    EXPECT_TRUE(SpriteRenderer::Live().empty()) << "renderers of inactive objects are not drawn";
    EXPECT_TRUE(MeshRenderer::Live().empty());
}
