#include "sim/Tyrecheck.h"

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"

using namespace platform;

void Tyrecheck::Start() {
    if (auto body = GetComponent<RigidBody>()) {
        body->SetMaxAngularVelocity(MaxSpin);
    } else {
        Log::Error("SIM: Tyrecheck on '" + Name() +
                   "': the object has no RigidBody; its spin is not capped");
    }
    // Every wheel applies the same rule again; the result is the same.
    Physics::IgnoreLayerCollision(GroundLayer, WheelLayer, true);
    Physics::IgnoreLayerCollision(WheelLayer, WheelLayer, false);
}
