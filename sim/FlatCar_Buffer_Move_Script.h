#pragma once
// The sprung buffer plate of a flat car. While a "Buffer_Base" presses on it the plate moves out
// by a step taken from the contact's speed each frame, up to local z 0.14; released, it returns
// to -0.14 by 0.003 per frame. Steps are per frame, not scaled by the frame time.
#include "platform/core/Behaviour.h"
#include "platform/physics/BoxCollider.h"

class FlatCar_Buffer_Move_Script : public platform::Behaviour {
  public:
    static constexpr float Limit = 0.14f;        // local z bound of the plate, units
    static constexpr float ReturnStep = 0.003f;  // units per frame when released

    bool Buffer_Flag = false;                              // being pushed
    platform::Ref<platform::Transform> Buffer;             // the plate, the child named "Buffer"
    platform::Ref<platform::BoxCollider> Buffer_Collider;  // its own box
    float Velocity = 0;                                    // plate step per frame, units
    int Reverse = 1;                                       // -1 for a car facing the other way

    void Start() override;                                        // frame start step
    void OnCollisionStay(const platform::Collision& c) override;  // physics step contacts
    void OnCollisionExit(const platform::Collision& c) override;
    void Update() override;  // each frame
    virtual void Main() {}

  private:
    void Step(float delta);
};
