/*
 * Touches and physics steps meet in the angles x and y: LateUpdate turns finger movement into new
 * angles, and FixedUpdate builds a pose from them around the target and moves the camera part of
 * the way there. The static isRotatenow links the touch handlers: HandleBegan sets it for a touch
 * off the levers, and HandleEnded clears it. Start has to find the train, since without a target
 * neither the angles nor the pose change.
 */
#include "level/MouseOrbitImproved.h"

#include "level/Camfollow.h"
#include "level/Tutorial.h"
#include "level/UIcontrols.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/present/Input.h"
#include "sim/Controlsdrag.h"
#include "sim/Engine.h"

using namespace platform;

namespace {
constexpr float YawPerPixel = 0.004f;     // times xSpeed and the radius
constexpr float PitchPerPixel = -0.006f;  // times ySpeed
constexpr float ScrollFactor = 5;
constexpr float FastFollowDivisor = 12;  // follow rate from the train's force factor
constexpr float MinFastFollow = 5;
constexpr float SlowFollow = 6;

bool IsLever(const RaycastHit& hit) {
    const std::string& name = hit.collider->Object().Name();
    return name == "Horizontaltrack" || name == "Verticalbutton";
}
}  // namespace

void MouseOrbitImproved::Start() {
    IsTutorial = IsRestrictCamera = false;
    Vector3 euler = GetTransform().EulerAngles();
    x = euler.y;
    y = euler.x;
    Speedofcam = 0;
    Input::SetMultiTouchEnabled(true);
    if (Tutorial::Obj) {
        IsTutorial = IsRestrictCamera = true;
        _Tutorialobj = Tutorial::Obj;
    }
    if (Engine::Obj) {
        if (Engine::Obj->Body_Target) target = &Engine::Obj->Body_Target->GetTransform();
        _Engineref = Engine::Obj;
    }
    if (UIcontrols::Obj) _UIcontrolsobj = UIcontrols::Obj;
    if (!_Camfollow)
        Log::Error("MouseOrbitImproved on '" + Name() +
                   "': _Camfollow is not set; the orbit stays still");
    yMinLimit = 5;
    // Equal limits pin the radius: the first Follownow clamps the default 5 to 10, and the scroll
    // wheel cannot move it from there.
    distanceMin = distanceMax = 10;
    isRotatenow = false;
    Rotatenow();
}

bool MouseOrbitImproved::GateOpen() const {
    return _Camfollow && _Camfollow->Camview == 1 && Time::TimeScale() == 1 &&
           !_Camfollow->IsCameraEnable;
}

bool MouseOrbitImproved::MapOpen() const {
    return _UIcontrolsobj && _UIcontrolsobj->Mapcamera && _UIcontrolsobj->Mapcamera->IsEnabled();
}

void MouseOrbitImproved::LateUpdate() {
    if (!GateOpen() || MapOpen()) return;
    const std::vector<Touch>& touches = Input::Touches();
    for (size_t i = 0; i < touches.size(); ++i) {
        const Touch& touch = touches[i];
        if (touch.phase == TouchPhase::Began &&
            !HandleBegan({touch.position.x, touch.position.y, 0}))
            return;
        if (isRotatenow) {
            if (Locked()) return;
            Rotatenow();
        }
        if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) HandleEnded();
    }
}

bool MouseOrbitImproved::HandleBegan(Vector3 at) {
    if (Locked()) return false;
    if (_UIcontrolsobj && _UIcontrolsobj->Cam) {
        ray = _UIcontrolsobj->Cam->ScreenPointToRay(at);
        // A touch that lands on a lever belongs to that lever, so the orbit flag is cleared.
        // Without a HUD camera this test is skipped and the touch turns the orbit.
        if (Physics::Raycast(ray.origin, ray.direction, hit) && IsLever(hit)) {
            isRotatenow = false;
            return false;
        }
    }
    isRotatenow = true;
    return true;
}

// Lifting the finger after the swipe prompt is the first tutorial step.
void MouseOrbitImproved::HandleEnded() {
    // The exact test for step 0 lets this run once per tutorial. Count moves on before the prompt
    // calls, so a message logged by them names step 1.
    if (IsTutorial && !IsRestrictCamera && _Tutorialobj && _Tutorialobj->Count == 0) {
        _Tutorialobj->Count = 1;
        _Tutorialobj->ShowPrompt(_Tutorialobj->Swipetochangecameratext, "Swipetochangecameratext",
                                 false);
        _Tutorialobj->ShowReversenow();
    }
    isRotatenow = false;
}

void MouseOrbitImproved::Rotatenow() {
    if (Controlsdrag::Ishold || Controlsdrag::Ishold1 || !target) return;
    for (const Touch& touch : Input::Touches()) {
        // With both speeds at 120 and a radius of 10, one pixel turns the yaw by 120 * 10 * 0.004
        // = 4.8 degrees and the pitch by 120 * -0.006 = -0.72 degrees.
        x += touch.deltaPosition.x * xSpeed * distance * YawPerPixel;
        y += touch.deltaPosition.y * ySpeed * PitchPerPixel;
    }
    y = ClampAngle(y, yMinLimit, yMaxLimit);
}

float MouseOrbitImproved::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return Mathf::Clamp(angle, min, max);
}

void MouseOrbitImproved::FixedUpdate() {
    // MapOpen is not tested here, so the camera keeps following the train while the map is shown.
    if (GateOpen()) Follownow();
}

void MouseOrbitImproved::Follownow() {
    if (!_Engineref || !target) return;
    float dt = Time::Delta();
    float fast = _Engineref->Speed / FastFollowDivisor;
    // A Speed of 120 gives a rate of 10; a Speed of 48 gives 4, which is below 5, so the fixed
    // rate 6 is used.
    Desiredcamspeed = fast >= MinFastFollow ? fast : SlowFollow;
    // The rate itself is eased, starting from 0, so the camera gathers pace instead of jumping to
    // its orbit pose.
    Speedofcam = Mathf::Lerp(Speedofcam, Desiredcamspeed, dt);
    rotation = Quaternion::Euler(y, x, 0);
    distance = Mathf::Clamp(distance - ScrollFactor * Input::GetAxis(Axis::ScrollWheel),
                            distanceMin, distanceMax);
    negDistance = {0, 0, -distance};
    // The offset points backward along z and is turned by the orbit rotation; at zero angles the
    // camera sits 10 units behind the target.
    position = rotation * negDistance + target->Position();
    Transform& t = GetTransform();
    // At a rate of 6 and a step of 0.02 s, 12 percent of the remaining way is covered.
    t.SetRotation(Quaternion::Lerp(t.Rotation(), rotation, Speedofcam * dt));
    t.SetPosition(Vector3::Lerp(t.Position(), position, Speedofcam * dt));
}
