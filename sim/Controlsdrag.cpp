/*
 * Moves two HUD controls by touch, a throttle bar and a track slider, with one class whose
 * Ishorizontal flag picks the role. Each frame Update goes through the touches, remembers the
 * finger that grabbed the control and its last position, then applies that position once, even if
 * the finger rests. The bar turns its height above home into the static Dragvalue, which the cab
 * lever shares; the slider asks the engine to turn left or right. Start must have stored the home
 * position first. In the tutorial level both also advance Tutorial::Count.
 */
#include "sim/Controlsdrag.h"

#include "frontend/Upgradepage.h"
#include "level/MouseOrbitImproved.h"
#include "level/Tutorial.h"
#include "level/TutorialControls3d.h"
#include "level/UIcontrols.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/present/Input.h"
#include "platform/present/Tween.h"
#include "platform/services/Prefs.h"
#include "sim/Controls3d.h"
#include "sim/Engine.h"

using namespace platform;

namespace {

constexpr float RayLength = 100;

// The system can take a touch away; a cancelled touch must end a hold just as a lifted finger
// does.
bool Ends(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Canceled;
}

void Hide(const Ref<TextMesh>& text) {
    if (text) text->Object().SetActive(false);
}

void Disable(const Ref<Collider>& collider) {
    if (collider) collider->SetEnabled(false);
}

}  // namespace

void Controlsdrag::Awake() {
    Obj = this;
    // Static, so without this a new level would begin with the last one's throttle.
    Dragvalue = 0;
    Horizontalxvlaue = Verticalxvalue = 0;
}

void Controlsdrag::DeclareMethods(MethodTable& t) {
    // Start schedules the call by this text, so the two strings must agree.
    t.Add("Getvaluenow", &Controlsdrag::Getvaluenow);
}

void Controlsdrag::Start() {
    Initialpos = Button->GetTransform().Position();
    // The bar's reference stays at its home height, so in Checkvalue the home terms cancel and the
    // button goes to the finger's own height. The slider sets Pos1 anew at each grab.
    if (!Ishorizontal) Pos1 = Initialpos.y;
    Ishold = Ishold1 = false;
    Input::SetMultiTouchEnabled(true);
    if (Tutorial::Obj) {
        Istutorial = true;
        _Tutorial = Tutorial::Obj;
    }
    if (Engine::Obj) _Engineref = Engine::Obj;
    if (UIcontrols::Obj) _UIcontrolsobj = UIcontrols::Obj;
    // Until this runs, the home x is still the 0 from Awake.
    CallLater("Getvaluenow", 0.1f);
}

void Controlsdrag::OnEnable() {
    // The first enabling comes before start, when there is no home yet.
    if (Ishorizontal || Initialpos == Vector3::Zero()) return;
    Transform& t = Button->GetTransform();
    // With home y -4, a Dragvalue of 1.5 puts the button at -2.5, if Bottom and Top allow it. The
    // cab lever may have changed the value meanwhile.
    t.SetPosition(
        {Verticalxvalue, Mathf::Clamp(Dragvalue + Initialpos.y, Bottom, Top), t.Position().z});
}

// A finger lifted while the HUD hides the control is never seen, so the hold ends here; else
// the old finger position would be applied every frame once the control shows again.
void Controlsdrag::OnDisable() {
    if (!Ishorizontal) {
        // Pos1 is left alone here, since the bar still needs its home height in it.
        Ishold1 = false;
        return;
    }
    if (!Ishold) return;
    Ishold = false;
    Pos1 = Pos2 = 0;
    // No spring-back: a tween on an object being hidden is stopped.
    Transform& t = Button->GetTransform();
    t.SetPosition({Horizontalxvlaue, t.Position().y, t.Position().z});
}

void Controlsdrag::Getvaluenow() {
    Horizontalxvlaue = Verticalxvalue = Button->GetTransform().Position().x;
}

// Moves the button only; Dragvalue keeps its value.
void Controlsdrag::ResetAccelaration() {
    if (Ishorizontal) return;
    Transform& t = Button->GetTransform();
    t.SetPosition({Verticalxvalue, Mathf::Clamp(Initialpos.y, Bottom, Top), t.Position().z});
}

void Controlsdrag::Updatemaxspeed(int Newvalue) {
    (void)Newvalue;
}

void Controlsdrag::Updatespeed(int Newvalue) {
    (void)Newvalue;
}

bool Controlsdrag::Paused() const {
    if (_UIcontrolsobj && _UIcontrolsobj->Mapcamera && _UIcontrolsobj->Mapcamera->IsEnabled())
        return true;
    return MouseOrbitImproved::isRotatenow && !Istutorial;
}

void Controlsdrag::Update() {
    if (Paused()) return;
    if (Ishorizontal) {
        Horizontaldrag();
    } else {
        Verticaldrag();
    }
}

bool Controlsdrag::CastTouch(const Touch& touch, Ray& r, RaycastHit& h) {
    r = Cam->ScreenPointToRay(touch.position);
    return Physics::Raycast(r.origin, r.direction, h, RayLength);
}

// ---- Throttle bar ----

void Controlsdrag::Verticaldrag() {
    for (const Touch& touch : Input::Touches()) {
        // Fingercount1 keeps its value after a release, so a match alone does not mean the bar is
        // held.
        const bool holder = touch.fingerId == Fingercount1;
        // Only a moving finger can grab: a still touch on the button does nothing, while a finger
        // sliding onto it takes hold.
        if (touch.phase == TouchPhase::Moved) {
            // Any collider under the holding finger keeps the hold, not just the button; a ray
            // that meets nothing ends it.
            if (CastTouch(touch, ray1, hit1)) {
                if (hit1.collider->Name() == "Verticalbutton" && !Ishold1) {
                    Ishold1 = true;
                    Fingercount1 = touch.fingerId;
                }
                // Only the holding finger moves the button.
                if (Ishold1 && touch.fingerId == Fingercount1) {
                    Movepos1 = {touch.position.x, touch.position.y, 0};
                }
            } else if (holder) {
                Ishold1 = false;
            }
        }
        if (Ends(touch.phase) && holder && Ishold1) Ishold1 = false;
    }
    if (Ishold1) Checkvalue();
}

void Controlsdrag::Checkvalue() {
    const Vector3 w = Cam->ScreenToWorldPoint(Movepos1);
    Pos2 = w.y;
    Diff = w.y - Pos1;
    const float y = Mathf::Clamp(Diff + Initialpos.y, Bottom, Top);
    Transform& t = Button->GetTransform();
    t.SetPosition({t.Position().x, y, t.Position().z});
    // With home and Bottom at -4, a finger at -2.5 gives Diff 1.5, y -2.5 and throttle 1.5. A
    // finger below -4 gives 0.
    if (!Istutorial) Dragvalue = y - Initialpos.y;
    if (_Tutorial) TutorialThrottle(y);
}

// In the tutorial level the bar's position alone never sets the throttle.
void Controlsdrag::TutorialThrottle(float y) {
    // Each step advances Count, so at most one fires per call. The slider supplies the step in
    // between: bar up takes 5 to 6, slider right 6 to 7, bar down 7 to 8.
    Tutorial& tut = *_Tutorial;
    if (y > -2.25f && tut.Count == 2) {
        Disable(tut.Verticalcontrol);
        tut.Count = 3;
        Hide(tut.Reversaccelaratetext);
        Dragvalue = 2;
    }
    if (y > -2.25f && tut.Count == 5) {
        tut.Count = 6;
        Disable(tut.Verticalcontrol);
        Hide(tut.Reversaccelaratetext);
        Dragvalue = 2;
    }
    // y is clamped to Bottom, so this means the bar is at its lower stop.
    if (y <= Bottom && tut.Count == 7) {
        Time::SetTimeScale(1);
        tut.Count = 8;
        Disable(tut.Verticalcontrol);
        Hide(tut.Deaccelnow);
        Disable(tut.Gearcontrol);
        Dragvalue = 0;
    }
    if (y <= Bottom && tut.Count == 9) {
        Time::SetTimeScale(1);
        tut.Count = 10;
        Disable(tut.Verticalcontrol);
        Hide(tut.Deaccelnow);
        if (TutorialControls3d::Obj && _Engineref && _Engineref->_Accelarationobj) {
            Disable(_Engineref->_Accelarationobj->GetComponent<Collider>());
        }
        Dragvalue = 0;
        Prefs::SetString(Upgradepage::Tutorialcheck, "true");
    }
}

// ---- Track slider ----

void Controlsdrag::Horizontaldrag() {
    for (const Touch& touch : Input::Touches()) {
        const bool holder = touch.fingerId == Fingercount;
        if (touch.phase == TouchPhase::Moved) {
            if (CastTouch(touch, ray, hit)) {
                if (hit.collider->Name() == "Horizontaltrack" && !Ishold) {
                    Ishold = true;
                    // Anchored where the finger grabs, so the slider moves by the finger's travel
                    // and does not jump to it.
                    Pos1 = Cam->ScreenToWorldPoint({touch.position.x, touch.position.y, 0}).x;
                    Fingercount = touch.fingerId;
                }
                if (Ishold && touch.fingerId == Fingercount) {
                    Movepos = {touch.position.x, touch.position.y, 0};
                }
            } else if (holder) {
                // Also sends a free slider home again.
                ReleaseSlider();
            }
        }
        if (Ends(touch.phase) && holder && Ishold) ReleaseSlider();
    }
    if (Ishold) Checkslider();
}

void Controlsdrag::ReleaseSlider() {
    // With the hold cleared Checkslider stops writing the position, which leaves the button to the
    // tween.
    Ishold = false;
    Tween::MoveTo(
        Button,
        {{"x", Horizontalxvlaue}, {"time", 0.25f}, {"easetype", "linear"}, {"delay", 0.0f}});
    Pos1 = Pos2 = 0;
}

void Controlsdrag::Checkslider() {
    const Vector3 w = Cam->ScreenToWorldPoint(Movepos);
    Pos2 = w.x;
    Diff = w.x - Pos1;
    // Measured from home, not from the current position, so travel does not add up over frames.
    // Home 3, grabbed at 3.2, finger now at 1.9: Diff is -1.3 and x 1.7, which is below 2 and
    // requests left.
    const float x =
        Mathf::Clamp(Horizontalxvlaue + Diff, Horizontalxvlaue - 2, Horizontalxvlaue + 2);
    Transform& t = Button->GetTransform();
    t.SetPosition({x, t.Position().y, t.Position().z});
    if (x < Horizontalxvlaue - 1) _Engineref->TurnLeft();
    // Either request repeats each frame while the slider is more than 1 from home. Only the right
    // side passes the tutorial step.
    if (x > Horizontalxvlaue + 1) {
        _Engineref->TunrRight();
        if (_Tutorial && _Tutorial->Count == 6) {
            if (Engine::Obj) Engine::Obj->ResetDragValues();
            _Tutorial->Count = 7;
            Hide(_Tutorial->Turntext);
        }
    }
}
