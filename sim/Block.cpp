/*
 * Polls the keyboard each frame and turns a new press of A, D or a left or right arrow into one
 * unit of movement along the object's own x axis, through the Move overload that fits director.
 */
#include "sim/Block.h"

#include "platform/present/Input.h"

using namespace platform;

float Block::X() const {
    return GetTransform().Position().x;
}
void Block::SetX(float) {}
float Block::Y() const {
    return GetTransform().Position().y;
}
void Block::SetY(float) {}

void Block::Move(Vector3 dir) {
    GetTransform().Translate(dir, Space::Self);
}
void Block::Move(Vector2 dir) {
    GetTransform().Translate({dir.x, dir.y, 0}, Space::Self);
}

void Block::PlayerCtrl() {
    const bool left = Input::KeyDown(Key::A) || Input::KeyDown(Key::LeftArrow);
    // Left wins when both directions are pressed in the same frame.
    const bool right = !left && (Input::KeyDown(Key::D) || Input::KeyDown(Key::RightArrow));
    if (!left && !right) return;
    const float step = left ? -1.0f : 1.0f;
    if (director == GameMode::TwoD) {
        Move(Vector2{step, 0});
    } else {
        Move(Vector3{step, 0, 0});
    }
}

void Block::Update() {
    PlayerCtrl();
}
