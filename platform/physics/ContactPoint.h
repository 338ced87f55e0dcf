#pragma once
// One point of a solid contact, as a collision callback sees it.
#include "platform/core/Vector3.h"

namespace platform {

struct ContactPoint {
    Vector3 point;         // world position, midway between the two surfaces
    Vector3 normal;        // unit, pointing away from the other collider toward this one
    float separation = 0;  // units; negative while the two overlap
};

}  // namespace platform
