#include "content/scenes/MapMarker.h"

#include "platform/present/Camera.h"
#include "sim/Engine.h"

namespace content {

using namespace platform;

void MapMarker::LateUpdate() {
    if (!Engine::Obj || !Engine::Obj->Body_Target) return;
    // The pose follows the engine with no history, so while no camera draws the marker it
    // waits: the first late frame a camera shows it in puts it in place before the drawing.
    if (!Shown()) return;
    const Transform& body = Engine::Obj->Body_Target->GetTransform();
    Vector3 at = body.Position();
    Transform& t = GetTransform();
    t.SetPosition({at.x, Height, at.z});
    // Lying flat, face up; the arrow picture points down its sprite, so it turns half round.
    t.SetEulerAngles({90, body.EulerAngles().y + 180, 0});
}

bool MapMarker::Shown() const {
    const int layer = Object().Layer();
    for (const Camera* camera : Camera::Live()) {
        if (camera->Draws(layer)) return true;
    }
    return false;
}

}  // namespace content
