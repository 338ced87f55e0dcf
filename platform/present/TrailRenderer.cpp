/*
 * Once a frame, drops the expired points of each live trail and adds the object's position if it
 * has moved far enough.
 */
#include "platform/present/TrailRenderer.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace platform {

void TrailRenderer::Sample(double now) {
    // Points are stored oldest first, so the expired ones form a run at the front. With a time of
    // 5, a point added at 2.0 goes at 7.0.
    size_t expired = 0;
    while (expired < points.size() && now - points[expired].time >= time) ++expired;
    points.erase(points.begin(), points.begin() + static_cast<std::ptrdiff_t>(expired));
    if (time <= 0) return;
    Vector3 p = GetTransform().Position();
    // Measured from the last stored point, not the last frame, so slow movement adds up until it
    // earns a point.
    if (points.empty() || Vector3::Distance(points.back().position, p) >= MinVertexDistance) {
        points.push_back({p, now});
    }
}

namespace detail {
void SampleTrails() {
    double now = Time::Now();
    for (TrailRenderer* t : TrailRenderer::Live()) t->Sample(now);
}
}  // namespace detail

}  // namespace platform
