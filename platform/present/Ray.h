#pragma once
// A half-line in world space, as a camera casts it through a screen point. The game hands it to
// the physics ray cast.
#include "platform/core/Vector3.h"

namespace platform {

struct Ray {
    Vector3 origin;
    Vector3 direction = Vector3::Forward();  // unit length

    [[nodiscard]] constexpr Vector3 GetPoint(float distance) const {
        return origin + direction * distance;
    }
};

}  // namespace platform
