/*
 * Draws one camera's view in two passes that share the `blended` list. DrawMeshes draws the solid
 * meshes at once and puts those with alpha below 1 on the list; DrawBlended adds sprites, texts
 * and trails, sorts by depth and draws each entry by its kind. The list holds untyped pointers to
 * live renderers and is rebuilt for each view. Text goes through the TextPainter, the rest
 * straight to the GlPainter.
 */
#include "platform/window/WorldDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/SpriteRenderer.h"
#include "platform/present/TextMesh.h"
#include "platform/present/TrailRenderer.h"
#include "platform/window/Shapes.h"

namespace platform {
namespace {

constexpr float SpritePixelsPerUnit = 100;
// Solid meshes handed to the rasterizer at a time, so that a single raster thread works while
// the rest are drawn.
constexpr int SolidsPerFlush = 32;

Rgba ToRgba(Color c) {
    return {c.r, c.g, c.b, c.a};
}

float MaxScale(Vector3 s) {
    return std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

struct ShapeInfo {
    const MeshData* mesh;
    float radius;  // bounding sphere around the object's origin, unscaled units
};

// The radius is what the view test uses, so it must cover the whole mesh; too small a value would
// make objects vanish at the screen's edge. None gives a null mesh, which DrawMesh takes as
// nothing to draw.
ShapeInfo InfoOf(PrimitiveShape shape) {
    switch (shape) {
        case PrimitiveShape::Cube:
            return {&Shapes::Box(), 0.87f};
        case PrimitiveShape::Sphere:
            return {&Shapes::Sphere(), 0.5f};
        case PrimitiveShape::Capsule:
            return {&Shapes::Capsule(), 1.0f};
        case PrimitiveShape::Cylinder:
            return {&Shapes::Cylinder(), 1.12f};
        case PrimitiveShape::Plane:
            return {&Shapes::Plane(), 7.08f};
        case PrimitiveShape::Quad:
            return {&Shapes::Quad(), 0.71f};
        case PrimitiveShape::None:
            break;
    }
    return {nullptr, 0};
}

}  // namespace

WorldDrawer::WorldDrawer(GlPainter& p, TextPainter& t) : painter(p), text(t) {}

void WorldDrawer::Draw(const CameraView& view) {
    // Must come before DrawBlended: it clears the list and puts the see-through meshes on it, to
    // which the other pass only adds.
    DrawMeshes(view);
    // The solid world is most of the raster work; it proceeds while the see-through part is
    // sorted and drawn.
    painter.Flush();
    DrawBlended(view);
}

void WorldDrawer::DrawMeshes(const CameraView& view) {
    blended.clear();
    int drawn = 0;
    for (const MeshRenderer* r : MeshRenderer::Live()) {
        if (!view.Draws(r->Object().Layer())) continue;
        // See-through meshes are listed without a view test, which DrawMesh makes later. Depth is
        // measured at the object's origin, not at the centre of its mesh.
        if (r->GetColor().a < 1.0f) {
            blended.push_back({view.DepthOf(r->GetTransform().Position()), Kind::Mesh, r});
        } else if (DrawMesh(*r, view, false) && ++drawn % SolidsPerFlush == 0) {
            painter.Flush();
        }
    }
}

void WorldDrawer::DrawBlended(const CameraView& view) {
    for (const SpriteRenderer* r : SpriteRenderer::Live()) {
        // These filters are also preconditions: DrawSprite uses the sprite unchecked, and
        // DrawTrail takes the last element of a path that starts from the trail's points.
        if (r->GetSprite() && view.Draws(r->Object().Layer()))
            blended.push_back({view.DepthOf(r->GetTransform().Position()), Kind::Sprite, r});
    }
    for (const TextMesh* t : TextMesh::Live()) {
        if (!t->GetText().empty() && view.Draws(t->Object().Layer()))
            blended.push_back({view.DepthOf(t->GetTransform().Position()), Kind::Text, t});
    }
    for (const TrailRenderer* t : TrailRenderer::Live()) {
        if (!t->Points().empty() && view.Draws(t->Object().Layer()))
            blended.push_back({view.DepthOf(t->GetTransform().Position()), Kind::Trail, t});
    }
    // Far to near; ties keep their order, so equal depths draw in the order they went live.
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Blended& a, const Blended& b) { return a.depth > b.depth; });
    // `kind` must match the type that was pushed, as the cast back from void has no check of its
    // own. At equal depth across kinds, the order of adding decides: meshes, then sprites, texts
    // and trails.
    for (const Blended& b : blended) {
        switch (b.kind) {
            case Kind::Mesh:
                DrawMesh(*static_cast<const MeshRenderer*>(b.renderer), view, true);
                break;
            case Kind::Sprite:
                DrawSprite(*static_cast<const SpriteRenderer*>(b.renderer), view);
                break;
            case Kind::Text:
                DrawText(*static_cast<const TextMesh*>(b.renderer), view);
                break;
            case Kind::Trail:
                DrawTrail(*static_cast<const TrailRenderer*>(b.renderer), view);
                break;
        }
    }
}

bool WorldDrawer::DrawMesh(const MeshRenderer& r, const CameraView& view, bool isBlended) {
    const Transform& t = r.GetTransform();
    Vector3 position = t.Position();
    Vector3 scale = t.LossyScale();
    Matrix4 model = Matrix4::TRS(position, t.Rotation(), scale);
    const MeshData* data = nullptr;
    Vector3 centre = position;
    float radius = 0;
    // An assigned mesh wins over the primitive shape. Its sphere sits at the mesh's own centre,
    // which the model matrix carries into the world, while a primitive's sphere sits at the
    // object's position.
    if (r.GetMesh()) {
        const DrawableMesh& d = meshes.Get(r.GetMesh());
        data = &d.data;
        centre = model.TransformPoint(d.centre);
        radius = d.radius * MaxScale(scale);
    } else {
        ShapeInfo info = InfoOf(r.Shape());
        data = info.mesh;
        radius = info.radius * MaxScale(scale);
    }
    if (!data || !view.Sees(centre, radius)) return false;
    Rgba colour = ToRgba(r.GetColor());
    // A fully clear mesh is skipped here; solid ones have alpha of at least 1 and need no such
    // test.
    if (isBlended && colour.a <= 0) return false;
    painter.DrawMesh(*data, model, colour);
    return true;
}

void WorldDrawer::DrawSprite(const SpriteRenderer& r, const CameraView& view) {
    const Sprite& s = r.GetSprite();
    const Transform& t = r.GetTransform();
    PixelRect rc = s.Rect();
    // Size in units before the object's scale: a rectangle of 64 x 32 pixels becomes 0.64 x 0.32.
    float w = static_cast<float>(rc.width) / SpritePixelsPerUnit;
    float h = static_cast<float>(rc.height) / SpritePixelsPerUnit;
    Vector3 scale = t.LossyScale();
    if (!view.Sees(t.Position(), std::max(w, h) * MaxScale(scale))) return;
    Vector2 pivot = s.Pivot();
    // The pivot is a share of the sprite's size, and that point lands on the object's origin. With
    // pivot (0.5, 0) and a width of 0.64, x runs from -0.32 to 0.32 and y starts at 0.
    float x0 = -pivot.x * w, x1 = x0 + w, y0 = -pivot.y * h, y1 = y0 + h;
    // Sprite rectangles count rows from the top; texture coordinates from the bottom.
    float tw = static_cast<float>(s.GetTexture().Width()),
          th = static_cast<float>(s.GetTexture().Height());
    // For a 64 x 32 rectangle at the top left of a 256 x 128 texture, u runs from 0 to 0.25 and v
    // from 0.75 to 1.
    float u0 = static_cast<float>(rc.x) / tw, u1 = static_cast<float>(rc.x + rc.width) / tw;
    float v1 = 1.0f - static_cast<float>(rc.y) / th,
          v0 = 1.0f - static_cast<float>(rc.y + rc.height) / th;
    const QuadVertex quad[4] = {{{x0, y0, 0}, {u0, v0}},
                                {{x1, y0, 0}, {u1, v0}},
                                {{x1, y1, 0}, {u1, v1}},
                                {{x0, y1, 0}, {u0, v1}}};
    painter.DrawQuads(quad, Matrix4::TRS(t.Position(), t.Rotation(), scale), ToRgba(r.GetColor()),
                      &s.GetTexture());
}

void WorldDrawer::DrawText(const TextMesh& tm, const CameraView& view) {
    const Transform& t = tm.GetTransform();
    Vector3 position = t.Position();
    Vector3 scale = t.LossyScale();
    // Height of a line in world units, used to choose the raster size. The absolute value lets
    // mirrored text through, while a zero scale or size ends here.
    float lineHeight = tm.Size() * std::fabs(scale.y);
    if (lineHeight <= 0) return;
    float depth = view.DepthOf(position);
    // In a perspective view, text level with or behind the camera has no usable size on screen.
    if (!view.orthographic && depth <= 0) return;
    TextStyle style;
    style.pixelSize = TextPainter::RasterSize(lineHeight * view.PixelsPerUnit(depth));
    style.anchor = TextAnchor::MiddleCenter;
    float rasterLine = text.LineHeight(style.pixelSize);
    // Also the way out when no font is loaded, and it keeps the division below from dividing by
    // zero.
    if (rasterLine <= 0) return;
    // The glyphs are laid out in raster pixels; one line of them is Size() units high.
    float unitsPerPixel = tm.Size() / rasterLine;
    Matrix4 model = Matrix4::TRS(position, t.Rotation(), scale) *
                    Matrix4::Scale({unitsPerPixel, unitsPerPixel, unitsPerPixel});
    // The object's scale is already in `model`, so `unitsPerPixel` leaves it out. Its factor
    // stands on the right and so acts on the glyphs first, leaving the position unscaled. If a
    // raster line is 50 pixels and Size() is 2, each pixel is 0.04 units.
    text.Draw(tm.GetText(), style, model, ToRgba(tm.GetColor()), ToRgba(tm.Outline()));
}

void WorldDrawer::DrawTrail(const TrailRenderer& tr, const CameraView& view) {
    // The object itself is the newest point, so the trail reaches it between samples.
    trailPath.clear();
    for (const TrailPoint& p : tr.Points()) trailPath.push_back(p.position);
    Vector3 head = tr.GetTransform().Position();
    // The head is added only when it is more than 0.0001 units from the last sample, as a repeated
    // point would give the ribbon a segment without direction.
    if ((head - trailPath.back()).SqrMagnitude() > 1e-8f) trailPath.push_back(head);
    const std::size_t n = trailPath.size();
    // A ribbon needs two points, and with one the division by n - 1 below would be by zero.
    if (n < 2) return;
    stripPoints.clear();
    stripColours.clear();
    Rgba colour = ToRgba(tr.GetColor());
    float half = tr.Width() * 0.5f;
    for (std::size_t i = 0; i < n; ++i) {
        Vector3 p = trailPath[i];
        // The direction runs from the previous point to the next one, which smooths the corners.
        // The indices are clamped, so the two ends use their single neighbour.
        Vector3 along = trailPath[std::min(i + 1, n - 1)] - trailPath[i > 0 ? i - 1 : 0];
        // An orthographic camera looks along the same direction everywhere, so one vector serves
        // all points; in perspective it differs from point to point.
        Vector3 toCamera = view.orthographic ? view.rotation * Vector3::Back() : view.position - p;
        // A vector across both the path and the line of sight turns the ribbon's flat side to the
        // camera. Normalizing removes the input lengths, so the width stays the same however far
        // apart the samples are.
        Vector3 side = Vector3::Cross(along, toCamera).Normalized() * half;
        // Fades from clear at the oldest point to the full colour at the object.
        float age = static_cast<float>(i) / static_cast<float>(n - 1);
        // Despite its name, `age` grows towards the object: five points get 0, 0.25, 0.5, 0.75 and
        // 1 times the trail's alpha.
        Rgba c = colour.WithAlpha(colour.a * age);
        // Both edges are pushed for each path point, with one colour per edge, so the two lists
        // stay equal in length: five path points give ten of each.
        stripPoints.push_back(p - side);
        stripPoints.push_back(p + side);
        stripColours.push_back(c);
        stripColours.push_back(c);
    }
    painter.DrawStrip(stripPoints, stripColours);
}

}  // namespace platform
