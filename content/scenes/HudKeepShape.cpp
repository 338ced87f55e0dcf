#include "content/scenes/HudKeepShape.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Collider.h"
#include "platform/present/SpriteRenderer.h"
#include "platform/present/TextMesh.h"

namespace content {

using namespace platform;

namespace {

// Down to 4:3 the widgets keep their size; narrower screens (square ones) shrink them evenly
// with the screen, so neighbours still stand apart.
constexpr float KeepSizeDownTo = 0.75f;

}  // namespace

void HudKeepShape::Start() {
    if (!Root) return;
    const float across = Root->GetTransform().LocalScale().x;
    if (across <= 0 || std::fabs(across - 1) < 1e-4f) return;
    size = std::min(1.0f, across / KeepSizeDownTo);
    Transform& root = Root->GetTransform();
    for (int i = 0; i < root.ChildCount(); ++i) Keep(root.Child(i), across);
}

// The first object on each branch that shows or takes something is given back its width; what
// lies under it follows it.
void HudKeepShape::Keep(Transform& t, float across) {
    const SceneObject& o = t.Object();
    if (o.GetComponent<TextMesh>() || o.GetComponent<Collider>() ||
        o.GetComponent<SpriteRenderer>()) {
        Vector3 s = t.LocalScale();
        t.SetLocalScale({s.x * size / across, s.y * size, s.z});
        return;
    }
    for (int i = 0; i < t.ChildCount(); ++i) Keep(t.Child(i), across);
}

}  // namespace content
