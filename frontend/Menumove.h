#pragma once
// The menu's spinning backdrop: a body on layer 8 turned by a steady torque about its own x axis
// from the frame after its start. Its start also keeps the display awake and takes layer 8 out
// of contact with layer 0, both for the rest of the process.
#include "platform/core/Behaviour.h"
#include "platform/physics/RigidBody.h"

class Menumove : public platform::Behaviour {
  public:
    bool isstart = false;  // the backdrop may spin

    static constexpr int BackdropLayer = 8;

    void Start() override;
    void Update() override;  // the torque, each frame while isstart is set
    void DeclareMethods(platform::MethodTable& table) override;

  private:
    platform::Routine waitforstart();

    platform::Ref<platform::RigidBody> body;
};
