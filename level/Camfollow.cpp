#include "level/Camfollow.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Time.h"
#include "sim/Engine.h"

using namespace platform;

namespace {
constexpr float FastChase = 5;       // units/s: above it the camera trails the front anchor
constexpr float TurnRate = 1.5f;     // fraction of the turn per second
constexpr float SlowFollowRate = 5;  // fraction of the way per second at low speed
}  // namespace

void Camfollow::Start() {
    Camview = 1;
    if (!Engine::Obj) return;
    _Engine = Engine::Obj;
    Lookobj = _Engine->Lookobj;
    Lookobj1 = _Engine->Lookobj1;
    if (Target.size() < 2) {
        Log::Error("Camfollow on '" + Name() + "': Target needs two slots, has " +
                   std::to_string(Target.size()) + "; made two");
        Target.resize(2);
    }
    Target[0] = _Engine->Campoint;
    Target[1] = _Engine->Campoint2;
}

void Camfollow::FixedUpdate() {
    if (!IsCameraEnable && Camview == 3) Camview1();
}

void Camfollow::SetCameraPosition() {
    GetTransform().SetParent(nullptr, true);
}

void Camfollow::SetCameraAsChild() {
    if (!Lookobj) {
        Log::Error("Camfollow on '" + Name() + "': no Lookobj to hold the camera in the cab view");
        return;
    }
    GetTransform().SetParent(&Lookobj->GetTransform(), false);
    GetTransform().SetLocalPosition(Vector3::Zero());
}

// At speed the camera turns toward the direction looked along in the previous step, so it lags
// one step behind the look point; at low speed it looks first.
void Camfollow::Camview1() {
    if (!_Engine) {
        if (!toldNoEngine)
            Log::Error("Camfollow on '" + Name() +
                       "': no train at start; the chase view stays still");
        toldNoEngine = true;
        return;
    }
    Transform& t = GetTransform();
    float dt = Time::Delta();
    float s = _Engine->Enginespeed;
    auto look = [&](const Ref<SceneObject>& at) {
        rot = at->GetTransform().Position() - t.Position();
        Newdir = Quaternion::LookRotation(rot).EulerAngles();
    };
    if (s > FastChase) {
        t.SetPosition(
            Vector3::Lerp(t.Position(), Target[0]->GetTransform().Position(), s / 10 * dt));
        t.SetRotation(Quaternion::Lerp(t.Rotation(), Quaternion::Euler(Newdir), TurnRate * dt));
        look(Lookobj1);
    } else {
        look(Lookobj);
        t.SetPosition(
            Vector3::Lerp(t.Position(), Target[1]->GetTransform().Position(), SlowFollowRate * dt));
        t.SetRotation(Quaternion::Lerp(t.Rotation(), Quaternion::Euler(Newdir), TurnRate * dt));
    }
}

// Kept beside the chase; no view calls it.
void Camfollow::Camview2() {
    if (!_Engine || Target.size() < 2 || !Target[1] || !Lookobj) return;
    Transform& t = GetTransform();
    const float dt = Time::Delta();
    rot = Lookobj->GetTransform().Position() - t.Position();
    Newdir = Quaternion::LookRotation(rot).EulerAngles();
    t.SetPosition(
        Vector3::Lerp(t.Position(), Target[1]->GetTransform().Position(), SlowFollowRate * dt));
    t.SetRotation(Quaternion::Lerp(t.Rotation(), Quaternion::Euler(Newdir), TurnRate * dt));
}
