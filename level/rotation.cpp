/*
 * Applies one fixed turn per frame: at 60 frames a second, y = 1 gives 60 degrees a second.
 */
#include "level/rotation.h"

using namespace platform;

void rotation::Update() {
    GetTransform().Rotate({x, y, z}, Space::Self);
}
