#pragma once
// The orbit camera of view 1, on the main camera object beside Camfollow: swipes turn it around
// the train (late frame) and it eases toward its orbit pose each physics step. Both stand still
// outside view 1, while the game is paused (time scale not exactly 1) and while the rig is
// frozen; swipes are also ignored while the map is open. In the tutorial level the orbit is
// locked until the tutorial's swipe prompt.
#include "platform/core/Behaviour.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/present/Ray.h"

class Camfollow;
class Engine;
class Tutorial;
class UIcontrols;

class MouseOrbitImproved : public platform::Behaviour {
  public:
    platform::Ref<platform::Transform> target;  // orbit centre: Engine.Body_Target, at start
    float distance = 5;                         // orbit radius, units
    float xSpeed = 120;                         // horizontal swipe factor
    float ySpeed = 120;                         // vertical swipe factor
    float yMinLimit = -20;                      // lowest pitch, degrees; 5 from start
    float yMaxLimit = 80;                       // highest pitch, degrees

  private:
    float distanceMin = 0.5f;  // 10 from start
    float distanceMax = 15;    // 10 from start

  public:
    float x = 0;                // yaw, degrees
    float y = 0;                // pitch, degrees
    float Speedofcam = 5;       // follow rate, 1/s; 0 from start
    float Desiredcamspeed = 8;  // follow rate aimed at, 1/s
    // A touch that began off the on-screen levers is turning the orbit; lever drags wait for it.
    static inline bool isRotatenow = false;
    platform::Ref<Camfollow> _Camfollow;  // the rig on the same object
    bool IsTutorial = false;
    bool IsRestrictCamera = false;  // locked until the tutorial's swipe prompt

  private:
    platform::Ref<Tutorial> _Tutorialobj;

  public:
    platform::Ref<Engine> _Engineref;
    platform::Ref<UIcontrols> _UIcontrolsobj;  // for its Cam and Mapcamera

    void Start() override;
    void LateUpdate() override;   // late frame: swipes
    void FixedUpdate() override;  // physics step: Follownow

    void Rotatenow();  // adds every touch's delta to the orbit angles
    void Follownow();  // eases the camera toward the orbit pose
    // Wraps the angle once by 360 (below -360 up, then above 360 down) and clamps it.
    [[nodiscard]] static float ClampAngle(float angle, float min, float max);

  private:
    [[nodiscard]] bool GateOpen() const;
    [[nodiscard]] bool MapOpen() const;
    [[nodiscard]] bool Locked() const { return IsTutorial && IsRestrictCamera; }
    // False when the touch's handling ends the frame's handling.
    [[nodiscard]] bool HandleBegan(platform::Vector3 position);
    void HandleEnded();

    platform::RaycastHit hit;
    platform::Ray ray;
    platform::Vector3 negDistance;
    platform::Vector3 position;
    platform::Quaternion rotation;
};
