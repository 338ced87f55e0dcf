// Index: creation and start; physics step (debug keys, lone step, coupled step); gear and
// freeze; cab interior; sounds; save point; junction requests; template checks.
#include "sim/Engine.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "frontend/Settingspage.h"
#include "level/UIcontrols.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/present/Input.h"
#include "sim/CheckJoint.h"
#include "sim/CheckJunction.h"
#include "sim/Controlsdrag.h"
#include "sim/DebugKeys.h"

using namespace platform;

namespace {

// Clip table indices.
constexpr int IdleClip = 0;
constexpr int EngineStartClip = 1;
constexpr int EngineFullClip = 2;
constexpr int BrakeClip = 3;
constexpr int BogieStartClip = 4;
constexpr int BogieFullClip = 5;
constexpr int TurnClip = 6;
constexpr int HornClip = 7;
constexpr int BrakeTypeClip = 8;
constexpr int SuddenBrakeClip = 9;
constexpr int CrashClip = 10;
// One more than the highest index above. A new clip constant must raise it too, because the probe
// in StartSounds and the error text in Sound both rely on it.
constexpr int ClipCount = 11;

// Moves a source's volume toward `target` by `fraction` (clamped to 0..1).
void Fade(const Ref<AudioSource>& source, float target, float fraction) {
    // Each call covers a share of the distance still left, so repeated calls slow down as they
    // near the target. At volume 0.5 with target 1 and fraction 0.02, the result is 0.51.
    source->SetVolume(Mathf::Lerp(source->Volume(), target, fraction));
}

// Rounds toward negative infinity, not toward zero: 1.27 becomes 1.2 and -1.23 becomes -1.3.
float FloorTenth(float v) {
    return std::floor(10.0f * v) / 10.0f;
}

Vector3 FloorTenth(Vector3 v) {
    return {FloorTenth(v.x), FloorTenth(v.y), FloorTenth(v.z)};
}

}  // namespace

// ---- Creation and start ----

void Engine::Awake() {
    Obj = this;
}

void Engine::DeclareMethods(MethodTable& t) {
    // These strings must match the names passed to CallLater and CancelCalls below. A method
    // called by name needs its entry here.
    t.Add("PlayIdlesound", &Engine::PlayIdlesound);
    t.Add("PlayFullspeedsound", &Engine::PlayFullspeedsound);
    t.Add("SetIsKinematicFalse", &Engine::SetIsKinematicFalse);
}

void Engine::Start() {
    debugKeys = DebugKeysEnabled();
    if (MainEngineJoint) {
        if (auto joint = MainEngineJoint->GetComponent<CheckJoint>()) {
            // The coupler begins the level attached to nothing. The second bound covers a joint
            // list with fewer than two entries.
            for (size_t i = 0; i < 2 && i < joint->Jointobjs.size(); ++i)
                joint->Jointobjs[i]->SetConnectedBody({});
        }
        // MoveMainEngine sets the coupler's position directly in each lone step, so physics must
        // not move it as well.
        if (auto body = MainEngineJoint->GetComponent<RigidBody>()) body->SetKinematic(true);
    }
    Applyspeed = 0;
    Isreverse = false;
    // The engine must stand on its marker before AllocateSavepoint runs at the end of this method,
    // since that call stores the current poses as the first save point.
    if (MainEnginepositionobject && !_Enginebodies.empty()) {
        Transform& body = _Enginebodies[0]->GetTransform();
        body.SetPosition(MainEnginepositionobject->GetTransform().Position());
        body.SetRotation(MainEnginepositionobject->GetTransform().Rotation());
    }
    CheckTriggerObj = nullptr;
    if (InteriorObject) InteriorObject->SetActive(false);
    // Engineselected counts from 1, so train 1 uses entry 0. A value of 0 gives -1, which the
    // range test below turns into a report.
    const int train = UIcontrols::Engineselected - 1;
    if (train >= 0 && train < static_cast<int>(_Allanimators.size())) {
        Dooranimator = _Allanimators[train];
    } else {
        ReportOnce("animators", "_Allanimators holds " + std::to_string(_Allanimators.size()) +
                                    " door animators; train " + std::to_string(train + 1) +
                                    " has none");
    }
    StartSounds();
    StartPaths();
    AllocateSavepoint();
}

void Engine::StartSounds() {
    // Tells of a short table now rather than at the first crash.
    if (static_cast<int>(_Allsounds.size()) < ClipCount) Sound(ClipCount - 1);
    _Enginsoundsource->SetClip(Sound(IdleClip));
    _Breaksoundsource->SetClip(Sound(BrakeClip));
    _HornSoundsource->SetClip(Sound(HornClip));
    // Nothing else in the train's sound code tests this setting, so all nine sources are muted
    // here, and those left unset are skipped.
    if (Settingspage::isMute) {
        for (auto* s : {&_Enginsoundsource, &_Breaksoundsource, &_HornSoundsource,
                        &_Bhogiesoundsource, &_TrainTurnsoundsource, &_EngineIdlesoundsource,
                        &_Breaksoundtypesource, &_Suddenbrakesoundsource, &_Crashsoundsource}) {
            if (*s) (*s)->SetMute(true);
        }
    }
    _EngineIdlesoundsource->SetClip(Sound(IdleClip));
    _EngineIdlesoundsource->SetVolume(1);
    _EngineIdlesoundsource->SetLoop(true);
    _EngineIdlesoundsource->Play();
    // Must stay below 1: EnginSound returns early at exactly 1, and the first throttle would then
    // start no engine clip.
    _Enginsoundsource->SetVolume(0.95f);
}

void Engine::StartPaths() {
    // An empty PathSets is accepted without a report, and Paths keeps whatever it already held.
    if (PathSets.empty()) return;
    const int train = UIcontrols::Engineselected - 1;
    // Everything is checked before either slot is written, so Paths is replaced as a pair or left
    // alone. With two sets and train 3 selected, the index is 2 and the report follows.
    if (train < 0 || train >= static_cast<int>(PathSets.size()) || Paths.size() < 2 ||
        PathSets[train]->GetTransform().ChildCount() < 2) {
        ReportOnce("paths", "PathSets holds " + std::to_string(PathSets.size()) +
                                " sets and Paths " + std::to_string(Paths.size()) +
                                " slots; train " + std::to_string(train + 1) +
                                " needs a set with two paths and two slots");
        return;
    }
    Transform& set = PathSets[train]->GetTransform();
    Paths[0] = Ref<SceneObject>(&set.Child(0).Object());
    Paths[1] = Ref<SceneObject>(&set.Child(1).Object());
}

void Engine::AllocateSavepoint() {
    // The report does not stop the level. With a single body the lone step still works, while the
    // coupled loop makes no pass at all.
    if (_Enginebodies.size() < 2) {
        ReportOnce("bodies", "_Enginebodies holds " + std::to_string(_Enginebodies.size()) +
                                 " bodies; the train needs at least 2");
    }
    // These sizes fix how many bodies a save point covers, because Store and Restore stop at the
    // shortest of their lists.
    Savepointpos.assign(_Enginebodies.size(), Vector3::Zero());
    Savepointrot.assign(_Enginebodies.size(), Vector3::Zero());
    Jointobjpos.assign(_Jointobjs.size(), Vector3::Zero());
    Jointobjrot.assign(_Jointobjs.size(), Vector3::Zero());
    Allhingejointpos.assign(_Allhingejointobjs.size(), Vector3::Zero());
    Allhingejointrot.assign(_Allhingejointobjs.size(), Vector3::Zero());
    // A restore before the first save point then goes back to where the level began.
    Checksavepoint();
}

// ---- Physics step ----

void Engine::FixedUpdate() {
    // Comes before the checks below so that saving and restoring still work while the train is
    // frozen.
    ReadDebugKeys();
    // Any time scale other than exactly 1 skips forces, drag and sound fades alike.
    if (Time::TimeScale() != 1.0f || IsEngingIdle) return;
    if (_Enginebodies.empty()) return;  // reported at start
    if (isEngineattached) {
        MoveallEnginebodies();
    } else {
        MoveMainEngine();
    }
}

void Engine::Update() {
    if (!debugKeys) return;
    LatchKey(Key::LeftAlt, saveKey);
    LatchKey(Key::RightControl, restoreKey);
}

// Several physics steps and the frame update may all see the same key press. Storing the frame
// number makes it count once: if two steps and then Update run in frame 120, the first call sets
// pending and the others find 120 already taken.
void Engine::LatchKey(Key key, KeyLatch& latch) {
    if (Input::KeyDown(key) && latch.frame != Time::FrameCount()) {
        latch.frame = Time::FrameCount();
        latch.pending = true;
    }
}

void Engine::ReadDebugKeys() {
    if (!debugKeys) return;
    LatchKey(Key::LeftAlt, saveKey);
    LatchKey(Key::RightControl, restoreKey);
    // Exchange reads and clears the flag together, so one press gives one action. If both keys are
    // pending, the save runs first and the restore returns to the pose just stored.
    if (std::exchange(saveKey.pending, false)) Checksavepoint();
    if (std::exchange(restoreKey.pending, false)) ResetEngineAtSavepoint();
}

void Engine::MoveMainEngine() {
    RigidBody& body = *_Enginebodies[0];
    Transform& t = body.GetTransform();
    Enginepos = t.LocalPosition();
    // The lone engine cannot back up beyond local z -60.
    if (Enginepos.z < -60.0f) {
        Enginepos.z = -60.0f;
        t.SetLocalPosition(Enginepos);
    }
    if (MainEngineJoint && Jointpos) {
        MainEngineJoint->GetTransform().SetPosition(Jointpos->GetTransform().Position());
    }
    Enginespeed = body.Velocity().Magnitude();
    // With Maxspeed 40 the lone cap is 10. From there up, each step adds 1 to the drag and returns
    // before the throttle or brake is handled. The negated test also sends a speed that is not a
    // number this way.
    if (!(Enginespeed < 0.25f * Maxspeed)) {
        body.SetDrag(body.Drag() + 1.0f);
        return;
    }
    const float dt = Time::Delta();
    if (Controlsdrag::Dragvalue <= 0) {
        // The brake tightens gradually. With a step of 0.02 s the fraction is 0.004, so a drag of
        // 0 rises to 0.2 in the first step.
        body.SetDrag(Mathf::Lerp(body.Drag(), 50.0f, 0.2f * dt));
        BrakeOnset();
        // The next throttle then builds up from zero instead of resuming the old push.
        Applyspeed = 0;
        Fade(_Breaksoundsource, 1, dt);
        Fade(_EngineIdlesoundsource, 1, 0.5f * dt);
        return;
    }
    // Replaces whatever drag braking or the speed cap had built up, so the train is freed in a
    // single step. At 10 units/s the drag is 0.02.
    body.SetDrag(Enginespeed / 500.0f);
    ThrottleOnset(false);
    // With Speed 60 and full throttle 2 the target is 8. A step of 0.02 s covers 0.005 of the gap,
    // so the first step from rest gives 0.04.
    Applyspeed = Mathf::Lerp(Applyspeed, Speed * (Controlsdrag::Dragvalue / 15.0f), 0.25f * dt);
    // Multiplying by mass makes the acceleration equal Applyspeed whatever the body weighs. In
    // reverse Speed is negative, which turns the push backward.
    body.AddForce(t.Forward() * body.Mass() * Applyspeed, ForceMode::Force);
    Fade(_Enginsoundsource, 1, dt);
    Fade(_EngineIdlesoundsource, 0, 0.1f * dt);
    if (Enginespeed > 5) Fade(_Breaksoundsource, 0, dt);
}

void Engine::MoveallEnginebodies() {
    const float dt = Time::Delta();
    // Body 0's pose and velocity hold through the loop (its forces wait for the step), so its
    // direction is read once, at the first body driven.
    bool directionRead = false;
    // The last driven body is pulled by the others and never pushed.
    for (size_t i = 0; i + 1 < _Enginebodies.size(); ++i) {
        RigidBody& body = *_Enginebodies[i];
        Enginespeed = body.Velocity().Magnitude();
        // The cap is tested per body, so one body can be slowed while others are still driven.
        if (!(Enginespeed < Maxspeed)) {
            body.SetDrag(body.Drag() + 1.0f);
            continue;
        }
        if (!directionRead) {
            RigidBody& first = *_Enginebodies[0];
            // Turns the world velocity into body 0's own frame, so that x is its sideways speed,
            // which Airsoundfunc tests.
            Direction = Quaternion::Inverse(first.GetTransform().Rotation()) * first.Velocity();
            directionRead = true;
        }
        DriveCoupledBody(body, dt);
        if (Enginespeed > 10) {
            Airsoundfunc();
        } else if (_TrainTurnsoundsource) {
            _TrainTurnsoundsource->Stop();
        }
    }
}

void Engine::DriveCoupledBody(RigidBody& body, float dt) {
    if (Controlsdrag::Dragvalue <= 0) {
        // The target is 70 until the first coupled throttle onset lowers it to 50. From a drag of
        // 0, a 0.02 s step gives 0.28 with the first value.
        body.SetDrag(Mathf::Lerp(body.Drag(), static_cast<float>(Dragvaluefactor), 0.2f * dt));
        BrakeOnset();
        Applyspeed = 0;
        Fade(_Breaksoundsource, 1, 0.5f * dt);
        Fade(_EngineIdlesoundsource, 1, dt);
        if (Enginespeed > 5) {
            Fade(_Enginsoundsource, 0, 0.1f * dt);
            Fade(_Bhogiesoundsource, 0, 0.1f * dt);
        }
        return;
    }
    body.SetDrag(Enginespeed / 500.0f);
    // Must come before the fades below, because EnginSound decides by the engine source's volume
    // whether to start its clips.
    ThrottleOnset(true);
    // Applyspeed is shared, so it is eased once for every body driven in the step. At the usual
    // rate of 0.25 it builds slowly; after ResetDragValues the rate is 50, and a 0.02 s step
    // reaches the target at once.
    Applyspeed = Mathf::Lerp(Applyspeed, Speed * (Controlsdrag::Dragvalue / 10.0f),
                             Instantspeedtimevalue * dt);
    body.AddForce(body.GetTransform().Forward() * body.Mass() * Applyspeed, ForceMode::Force);
    Fade(_Enginsoundsource, 1, dt);
    Fade(_Bhogiesoundsource, 1, dt);
    Fade(_Breaksoundsource, 0, 0.5f * dt);
    Fade(_EngineIdlesoundsource, 0, 0.025f * dt);
}

// ---- Gear and freeze ----

void Engine::Movereverse() {
    Speed = -(Speed * static_cast<float>(Speedfactor));
    Isreverse = true;
}

void Engine::Moveforward() {
    // Taking the absolute value makes repeated calls harmless, unlike Movereverse, where a second
    // call would flip the sign back.
    Speed = std::fabs(Speed);
    Isreverse = false;
}

void Engine::IncreaseDragValues() {
    for (auto& body : _Enginebodies) body->SetKinematic(true);
    // Makes FixedUpdate return early, so no drag, force or sound fade is worked out while the
    // bodies are held.
    IsEngingIdle = true;
}

void Engine::ResetDragValues() {
    for (auto& body : _Enginebodies) body->SetKinematic(false);
    Instantspeedtimevalue = 50;
    IsEngingIdle = false;
    // Sets the coupled target directly so the train resumes its push without a build-up. Speed 60
    // with throttle 1 gives 6.
    Applyspeed = Speed * (Controlsdrag::Dragvalue / 10.0f);
}

void Engine::MakeAllBhogiesStatic(bool _Status) {
    // Leaves IsEngingIdle alone, so the physics step goes on handling throttle, drag and sounds.
    for (auto& body : _Enginebodies) body->SetKinematic(_Status);
}

void Engine::SetIsKinematicFalse() {
    for (auto& body : _Enginebodies) body->SetKinematic(false);
    for (auto& body : _Jointobjs) body->SetKinematic(false);
    for (auto& body : _Allhingejointobjs) {
        // Restore does not stop the hinged bodies, so their leftover motion is cleared here before
        // they are released.
        body->SetVelocity(Vector3::Zero());
        body->SetAngularVelocity(Vector3::Zero());
        body->SetKinematic(false);
    }
    IsEngingIdle = false;
}

void Engine::Resetvalue() {
    Instantspeedtimevalue = 0.25f;
}

// ---- Cab interior (late frame, scaled frame time) ----

void Engine::LateUpdate() {
    if (!InteriorObject || !Interiorobjpos) return;
    Transform& interior = InteriorObject->GetTransform();
    const Transform& target = Interiorobjpos->GetTransform();
    // The interior covers a fifth of the gap in a 0.02 s frame. The clamp makes frames of 0.1 s or
    // longer land on the target instead of passing it.
    const float t = Mathf::Clamp01(10.0f * Time::Delta());
    Vector3 p = FloorTenth(Vector3::Lerp(interior.Position(), target.Position(), t));
    // Each angle turns the shorter way round, so crossing 0°/360° never spins the cab.
    Vector3 from = interior.EulerAngles();
    Vector3 to = target.EulerAngles();
    // From 350° to 10° the difference is +20, not -340, so with t at 0.5 the angle becomes 360.
    Vector3 a{from.x + Mathf::DeltaAngle(from.x, to.x) * t,
              from.y + Mathf::DeltaAngle(from.y, to.y) * t,
              from.z + Mathf::DeltaAngle(from.z, to.z) * t};
    interior.SetPosition(p);
    interior.SetEulerAngles(FloorTenth(a));
}

// ---- Sounds ----

void Engine::BreakSound() {
    if (_Breaksoundsource->Volume() == 1.0f) return;
    _Breaksoundsource->Play();
    // Otherwise a pending switch to the full-speed clips would start them again during braking.
    CancelCalls("PlayFullspeedsound");
    _Breaksoundtypesource->SetClip(Sound(BrakeTypeClip));
    _Breaksoundtypesource->Play();
}

void Engine::EnginSound() {
    if (_Enginsoundsource->Volume() == 1.0f) return;
    _Enginsoundsource->SetClip(Sound(EngineStartClip));
    _Enginsoundsource->SetLoop(true);
    _Enginsoundsource->Play();
    // The length is read after SetClip, so it belongs to the start clip. That clip loops until the
    // delayed call swaps in the full-speed one.
    CallLater("PlayFullspeedsound", _Enginsoundsource->Clip().Length());
    _Bhogiesoundsource->SetLoop(true);
    _Bhogiesoundsource->SetClip(Sound(BogieStartClip));
    _Bhogiesoundsource->Play();
}

void Engine::PlayFullspeedsound() {
    _Enginsoundsource->SetClip(Sound(EngineFullClip));
    _Enginsoundsource->Play();
    _Bhogiesoundsource->SetClip(Sound(BogieFullClip));
    _Bhogiesoundsource->Play();
}

void Engine::PlayIdlesound() {
    _EngineIdlesoundsource->SetVolume(0.95f);
    _EngineIdlesoundsource->SetClip(Sound(IdleClip));
    _EngineIdlesoundsource->Play();
    _Bhogiesoundsource->Stop();
}

void Engine::Stopallsounds() {
    Enginespeed = 0;
    _Enginsoundsource->Stop();
    _Bhogiesoundsource->Stop();
    // Without this, a call scheduled by EnginSound could restart the engine and bogie clips after
    // everything was stopped.
    CancelCalls("PlayFullspeedsound");
    PlayIdlesound();
}

void Engine::HornSound() {
    _HornSoundsource->Play();
}

void Engine::Crashsound() {
    // The check covers the clip alone, so further impacts do not restart it. The hinged bodies are
    // frozen again on each call.
    if (!_Crashsoundsource->IsPlaying()) {
        _Crashsoundsource->SetClip(Sound(CrashClip));
        _Crashsoundsource->Play();
    }
    for (auto& body : _Allhingejointobjs) {
        body->SetKinematic(true);
        body->SetVelocity(Vector3::Zero());
        body->SetAngularVelocity(Vector3::Zero());
    }
    if (Crashparticle) Crashparticle->SetActive(true);
}

// Runs once per change of state: only when the train was not already braking.
void Engine::BrakeOnset() {
    // Called for each braking body in each step. Isbrake starts true, so a train standing at the
    // start of a level plays no brake sound, and its first throttle counts as a change.
    if (Isbrake) return;
    Isbrake = true;
    BreakSound();
    CallLater("PlayIdlesound", _Breaksoundsource->Clip().Length());
    CancelCalls("PlayFullspeedsound");
}

// Runs once per change of state: only when the train was braking.
void Engine::ThrottleOnset(bool coupled) {
    if (!Isbrake) return;
    Isbrake = false;
    EnginSound();
    // If the throttle opens before the brake clip has ended, the pending idle call would otherwise
    // stop the bogie sound just started.
    CancelCalls("PlayIdlesound");
    if (!coupled) return;
    _EngineIdlesoundsource->SetVolume(1);
    Dragvaluefactor = 50;
}

void Engine::Airsoundfunc() {
    // Either sideways direction counts. The playing test keeps later bodies and steps from
    // restarting both clips while the turn sound runs.
    if (std::fabs(Direction.x) > 0.75f && _TrainTurnsoundsource &&
        !_TrainTurnsoundsource->IsPlaying()) {
        _TrainTurnsoundsource->SetClip(Sound(TurnClip));
        _TrainTurnsoundsource->Play();
        _Suddenbrakesoundsource->SetClip(Sound(SuddenBrakeClip));
        _Suddenbrakesoundsource->Play();
    }
}

// ---- Save point ----

namespace {

void Store(const std::vector<Ref<RigidBody>>& bodies, std::vector<Vector3>& pos,
           std::vector<Vector3>& rot) {
    for (size_t i = 0; i < bodies.size() && i < pos.size() && i < rot.size(); ++i) {
        pos[i] = bodies[i]->GetTransform().LocalPosition();
        rot[i] = bodies[i]->GetTransform().EulerAngles();
    }
}

void Restore(const std::vector<Ref<RigidBody>>& bodies, const std::vector<Vector3>& pos,
             const std::vector<Vector3>& rot, bool stop) {
    for (size_t i = 0; i < bodies.size() && i < pos.size() && i < rot.size(); ++i) {
        RigidBody& body = *bodies[i];
        // Stopped bodies are made kinematic so that physics cannot move them from the restored
        // pose before SetIsKinematicFalse releases them.
        if (stop) {
            body.SetVelocity(Vector3::Zero());
            body.SetAngularVelocity(Vector3::Zero());
            body.SetKinematic(true);
        }
        body.GetTransform().SetLocalPosition(pos[i]);
        body.GetTransform().SetEulerAngles(rot[i]);
    }
}

}  // namespace

void Engine::Checksavepoint() {
    Store(_Enginebodies, Savepointpos, Savepointrot);
    Store(_Jointobjs, Jointobjpos, Jointobjrot);
    Store(_Allhingejointobjs, Allhingejointpos, Allhingejointrot);
}

void Engine::ResetEngineAtSavepoint() {
    if (Savepointpos.empty()) return;
    Restore(_Enginebodies, Savepointpos, Savepointrot, true);
    Restore(_Jointobjs, Jointobjpos, Jointobjrot, true);
    Restore(_Allhingejointobjs, Allhingejointpos, Allhingejointrot, false);
    // The engine and joint bodies stay kinematic for these two seconds. The release also ends a
    // freeze by clearing IsEngingIdle.
    CallLater("SetIsKinematicFalse", 2);
}

// ---- Junction requests ----

void Engine::TurnLeft() {
    TurnRequest(static_cast<int>(CheckJunction::Direction::Left));
}

void Engine::TunrRight() {
    TurnRequest(static_cast<int>(CheckJunction::Direction::Right));
}

void Engine::TurnRequest(int direction) {
    if (!CheckTriggerObj) return;
    auto junction = CheckTriggerObj->GetComponent<CheckJunction>();
    if (!junction) return;
    junction->CheckTurnNow(static_cast<CheckJunction::Direction>(direction));
    // One request uses up the trigger, so another turn does nothing until CheckTriggerObj is set
    // again. A trigger object without a CheckJunction is kept.
    CheckTriggerObj = nullptr;
}

// ---- Template checks ----

AudioClip Engine::Sound(int index) {
    if (index < static_cast<int>(_Allsounds.size())) return _Allsounds[index];
    // All missing clips share one key, so a short table is logged once however many sounds ask for
    // it.
    ReportOnce("sounds", "_Allsounds holds " + std::to_string(_Allsounds.size()) +
                             " clips; the train needs " + std::to_string(ClipCount));
    return {};
}

void Engine::ReportOnce(const std::string& key, const std::string& message) {
    // Only the key is compared, so a later message under the same key is dropped even if its text
    // differs.
    if (std::find(reported.begin(), reported.end(), key) != reported.end()) return;
    reported.push_back(key);
    Log::Error("Engine on '" + Name() + "': " + message + " (fix the train template)");
}
