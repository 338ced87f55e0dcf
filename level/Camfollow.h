#pragma once
// The main camera rig of a level scene. It holds the view number (1 orbit, 2 cab, 3 chase), runs
// the chase camera of view 3 in the physics step, and parents the camera into the cab for
// view 2. The orbit of view 1 is MouseOrbitImproved on the same object.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/present/Camera.h"

class Engine;

class Camfollow : public platform::Behaviour {
  public:
    // Chase anchors, filled at start: [0] Engine.Campoint (at speed), [1] Engine.Campoint2.
    std::vector<platform::Ref<platform::SceneObject>> Target;
    platform::Ref<platform::SceneObject> Lookobj;   // look point at low speed; cab-view parent
    platform::Ref<platform::SceneObject> Lookobj1;  // look point at speed
    platform::Ref<Engine> _Engine;
    int Camview = 1;                             // 1 orbit, 2 cab, 3 chase
    static inline platform::Ref<Camfollow> Obj;  // the rig of the running level scene

  private:
    platform::Vector3 rot;     // last look direction
    platform::Vector3 Newdir;  // Euler angles of the last look rotation, degrees

  public:
    platform::Ref<platform::Camera> Mapcamera;  // handed to the HUD at its start
    bool IsCameraEnable = false;  // frozen at a crash or finish pose: no chase, no orbit

    void Awake() override { Obj = this; }
    void Start() override;
    void FixedUpdate() override;  // physics step: the chase in view 3

    void SetCameraPosition();  // leaves any parent, keeping the world pose
    void SetCameraAsChild();   // parented to Lookobj at local zero (cab view)
    void Camview1();           // one chase step
    void
    Camview2();  // one step of the low-speed follow alone: toward Target[1], looking at Lookobj

  private:
    bool toldNoEngine = false;
};
