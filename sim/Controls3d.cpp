/*
 * Turns pointer drags on the cab's levers into driving input. Each frame Update sends the lever to
 * Drag with the table row and hold flag of its kind; Press anchors the drag, UpdateAngle derives
 * the new angle from that anchor, and one check per kind passes the result on. The throttle goes
 * out through the static Controlsdrag::Dragvalue, which the HUD bar also writes, the gear through
 * Engine::Isreverse, and junction requests through calls on the engine. In the cab tutorial the
 * checks also advance the shared step counter TutorialControls3d::Count.
 */
#include "sim/Controls3d.h"

#include <cmath>

#include "frontend/Upgradepage.h"
#include "level/Camrotate.h"
#include "level/Tutorial.h"
#include "level/TutorialControls3d.h"
#include "level/UIcontrols.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Layers.h"
#include "platform/physics/Physics.h"
#include "platform/present/Input.h"
#include "platform/services/Prefs.h"
#include "sim/Controlsdrag.h"
#include "sim/Engine.h"

using namespace platform;

namespace {

void Show(const Ref<SceneObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void Enable(const Ref<Collider>& collider) {
    if (collider) collider->SetEnabled(true);
}

}  // namespace

// The enum value is the index, so the rows must keep the order of Directiontype. Horn has no row:
// its value 4 would read past the end, so callers rule it out before asking.
const Controls3d::Kind& Controls3d::KindOf(Directiontype type) {
    static const Kind kinds[] = {
        {"Horizontaldrag", true, nullptr, 40, 90},
        {"Verticaldrag", false, "Accelaration", 0, 90},
        {"RightorLeft", true, "Track Change", 0, 130},
        {"Gear", false, "Gear", 0, 90},
    };
    return kinds[static_cast<int>(type)];
}

void Controls3d::Start() {
    // Release puts the track change lever back to these angles, so they are read before a drag can
    // move it.
    if (Button && _Directiontype == Directiontype::RightorLeft)
        Initialrot1 = Button->GetTransform().LocalEulerAngles();
    if (Button && _Directiontype == Directiontype::Vertical)
        Initialrot = Button->GetTransform().LocalEulerAngles();
    if (Engine::Obj) _Engineref = Engine::Obj;
    if (UIcontrols::Obj) _UIcontrolsobj = UIcontrols::Obj;
    _layermaskval = Layers::GetMask({"Controls3d"});
    if (Cam) InitialCamrot = Cam->GetTransform().LocalEulerAngles();
}

void Controls3d::OnEnable() {
    if (!Button) return;
    Transform& t = Button->GetTransform();
    local = t.LocalEulerAngles();
    if (_Directiontype == Directiontype::Vertical) {
        // Inverse of CheckVerticalvalue, so a throttle changed while the cab was hidden shows on
        // the lever: Dragvalue 1.5 gives 67.5 degrees.
        local.x = Controlsdrag::Dragvalue * 45;
    } else if (_Directiontype == Directiontype::Gear) {
        local.x = Engine::Isreverse ? 0.0f : 90.0f;
    } else {
        return;
    }
    t.SetLocalEulerAngles(local);
}

// The pointer's release is not seen while the cab is hidden; without this the lever would keep
// applying its last angle and the look-around would stay locked.
void Controls3d::OnDisable() {
    // Only a lever with a drag under way goes on; hiding an idle one must not clear the
    // look-around lock taken for another.
    if (_Directiontype == Directiontype::Horn || !CheckNow) return;
    bool& hold =
        _Directiontype == Directiontype::Horizontal || _Directiontype == Directiontype::RightorLeft
            ? Ishold1
            : Ishold;
    Release(KindOf(_Directiontype), hold);
    Camrotate::DontRotateNow = false;
}

void Controls3d::Update() {
    if (_UIcontrolsobj && _UIcontrolsobj->Mapcamera && _UIcontrolsobj->Mapcamera->IsEnabled())
        return;
    switch (_Directiontype) {
        case Directiontype::Horizontal:
            Horizontaldrag();
            break;
        case Directiontype::Vertical:
            Verticaldrag();
            break;
        case Directiontype::RightorLeft:
            RightorLeft();
            break;
        case Directiontype::Gear:
            Gear();
            break;
        case Directiontype::Horn:
            break;
    }
}

void Controls3d::Horizontaldrag() {
    Drag(KindOf(Directiontype::Horizontal), Ishold1);
}
void Controls3d::Verticaldrag() {
    Drag(KindOf(Directiontype::Vertical), Ishold);
}
void Controls3d::RightorLeft() {
    Drag(KindOf(Directiontype::RightorLeft), Ishold1);
}
void Controls3d::Gear() {
    Drag(KindOf(Directiontype::Gear), Ishold);
}

// The mask keeps objects on other layers from blocking the ray. hit1 may be used only after a true
// result.
bool Controls3d::CastPointer() {
    ray1 = Cam->ScreenPointToRay(Input::PointerPosition());
    return Physics::Raycast(ray1.origin, ray1.direction, hit1, INFINITY, _layermaskval);
}

void Controls3d::Drag(const Kind& kind, bool& hold) {
    // A refused press ends the frame here, before the held branch could set the hold flag.
    if (Input::PointerDown(0) && !Press(kind)) return;
    if (Input::PointerHeld(0)) {
        // Also reached by levers that are not held, so Release has to work without a preceding
        // press.
        if (!CastPointer()) {
            Release(kind, hold);
        } else if (hit1.collider->Name() == kind.collider || hold) {
            hold = true;
            Movepos1 = Input::PointerPosition();
        }
    }
    if (Input::PointerUp(0)) {
        if (hold) Release(kind, hold);
        // A drag that ended by leaving the levers kept the look-around locked; the lock goes only
        // when the pointer lifts.
        Camrotate::DontRotateNow = false;
    }
    // The hold flag alone is not enough: a pointer pressed elsewhere and slid onto the collider
    // sets it too, but has no anchor. CheckNow tells that Press stored one.
    if (hold && CheckNow) UpdateAngle(kind);
}

// A press on this lever's collider; false when this lever is done for the frame.
bool Controls3d::Press(const Kind& kind) {
    // True also when the pointer is on another lever or on none, since Drag must still run its
    // held and lifted steps. A drag already under way keeps its anchor.
    if (!CastPointer() || hit1.collider->Name() != kind.collider || CheckNow) return true;
    if (_UIcontrolsobj && _UIcontrolsobj->IsPassengersGettingIntoTrain) {
        if (_UIcontrolsobj->_passengerstext)
            _UIcontrolsobj->_passengerstext->Object().SetActive(true);
        // CheckNow stays false, so keeping the pointer down after the notice cannot move the lever
        // in later frames.
        return false;
    }
    const Vector3 p = Input::PointerPosition();
    Pos1 = Pos2 = kind.alongX ? p.x : p.y;
    // Stored together with the pointer position because UpdateAngle adds the whole travel since
    // the press to it; nothing accumulates from frame to frame.
    Initialrot = Button->GetTransform().LocalEulerAngles();
    CheckNow = true;
    Camrotate::DontRotateNow = true;
    if (kind.text) SetControlText(kind.text);
    return true;
}

void Controls3d::Release(const Kind& kind, bool& hold) {
    hold = false;
    CheckNow = false;
    if (kind.text) SetControlText("");
    // Only the track change lever springs back. The others stay where they were let go.
    if (_Directiontype == Directiontype::RightorLeft)
        Button->GetTransform().SetLocalEulerAngles(Initialrot1);
}

void Controls3d::SetControlText(const char* text) {
    if (_Camrotateobj && _Camrotateobj->Controltext) _Camrotateobj->Controltext->SetText(text);
}

void Controls3d::UpdateAngle(const Kind& kind) {
    angle = Button->GetTransform().LocalEulerAngles();
    if (kind.alongX) {
        Pos2 = Movepos1.x;
        Diff = Pos2 - Pos1;
        // From 90 degrees, 100 pixels to the right give 90 + 100 / -5 = 70.
        angle.y = Mathf::Clamp(Initialrot.y + Diff / -5.0f, kind.low, kind.high);
    } else {
        Pos2 = Movepos1.y;
        Diff1 = Pos2 - Pos1;
        // From 0, 135 pixels up give 45 degrees, which is throttle 1, and 270 pixels reach the
        // stop at 90, throttle 2. Only the angle is clamped, so a pointer that went past the stop
        // must come back by the excess before the lever moves.
        angle.x = Mathf::Clamp(Initialrot.x + Diff1 / 3.0f, kind.low, kind.high);
    }
    switch (_Directiontype) {
        case Directiontype::Horizontal:
            Checkvalue();
            break;
        case Directiontype::Vertical:
            CheckVerticalvalue();
            break;
        case Directiontype::RightorLeft:
            CheckRightorLeft();
            break;
        case Directiontype::Gear:
            CheckGearvalue();
            break;
        case Directiontype::Horn:
            break;
    }
    Button->GetTransform().SetLocalEulerAngles(angle);
}

void Controls3d::Checkvalue() {}

void Controls3d::DisableOwnCollider() {
    if (auto c = GetComponent<Collider>()) c->SetEnabled(false);
}

void Controls3d::CheckVerticalvalue() {
    Controlsdrag::Dragvalue = angle.x / 45.0f;
    if (!IsTutorial || !TutorialControls3d::Obj) return;
    TutorialControls3d& tc = *TutorialControls3d::Obj;
    // 1.85 is 83.25 degrees, so the step passes a little before the stop.
    if (Controlsdrag::Dragvalue > 1.85f && tc.Count == 2) {
        tc.Count = 3;
        Show(tc.Acceltext, false);
        DisableOwnCollider();
        _Engineref->ResetDragValues();
        // Set after ResetDragValues, so full throttle is what remains whatever that call left
        // here.
        Controlsdrag::Dragvalue = 2;
    }
    // The angle is clamped at 0, so this needs the lever all the way down.
    if (Controlsdrag::Dragvalue <= 0 && tc.Count == 6) {
        tc.Count = 7;
        Show(tc.Deacceltext, false);
        DisableOwnCollider();
        Time::SetTimeScale(1);
        if (Tutorial::Obj && Tutorial::Obj->Verticalcontrol)
            Tutorial::Obj->Verticalcontrol->SetEnabled(false);
        Prefs::SetString(Upgradepage::Tutorialcheck, "true");
    }
}

void Controls3d::CheckRightorLeft() {
    // The request repeats every frame while the lever is held past the limit. Angles from 30 to
    // 100 request nothing.
    if (angle.y > 100) {
        _Engineref->TurnLeft();
        if (IsTutorial && TutorialControls3d::Obj && TutorialControls3d::Obj->Count == 4) {
            TutorialControls3d& tc = *TutorialControls3d::Obj;
            tc.Count = 5;
            Show(tc.Turntext, false);
            DisableOwnCollider();
            _Engineref->ResetDragValues();
            if (auto look = Cam->GetComponent<Camrotate>()) look->Isreturn = false;
            if (_UIcontrolsobj) {
                Enable(_UIcontrolsobj->Camerabtn);
                Enable(_UIcontrolsobj->Accelcollider);
                Enable(_UIcontrolsobj->Turncollider);
                Enable(_UIcontrolsobj->Gearbutton);
            }
        }
    }
    if (angle.y < 30) _Engineref->TunrRight();
}

void Controls3d::CheckGearvalue() {
    if (IsTutorial) {
        CheckGearTutorial();
        return;
    }
    // Each branch tests the gear first, so the HUD hears of each crossing of 45 once.
    if (angle.x < 45 && !Engine::Isreverse) {
        Engine::Isreverse = true;
        if (_UIcontrolsobj) _UIcontrolsobj->MakeReverse();
    } else if (angle.x >= 45 && Engine::Isreverse) {
        Engine::Isreverse = false;
        if (_UIcontrolsobj) _UIcontrolsobj->MakeForward();
    }
}

// In the cab tutorial only forward can be selected.
void Controls3d::CheckGearTutorial() {
    // Reverse must be set on entry, as ResetVerticalDrag does; otherwise Count would not go from 1
    // to 2 here, and the throttle step waits for 2.
    if (!(angle.x > 80) || !Engine::Isreverse) return;
    Engine::Isreverse = false;
    if (Engine::Obj) Engine::Obj->Moveforward();
    if (TutorialControls3d::Obj && TutorialControls3d::Obj->Count == 1) {
        TutorialControls3d& tc = *TutorialControls3d::Obj;
        tc.Count = 2;
        Show(tc.Geartext, false);
        tc.ShowAccelnow();
        DisableOwnCollider();
        _Engineref->IncreaseDragValues();
    }
}

// The presence of TutorialControls3d is what switches the lever to tutorial mode. On the gear
// lever angle 0 is the reverse position, so it agrees with the flag set here.
void Controls3d::ResetVerticalDrag() {
    if (TutorialControls3d::Obj) {
        IsTutorial = true;
        if (auto look = Cam->GetComponent<Camrotate>()) look->Isreturn = true;
        Engine::Isreverse = true;
    }
    Button->GetTransform().SetLocalEulerAngles(Vector3::Zero());
}

// Needs Start to have stored InitialCamrot first.
void Controls3d::ResetCameraAngles() {
    Cam->GetTransform().SetLocalEulerAngles(InitialCamrot);
    if (auto look = Cam->GetComponent<Camrotate>()) look->Isreturn = true;
}
