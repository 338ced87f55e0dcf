#pragma once
// Leaves a fading line behind its moving object: the world positions it passed during the last
// `time` seconds of game time. The points are sampled in the animation phase of each frame.
// Switch it with its enabled flag; a trail that is not live keeps its points but adds none.
#include <vector>

#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"
#include "platform/present/Color.h"
#include "platform/present/LiveComponent.h"

namespace platform {

struct TrailPoint {
    Vector3 position;  // world
    double time = 0;   // game time it was added
};

class TrailRenderer : public LiveComponent<TrailRenderer> {
  public:
    explicit TrailRenderer(float time = 5, float width = 1, Color color = Color::White())
        : time(time), width(width), color(color) {}

    [[nodiscard]] float Time() const {
        return time;
    }  // seconds a point lasts; 0 or less keeps none
    void SetTime(float seconds) { time = seconds; }
    [[nodiscard]] float Width() const { return width; }  // units
    void SetWidth(float units) { width = units; }
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    // Repeats of the line's texture along and across it.
    [[nodiscard]] Vector2 TextureScale() const { return textureScale; }
    void SetTextureScale(Vector2 s) { textureScale = s; }

    void Clear() { points.clear(); }
    [[nodiscard]] const std::vector<TrailPoint>& Points() const { return points; }  // oldest first

    static constexpr float MinVertexDistance = 0.1f;  // units moved before a new point is added

  private:
    friend void detail::SampleTrails();
    void Sample(double now);

    float time;
    float width;
    Color color;
    Vector2 textureScale{1, 1};
    std::vector<TrailPoint> points;
};

}  // namespace platform
