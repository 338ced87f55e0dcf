/*
 * Restarts an animation on a repeating call and plays a sound on contact with one named trigger.
 * The two run independently, so a missing animator does not silence the sound.
 */
#include "sim/Trainpassound.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

using namespace platform;

void Trainpassound::DeclareMethods(MethodTable& table) {
    table.Add("ResetAnim", &Trainpassound::ResetAnim);
}

void Trainpassound::Start() {
    // The string must match the name added in DeclareMethods.
    CallRepeating("ResetAnim", 0, Period);
}

void Trainpassound::ResetAnim() {
    if (Animator* animator = _Thisanimator.TryGet()) {
        animator->Rebind();
    } else {
        Log::Error("SIM: Trainpassound.ResetAnim on '" + Name() + "': _Thisanimator is missing");
    }
}

void Trainpassound::OnTriggerEnter(Collider& col) {
    // Contacts with other objects are ignored by exact name.
    if (col.Object().Name() != "Trainpasssoundtrigger") return;
    if (AudioSource* source = Passsoundsource.TryGet()) {
        source->Play();
    } else {
        Log::Error("SIM: Trainpassound on '" + Name() +
                   "': Passsoundsource is missing; the pass is silent");
    }
}
