#pragma once
// One object that UIResolutionSet adjusts to the screen shape, edited in its list. No behaviour.
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class ObjectCustom {
  public:
    // What is adjusted: the world position, the local rotation (Euler degrees) or the local scale.
    enum class TransformProperty { POSITION = 0, ROTATION = 1, SCALE = 2 };
    // Which components are adjusted; several go in the order of their letters.
    enum class Direction { X = 0, Y = 1, Z = 2, XY = 3, YZ = 4, XZ = 5, XYZ = 6 };

    platform::Ref<platform::SceneObject> MainObject;  // the object to adjust
    TransformProperty transformPropery = TransformProperty::POSITION;
    Direction direction = Direction::X;
    float Multiply = 0;  // pulls the result back by Multiply x value
};
