#pragma once
// One junction: a pair of guide colliders of which one is enabled. It sits on the "Turntrigger"
// volume placed before the switch point; while the engine is inside, a turn request addresses it.
//
// Normal position: Disablecollider on, Enablecollider off. Switched: the other way round.
#include "platform/core/Behaviour.h"
#include "platform/physics/Collider.h"

class CheckJunction : public platform::Behaviour {
  public:
    enum class Direction { Left = 0, Right = 1, Default = 2 };

    // Guide of the normal position, and guide of the switched position; either may be empty.
    platform::Ref<platform::Collider> Disablecollider;
    platform::Ref<platform::Collider> Enablecollider;
    bool IsTutorial = false;  // read by no code
    // The request that switches this junction; Default: switched from the start, takes none.
    Direction _Directionref = Direction::Left;

    void Start() override;  // frame start step: ResetJunctionNow

    // Back to the normal position (a Default junction stays switched and its trigger goes off).
    void ResetJunctionNow();
    // A turn request from the engine: switches when `dir` is this junction's direction.
    void CheckTurnNow(Direction dir);
    // Switches whatever the direction (track groups).
    void SetJuntctionNow();

  private:
    void Place(bool switched);
};
