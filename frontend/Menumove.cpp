/*
 * Spins a rigid body by a steady torque once a short start routine has released it, and sets the
 * process's sleep and layer contact rules on the way.
 */
#include "frontend/Menumove.h"

#include "platform/core/Log.h"
#include "platform/physics/Physics.h"
#include "platform/present/Screen.h"

using namespace platform;

namespace {

constexpr Vector3 Torque{5000, 0, 0};  // body axes, plain force
constexpr float MaxSpin = 50;          // rad/s

}  // namespace

void Menumove::Start() {
    Screen::SetSleepTimeout(Screen::NeverSleep);
    StartRoutine("waitforstart");
    body = GetComponent<RigidBody>();
    if (body) {
        body->SetMaxAngularVelocity(MaxSpin);
    } else {
        Log::Error("MENU: Menumove on '" + Name() +
                   "' has no RigidBody; the backdrop stands still. Add a body to the object");
    }
    // Layer 0 and the backdrop's layer stop touching, while bodies on the backdrop's own layer
    // still collide with each other.
    Physics::IgnoreLayerCollision(0, BackdropLayer, true);
    Physics::IgnoreLayerCollision(BackdropLayer, BackdropLayer, false);
}

void Menumove::Update() {
    if (isstart && body) body->AddRelativeTorque(Torque, ForceMode::Force);
}

void Menumove::DeclareMethods(MethodTable& t) {
    t.AddRoutine("waitforstart", &Menumove::waitforstart);
}

Routine Menumove::waitforstart() {
    isstart = false;
    // Even a wait of 0 suspends the routine, so Update adds no torque until it resumes.
    co_await WaitSeconds(0);
    isstart = true;
}
