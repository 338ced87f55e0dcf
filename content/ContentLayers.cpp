/*
 * Sets the process-wide layer names and collision matrix; the loop also pairs Controls3d with
 * itself, so levers do not touch each other.
 */
#include "content/ContentLayers.h"

#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"

namespace content::layers {

void Prepare() {
    platform::Layers::SetName(Controls3d, "Controls3d");
    platform::Layers::SetName(Map, "Map");
    for (int other = 0; other < platform::Layers::Count; ++other) {
        platform::Physics::IgnoreLayerCollision(Controls3d, other, true);
    }
}

}  // namespace content::layers
