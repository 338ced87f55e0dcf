#pragma once
// Lays the frictionless guide boxes that hold train bodies on a line: one box per straight up to
// 100 units, 2-unit boxes on arcs, each overlapping the next a little.
#include <string>
#include <vector>

#include "content/network/TrackPath.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"

namespace content {

class GuideLayer {
  public:
    // Guides on one side (+1 right, −1 left) of the stretch s0..s1, as children of `parent`.
    static std::vector<platform::Ref<platform::BoxCollider>> Lay(const TrackPath& path, int side,
                                                                 float s0, float s1,
                                                                 platform::Transform& parent,
                                                                 const std::string& name = "Guide");
    // One box from s0 to s1 on a straight: a junction's switchable blade.
    static platform::Ref<platform::BoxCollider> Blade(const TrackPath& path, int side, float s0,
                                                      float s1, platform::Transform& parent,
                                                      const std::string& name);
};

}  // namespace content
