/*
 * Adds finger movement into two clamped angles and eases the camera's local rotation toward them
 * for as long as the touch holds. The angles stay in fields between touches, so a new drag goes on
 * from where the last one ended. The touch path and the pointer path differ only in their input
 * and share the same limits and easing.
 */
#include "level/Camrotate.h"

#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/present/Input.h"

using namespace platform;

namespace {
constexpr float DegreesPerPixel = 0.02f;  // times Multiplier
constexpr float MaxYaw = 50;
constexpr float MinPitch = -30;  // of the negated pitch
constexpr float MaxPitch = -8;
}  // namespace

void Camrotate::LateUpdate() {
    if (DontRotateNow || Isreturn) return;
    for (const Touch& touch : Input::Touches()) {
        if (touch.phase == TouchPhase::Began) Ishold = true;
        if (Ishold) {
            // With Multiplier at 20 a pixel is worth 0.4 degrees, so a 100 pixel drag turns 40
            // degrees and 125 pixels from the centre reach the limit.
            rotationX = Mathf::Clamp(
                rotationX + touch.deltaPosition.x * Multiplier * DegreesPerPixel, -MaxYaw, MaxYaw);
            // The angle starts at 0, outside its range, so the first touch already brings it to -8
            // or lower.
            rotationY =
                Mathf::Clamp(rotationY + touch.deltaPosition.y * Multiplier * DegreesPerPixel,
                             MinPitch, MaxPitch);
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
            Ishold = false;
            DontRotateNow = false;
        }
    }
    // Easing stops with the touch, even if the camera has not yet reached the angles.
    if (Ishold) TurnToward();
}

void Camrotate::RotateNow() {
    if (DontRotateNow || Isreturn || !Input::PointerHeld(0)) return;
    rotationX = Mathf::Clamp(
        rotationX + Input::GetAxis(Axis::PointerX) * Multiplier * DegreesPerPixel, -MaxYaw, MaxYaw);
    rotationY =
        Mathf::Clamp(rotationY + Input::GetAxis(Axis::PointerY) * Multiplier * DegreesPerPixel,
                     MinPitch, MaxPitch);
    TurnToward();
}

void Camrotate::TurnToward() {
    Transform& t = GetTransform();
    // The sign flips here: a stored -30 to -8 becomes a pitch of 30 to 8.
    Quaternion look = Quaternion::Euler(-rotationY, rotationX, 0);
    t.SetLocalRotation(Quaternion::Lerp(t.LocalRotation(), look, rotationSpeed * Time::Delta()));
}
