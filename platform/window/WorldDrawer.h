#pragma once
// Draws the live renderers of the scene as one camera sees them: solid meshes first, then
// everything see-through (sprites, 3D text, trails, meshes with alpha below 1) from far to
// near. Renderers outside the camera's frustum or on a layer it does not draw are skipped. Drawing
// phase, main thread.
#include <vector>

#include "platform/window/CameraView.h"
#include "platform/window/MeshCache.h"
#include "platform/window/TextPainter.h"

namespace platform {

class MeshRenderer;
class SpriteRenderer;
class TextMesh;
class TrailRenderer;

class WorldDrawer {
  public:
    WorldDrawer(GlPainter& painter, TextPainter& text);

    // The camera's pass must have begun.
    void Draw(const CameraView& view);
    // Forgets converted meshes no renderer holds (call now and then).
    void DropUnusedMeshes() { meshes.DropUnused(); }

  private:
    enum class Kind { Mesh, Sprite, Text, Trail };
    struct Blended {
        float depth;
        Kind kind;
        const void* renderer;
    };

    void DrawMeshes(const CameraView& view);
    void DrawBlended(const CameraView& view);
    // False when nothing was drawn (outside the view, clear).
    bool DrawMesh(const MeshRenderer& r, const CameraView& view, bool blended);
    void DrawSprite(const SpriteRenderer& r, const CameraView& view);
    void DrawText(const TextMesh& t, const CameraView& view);
    void DrawTrail(const TrailRenderer& t, const CameraView& view);

    GlPainter& painter;
    TextPainter& text;
    MeshCache meshes;
    std::vector<Blended> blended;    // reused each pass
    std::vector<Vector3> trailPath;  // reused each trail
    std::vector<Vector3> stripPoints;
    std::vector<Rgba> stripColours;
};

}  // namespace platform
