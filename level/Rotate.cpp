/*
 * Leaves the timing to a tween that calls RotateAmount by name, so the "onupdate" text and the
 * name in DeclareMethods must match.
 */
#include "level/Rotate.h"

#include "platform/present/Tween.h"

using namespace platform;

void Rotate::Start() {
    angle = GetTransform().EulerAngles();
    Tween::ValueTo(Ref<SceneObject>(&Object()), {{"from", angle.z},
                                                 {"to", angle.z - 360},
                                                 {"time", 15.0f},
                                                 {"easetype", "linear"},
                                                 {"delay", 0.0f},
                                                 {"looptype", "none"},
                                                 {"onupdate", "RotateAmount"}});
}

void Rotate::DeclareMethods(MethodTable& table) {
    table.Add("RotateAmount", &Rotate::RotateAmount);
}

void Rotate::RotateAmount(float currentVal) {
    // Only z changes; x and y keep their values from Start. A start at 90 runs down to -270.
    angle.z = currentVal;
    GetTransform().SetEulerAngles(angle);
}
