#pragma once
// A lever in the cab, dragged with the pointer (button 0) through the cab camera against the
// layer "Controls3d". Sideways travel turns the yaw (5 pixels a degree, right lowers it); upward
// travel raises the pitch (3 pixels a degree). The kind says what the angle drives: nothing,
// the throttle (pitch / 45), a junction request (yaw above 100 left, below 30 right) or the
// gear (pitch below 45 reverse). A drag starts with a press on the lever's own collider, goes on
// while the pointer stays over any lever collider and ends when it leaves them all or lifts.
#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"
#include "platform/present/Camera.h"
#include "platform/present/Ray.h"

class Camrotate;
class Engine;
class UIcontrols;

class Controls3d : public platform::Behaviour {
  public:
    enum class Directiontype { Horizontal = 0, Vertical = 1, RightorLeft = 2, Gear = 3, Horn = 4 };

    platform::Ref<Engine> _Engineref;
    Directiontype _Directiontype = Directiontype::Horizontal;
    bool IsTutorial = false;  // driven by the cab tutorial

  private:
    int _layermaskval = 0;  // the layer "Controls3d" alone

  public:
    platform::Ref<UIcontrols> _UIcontrolsobj;

  private:
    platform::Vector3 InitialCamrot;  // the cab camera's local Euler angles at start
    platform::Vector3 local;

  public:
    platform::Ray ray1;
    platform::Ref<platform::Camera> Cam;  // the cab camera
    platform::RaycastHit hit1;
    bool Ishold1 = false;        // held: Horizontal, RightorLeft
    bool Ishold = false;         // held: Vertical, Gear
    platform::Vector3 Movepos1;  // latest pointer position while held, pixels
    platform::Vector3 Initialpos;

  private:
    int Fingercount1 = 0;

  public:
    platform::Ref<platform::SceneObject> Button;  // the moving part
    float Dragvalue = 0;
    float Pos1 = 0;                 // pointer coordinate at the press, pixels
    float Pos2 = 0;                 // latest pointer coordinate on the same axis
    float Diff = 0;                 // x travel since the press
    float Diff1 = 0;                // y travel since the press
    platform::Vector3 Initialrot;   // the moving part's local Euler angles at the press
    platform::Vector3 Initialrot1;  // RightorLeft: rest angles, restored at release
    bool CheckNow = false;          // a drag begun on this lever is under way
    platform::Ref<Camrotate> _Camrotateobj;
    float rot = 0;
    platform::Vector3 angle;
    platform::Vector3 Newangles;

    void Start() override;
    void OnEnable() override;   // throttle and gear levers show the current throttle and gear
    void OnDisable() override;  // a hidden lever lets go as on a lifted pointer
    void Update() override;     // frame

    void ResetVerticalDrag();  // the moving part back to (0, 0, 0); cab tutorial: reverse set
    void ResetCameraAngles();  // the cab camera back to its start angles

  private:
    struct Kind {
        const char* collider;  // name of the collider a press must hit
        bool alongX;           // pointer axis: x turns the yaw, y the pitch
        const char* text;      // shown on the cab camera while pressed; null for none
        float low, high;       // angle range, degrees
    };
    static const Kind& KindOf(Directiontype type);

    void Horizontaldrag();
    void Verticaldrag();
    void RightorLeft();
    void Gear();
    void Drag(const Kind& kind, bool& hold);
    bool Press(const Kind& kind);
    void Release(const Kind& kind, bool& hold);
    bool CastPointer();
    void UpdateAngle(const Kind& kind);
    void Checkvalue();
    void CheckVerticalvalue();
    void CheckRightorLeft();
    void CheckGearvalue();
    void CheckGearTutorial();
    void DisableOwnCollider();
    void SetControlText(const char* text);
};
