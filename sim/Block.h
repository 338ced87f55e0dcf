#pragma once
// A keyboard-driven test block: each press of left or right moves it one unit along its own x.
#include "platform/core/Behaviour.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

class Block : public platform::Behaviour {
  public:
    enum class GameMode { TwoD = 0, ThreeD = 1 };

    GameMode director = GameMode::TwoD;

    [[nodiscard]] float X() const;  // world x of its object
    void SetX(float value);         // no effect
    [[nodiscard]] float Y() const;  // world y of its object
    void SetY(float value);         // no effect

    void Move(platform::Vector3 dir);  // by dir, in its own axes
    void Move(platform::Vector2 dir);  // by (dir.x, dir.y, 0), in its own axes
    void PlayerCtrl();                 // one move per new key press
    void Update() override;            // each frame: PlayerCtrl
};
