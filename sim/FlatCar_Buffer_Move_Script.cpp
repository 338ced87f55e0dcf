#include "sim/FlatCar_Buffer_Move_Script.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/physics/Collision.h"

using namespace platform;

void FlatCar_Buffer_Move_Script::Start() {
    if (Transform* plate = GetTransform().Find("Buffer")) {
        Buffer = plate;
    } else {
        Log::Error("SIM: FlatCar_Buffer_Move_Script on '" + Name() +
                   "': no child named 'Buffer'; the plate stays still");
    }
    Buffer_Collider = GetComponent<BoxCollider>();
    if (GetTransform().LocalEulerAngles().y == 180) Reverse = -1;
}

void FlatCar_Buffer_Move_Script::OnCollisionStay(const Collision& c) {
    if (!c.collider || c.collider->Object().Name() != "Buffer_Base") return;
    Buffer_Flag = true;
    Velocity = std::fabs(c.relativeVelocity.z) / 100 * static_cast<float>(Reverse);
}

void FlatCar_Buffer_Move_Script::OnCollisionExit(const Collision&) {
    Buffer_Flag = false;
}

void FlatCar_Buffer_Move_Script::Update() {
    if (!Buffer) return;  // reported at start
    const float z = Buffer->LocalPosition().z;
    if (Buffer_Flag && z < Limit) {
        Step(Velocity);
    } else if (z > -Limit) {
        Step(-ReturnStep);
    }
}

// A reversed car's pushed step is negative and no test above bounds it, so its plate is held
// within the limits; the forward plate keeps its overshoot and hover at the limit.
void FlatCar_Buffer_Move_Script::Step(float delta) {
    Vector3 p = Buffer->LocalPosition();
    float z = p.z + delta;
    if (Reverse < 0) z = Mathf::Clamp(z, -Limit, Limit);
    const float moved = z - p.z;
    Buffer->SetLocalPosition({p.x, p.y, z});
    if (Buffer_Collider) {
        Vector3 c = Buffer_Collider->Center();
        Buffer_Collider->SetCenter({c.x, c.y, c.z + moved});
    }
}
