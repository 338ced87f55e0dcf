#include "content/scenes/MapMarker.h"

#include "sim/Engine.h"

namespace content {

using namespace platform;

void MapMarker::LateUpdate() {
    if (!Engine::Obj || !Engine::Obj->Body_Target) return;
    const Transform& body = Engine::Obj->Body_Target->GetTransform();
    Vector3 at = body.Position();
    Transform& t = GetTransform();
    t.SetPosition({at.x, Height, at.z});
    // Lying flat, face up; the arrow picture points down its sprite, so it turns half round.
    t.SetEulerAngles({90, body.EulerAngles().y + 180, 0});
}

}  // namespace content
