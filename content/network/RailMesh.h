#pragma once
// The drawn track: two rails on a bed of sleepers along a stretch of a line, as one generated
// mesh in world coordinates.
#include <memory>
#include <string>

#include "content/network/TrackPath.h"
#include "platform/present/Mesh.h"

namespace content {

class RailMesh {
  public:
    static constexpr float Gauge = 1.5f;  // units between the rails' centres

    // The rails from s0 to s1 units along the path.
    [[nodiscard]] static std::shared_ptr<const platform::Mesh> Make(const std::string& name,
                                                                    const TrackPath& path, float s0,
                                                                    float s1);
};

}  // namespace content
