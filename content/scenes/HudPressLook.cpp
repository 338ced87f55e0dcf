/*
 * Casts a ray from the held pointer in each late frame, takes the child named "Face" of whatever
 * it hits, and moves the pressed look to that face, or off again when none is found.
 */
#include "content/scenes/HudPressLook.h"

#include "platform/physics/Physics.h"
#include "platform/present/Input.h"
#include "platform/present/SpriteRenderer.h"

namespace content {

using namespace platform;

namespace {

constexpr float Shade = 0.75f, Shrink = 0.92f;
constexpr float RayLength = 1000;  // units

}  // namespace

void HudPressLook::LateUpdate() {
    Transform* face = nullptr;
    if (Cam && Input::PointerHeld(0)) {
        Ray ray = Cam->ScreenPointToRay(Input::PointerPosition());
        RaycastHit hit;
        if (Physics::Raycast(ray.origin, ray.direction, hit, RayLength) && hit.transform)
            face = hit.transform->Find("Face");
    }
    // Staying on one face changes nothing, so its normal scale and colour are saved once per
    // press.
    if (face && pressed && &pressed->GetTransform() == face) return;
    // Release must come before Press: both use the same saved scale and colour, which Press
    // overwrites.
    Release();
    if (face) Press(face);
}

void HudPressLook::Press(Transform* face) {
    Ref<SpriteRenderer> look = face->Object().GetComponent<SpriteRenderer>();
    if (!look) return;
    pressed = Ref<SceneObject>(&face->Object());
    scale = face->LocalScale();
    colour = look->GetColor();
    face->SetLocalScale(scale * Shrink);
    look->SetColor({colour.r * Shade, colour.g * Shade, colour.b * Shade, colour.a});
}

void HudPressLook::Release() {
    if (!pressed) return;
    pressed->GetTransform().SetLocalScale(scale);
    if (auto look = pressed->GetComponent<SpriteRenderer>()) look->SetColor(colour);
    pressed = {};
}

}  // namespace content
