/*
 * Main has an empty body, so calling it changes nothing.
 */
#include "sim/FlatCar_SpringJoint_Break_Script.h"

void FlatCar_SpringJoint_Break_Script::Main() {}
