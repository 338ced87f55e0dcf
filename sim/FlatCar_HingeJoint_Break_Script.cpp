/*
 * Both the per-frame call and Main are empty overrides or stubs.
 */
#include "sim/FlatCar_HingeJoint_Break_Script.h"

void FlatCar_HingeJoint_Break_Script::Update() {}
void FlatCar_HingeJoint_Break_Script::Main() {}
