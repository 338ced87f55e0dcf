/*
 * Awake keeps the object's body, and the first collision makes it dynamic. Later collisions repeat
 * the same setting.
 */
#include "sim/TriggerEnter.h"

#include "platform/core/Log.h"

using namespace platform;

void TriggerEnter::Awake() {
    _rigidBody = GetComponent<RigidBody>();
    if (!_rigidBody) {
        Log::Error("SIM: TriggerEnter on '" + Name() +
                   "': the object has no RigidBody; the prop cannot fall");
    }
}

void TriggerEnter::OnCollisionEnter(const Collision&) {
    if (_rigidBody) _rigidBody->SetKinematic(false);
}
