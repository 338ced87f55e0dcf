#pragma once
// The cab view's look-around, on the cab camera: while a finger is down the camera pitches down
// 8 to 30 degrees and turns up to 50 degrees either way (late frame). A cab lever drag blocks
// it until the touch ends.
#include "platform/core/Behaviour.h"
#include "platform/present/TextMesh.h"

class Camrotate : public platform::Behaviour {
  public:
    static inline bool DontRotateNow = false;       // a cab lever is being dragged
    platform::Ref<platform::TextMesh> Controltext;  // name of the lever in use
    bool Isreturn = false;  // look-around blocked (lever or camera reset, cab tutorial)
    bool Ishold = false;    // a touch is turning the view

    void Start() override { Multiplier = 20; }
    void OnEnable() override { DontRotateNow = false; }
    void LateUpdate() override;
    // The look-around by the pointer's axes while button 0 is held, for a mouse; nothing calls it.
    void RotateNow();

  private:
    void TurnToward();  // eases the local rotation toward the look-around's angles

    float rotationY = 0;       // pitch, stored negated, degrees
    float rotationX = 0;       // yaw, degrees
    float Multiplier = 0;      // touch factor; 20 from start
    float rotationSpeed = 10;  // smoothing rate, 1/s
};
