/*
 * Moves its object once to Distance behind the engine body, along its own view direction.
 */
#include "content/scenes/OrbitStart.h"

#include "sim/Engine.h"

namespace content {

using namespace platform;

void OrbitStart::LateUpdate() {
    // Comes before the engine check, so a missing engine is not retried.
    SetEnabled(false);
    if (!Engine::Obj || !Engine::Obj->Body_Target) return;
    Transform& t = GetTransform();
    t.SetPosition(t.Rotation() * Vector3{0, 0, -Distance} +
                  Engine::Obj->Body_Target->GetTransform().Position());
}

}  // namespace content
