#pragma once
// Trigger volumes across a track, placed by distance along a line.
#include <string>

#include "content/network/TrackPath.h"
#include "platform/core/Builder.h"

namespace content {

class TrackTriggers {
  public:
    // A trigger box `length` units long centred `s` units along the path. `facing` turns it to
    // face the way trains run (true) or against it (false), for heading-tested triggers.
    static platform::ObjectBuilder Make(const std::string& name, const std::string& tag,
                                        const TrackPath& path, float s, float length, bool facing,
                                        platform::Transform& parent);
};

}  // namespace content
