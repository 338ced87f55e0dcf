/*
 * Paints a frame back to front, so the order of calls in Draw decides what covers what. Draw sorts
 * copies of the live camera and canvas lists, and DrawCanvases then walks the sorted canvases once
 * per camera and once more for the overlays. The world, canvas and advert drawing share one
 * painter, which is switched to a camera or to the screen before anything is drawn with it.
 */
#include "platform/window/SceneDrawer.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/present/Camera.h"
#include "platform/present/Canvas.h"
#include "platform/window/AdvertPanel.h"
#include "platform/window/Matrix4.h"

namespace platform {
namespace {

// About ten seconds at 60 frames a second.
constexpr long long MeshSweepFrames = 600;  // how often converted meshes are swept, frames
constexpr Rgba AdvertColour{0.12f, 0.12f, 0.16f, 1};
constexpr Rgba AdvertTextColour{1, 1, 1, 1};
constexpr int AdvertTextPixels = 32;

}  // namespace

// The painters are kept by reference, so they must outlive this object.
SceneDrawer::SceneDrawer(GlPainter& p, TextPainter& t)
    : painter(p), text(t), world(p, t), canvases(p, t) {}

void SceneDrawer::Draw(int width, int height) {
    painter.BeginFrame(width, height);
    // Sorting a copy leaves the live list in its own order, and assign reuses the vector's memory
    // from frame to frame.
    cameras.assign(Camera::Live().begin(), Camera::Live().end());
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) {
        return a->Depth() != b->Depth() ? a->Depth() < b->Depth()
                                        : a->CreationId() < b->CreationId();
    });
    canvasOrder.assign(Canvas::Live().begin(), Canvas::Live().end());
    std::stable_sort(canvasOrder.begin(), canvasOrder.end(), [](const Canvas* a, const Canvas* b) {
        return a->SortOrder() != b->SortOrder() ? a->SortOrder() < b->SortOrder()
                                                : a->CreationId() < b->CreationId();
    });
    bool first = true;
    for (const Camera* camera : cameras) {
        CameraView view = CameraView::From(*camera, width, height, first);
        first = false;
        painter.BeginCamera(view.pass);
        world.Draw(view);
        DrawCanvases(camera);
        painter.Flush();
    }
    // Null picks the overlay canvases, which are drawn even when no camera is live.
    DrawCanvases(nullptr);
    DrawAdvert(width, height);
    painter.EndFrame();
    text.FreeUnused();
    if (++frames % MeshSweepFrames == 0) world.DropUnusedMeshes();
}

// An advert covers the whole screen, as on a phone, until the network closes it.
void SceneDrawer::DrawAdvert(int width, int height) {
    const std::string label = AdvertLabel();
    // An empty label means that no advert is showing.
    if (label.empty()) return;
    painter.BeginScreen();
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const std::array<QuadVertex, 4> cover{
        {{{0, 0, 0}, {0, 0}}, {{w, 0, 0}, {1, 0}}, {{w, h, 0}, {1, 1}}, {{0, h, 0}, {0, 1}}}};
    painter.DrawQuads(cover, Matrix4::Identity(), AdvertColour);
    TextStyle style;
    style.pixelSize = AdvertTextPixels;
    style.anchor = TextAnchor::MiddleCenter;
    text.Draw(label, style, Matrix4::TRS({w / 2, h / 2, 0}, Quaternion::Identity(), {1, 1, 1}),
              AdvertTextColour);
}

void SceneDrawer::DrawCanvases(const Camera* camera) {
    bool begun = false;
    for (const Canvas* canvas : canvasOrder) {
        // A camera canvas whose camera is not among the live ones matches no call, so it is not
        // drawn, not even as an overlay.
        bool mine = camera ? canvas->Mode() == CanvasMode::Camera &&
                                 canvas->WorldCamera().TryGet() == camera
                           : canvas->Mode() == CanvasMode::Overlay;
        if (!mine) continue;
        // Switches to the screen at the first match only, so a camera without canvases causes no
        // switch.
        if (!begun) painter.BeginScreen();
        begun = true;
        canvases.Draw(*canvas);
    }
}

}  // namespace platform
