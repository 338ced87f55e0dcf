/*
 * Keeps the wanted view as two angles and a distance, and moves the camera toward it in a separate
 * step. Start takes the angles from the camera's own pose; after that the pointer step changes
 * only those goals, and the easing step alone moves the transform. The smoothing velocities live
 * in fields because each frame's easing carries on from the last.
 */
#include "level/CameraDefault.h"

#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "platform/present/Input.h"

using namespace platform;

namespace {
constexpr float Sensitivity = 5;  // degrees per pointer pixel, both axes
constexpr float WheelSensitivity = 5;
constexpr float WheelDeadZone = 0.01f;
constexpr float MinPitch = -40;
constexpr float MaxPitch = 80;
constexpr float MinDistance = 3;
constexpr float MaxDistance = 10;
constexpr float DistanceSmooth = 0.05f;  // seconds
constexpr float HorizontalSmooth = 0.05f;
constexpr float VerticalSmooth = 0.1f;
}  // namespace

void CameraDefault::Start() {
    Vector3 euler = GetTransform().EulerAngles();
    mouseX = euler.y;
    // DeltaAngle makes the pitch signed before the clamp: a reading of 350 becomes -10 and is
    // kept, where clamping 350 itself would give 80.
    mouseY = Mathf::Clamp(Mathf::DeltaAngle(0, euler.x), MinPitch, MaxPitch);
    Distance = desiredDistance = Mathf::Clamp(Distance, MinDistance, MaxDistance);
}

void CameraDefault::LateUpdate() {
    if (!TargetLookAt) return;
    ReadPointer();
    MoveTowardOrbit();
}

void CameraDefault::ReadPointer() {
    if (Input::PointerHeld(0)) {
        mouseX += Input::GetAxis(Axis::PointerX) * Sensitivity;
        mouseY =
            Mathf::Clamp(mouseY - Input::GetAxis(Axis::PointerY) * Sensitivity, MinPitch, MaxPitch);
    }
    float wheel = Input::GetAxis(Axis::ScrollWheel);
    if (std::fabs(wheel) > WheelDeadZone) {
        // Counts from the eased Distance, not from the earlier goal: at 5 units a wheel value of
        // 0.1 asks for 4.5.
        desiredDistance =
            Mathf::Clamp(Distance - wheel * WheelSensitivity, MinDistance, MaxDistance);
    }
}

void CameraDefault::MoveTowardOrbit() {
    float dt = Time::Delta();
    Distance = Mathf::SmoothDamp(Distance, desiredDistance, velocityDistance, DistanceSmooth, dt);
    Vector3 target = TargetLookAt->Position();
    // With both angles 0 and a Distance of 5 this is the point 5 units from the target along
    // negative z; the rotation swings that offset round the target.
    Vector3 desired = target + Quaternion::Euler(mouseY, mouseX, 0) * Vector3(0, 0, -Distance);
    Transform& t = GetTransform();
    Vector3 p = t.Position();
    p.x = Mathf::SmoothDamp(p.x, desired.x, velocity.x, HorizontalSmooth, dt);
    p.y = Mathf::SmoothDamp(p.y, desired.y, velocity.y, VerticalSmooth, dt);
    p.z = Mathf::SmoothDamp(p.z, desired.z, velocity.z, HorizontalSmooth, dt);
    t.SetPosition(p);
    // Comes after the move, since the direction to the target depends on the new position.
    t.LookAt(target);
}
