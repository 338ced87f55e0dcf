/*
 * Builds message texts from quoted object names and from numbers, which go through Num so that
 * they are formatted alike.
 */
#include "platform/physics/internal/Describe.h"

#include "platform/core/Format.h"
#include "platform/core/SceneObject.h"

namespace platform::physics {

std::string Describe::Num(float v) {
    return Format::Float(v);
}

std::string Describe::Vec(Vector3 v) {
    return "(" + Num(v.x) + ", " + Num(v.y) + ", " + Num(v.z) + ")";
}

std::string Describe::Where(const Component& c) {
    std::string s = "'" + c.Name() + "'";
    // Without a parent the text is just the quoted name.
    if (const SceneObject* p = c.Object().ParentObject()) s += " on '" + p->Name() + "'";
    return s;
}

}  // namespace platform::physics
