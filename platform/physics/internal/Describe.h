#pragma once
// Texts for the physics module's messages.
#include <string>

#include "platform/core/Vector3.h"

namespace platform {
class Component;
}

namespace platform::physics {

struct Describe {
    static std::string Num(float v);
    static std::string Vec(Vector3 v);  // "(0, 1, 4)"
    // "'Guide_12' on 'Track'": the object and its parent, to find it in the scene.
    static std::string Where(const Component& c);
};

}  // namespace platform::physics
