#include "sim/CheckJunction.h"

#include "platform/present/MeshRenderer.h"

using namespace platform;

void CheckJunction::Start() {
    ResetJunctionNow();
}

void CheckJunction::ResetJunctionNow() {
    Place(false);
    // The renderer only marks the volume in the editor.
    if (auto marker = GetComponent<MeshRenderer>()) marker->SetEnabled(false);
    if (_Directionref != Direction::Default) return;
    Place(true);
    if (auto own = GetComponent<Collider>()) own->SetEnabled(false);
}

void CheckJunction::CheckTurnNow(Direction dir) {
    if (dir == _Directionref) Place(true);
}

void CheckJunction::SetJuntctionNow() {
    Place(true);
}

// Each guide is tested on its own, so a junction with one guide switches what it has.
void CheckJunction::Place(bool switched) {
    if (Disablecollider) Disablecollider->SetEnabled(!switched);
    if (Enablecollider) Enablecollider->SetEnabled(switched);
}
