#pragma once
// Draws one frame of the scene: every live camera by depth (lower first; the first clears the
// screen to the sky, later ones only the depth), each followed by the camera canvases it shows,
// then the overlay canvases over everything, and over all an advert while one is on screen.
// Canvases of one kind draw by sort order, then in the order they were made. Drawing phase, main
// thread.
#include <vector>

#include "platform/window/CanvasDrawer.h"
#include "platform/window/WorldDrawer.h"

namespace platform {

class Camera;
class Canvas;

class SceneDrawer {
  public:
    SceneDrawer(GlPainter& painter, TextPainter& text);

    // Draws into the back buffer of a width × height drawable; does not present it.
    void Draw(int width, int height);

  private:
    void DrawCanvases(const Camera* camera);
    void DrawAdvert(int width, int height);

    GlPainter& painter;
    TextPainter& text;
    WorldDrawer world;
    CanvasDrawer canvases;
    std::vector<Camera*> cameras;  // reused each frame
    std::vector<Canvas*> canvasOrder;
    long long frames = 0;
};

}  // namespace platform
