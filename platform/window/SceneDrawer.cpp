#include "platform/window/SceneDrawer.h"

#include <algorithm>

#include "platform/present/Camera.h"
#include "platform/present/Canvas.h"

namespace platform {
namespace {

constexpr long long MeshSweepFrames = 600;  // how often converted meshes are swept, frames

}  // namespace

SceneDrawer::SceneDrawer(GlPainter& p, TextPainter& t)
    : painter(p), text(t), world(p, t), canvases(p, t) {}

void SceneDrawer::Draw(int width, int height) {
    painter.BeginFrame(width, height);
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
    }
    DrawCanvases(nullptr);
    painter.EndFrame();
    text.FreeUnused();
    if (++frames % MeshSweepFrames == 0) world.DropUnusedMeshes();
}

void SceneDrawer::DrawCanvases(const Camera* camera) {
    bool begun = false;
    for (const Canvas* canvas : canvasOrder) {
        bool mine = camera ? canvas->Mode() == CanvasMode::Camera &&
                                 canvas->WorldCamera().TryGet() == camera
                           : canvas->Mode() == CanvasMode::Overlay;
        if (!mine) continue;
        if (!begun) painter.BeginScreen();
        begun = true;
        canvases.Draw(*canvas);
    }
}

}  // namespace platform
