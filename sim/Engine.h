#pragma once
// The player's train: its rigid bodies, the force and drag of each physics step, the gear, the
// freeze for the level flow, the cab interior, the sounds, the save point and junction requests.
//
// Index:
//   fields .................. bodies, tuning, markers, levers, sounds, save point
//   driving ................. Movereverse/Moveforward, freeze and release
//   sounds .................. start-up, full speed, idle and brake chains, horn, crash
//   save point, junctions ... Checksavepoint/ResetEngineAtSavepoint, TurnLeft/TunrRight
//
// Two modes: lone (isEngineattached false) drives body 0 only; coupled drives every driven body
// but the last. Speeds are units/s, `Applyspeed` is an acceleration in units/s².
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/Animator.h"
#include "platform/present/AudioClip.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Key.h"

class Controls3d;

class Engine : public platform::Behaviour {
  public:
    // ---- Bodies ----
    std::vector<platform::Ref<platform::RigidBody>> _Enginebodies;  // [0] engine, [1] first coach
    std::vector<platform::Ref<platform::RigidBody>> _Jointobjs;  // further bodies of the save point
    std::vector<platform::Ref<platform::RigidBody>> _Allhingejointobjs;  // hinged bodies

    // ---- Driving state ----
    float Applyspeed = 0;   // current acceleration factor, units/s²
    float Enginespeed = 0;  // speed of the body handled last, units/s
    float Maxspeed = 0;     // cap: a quarter of it alone, all of it coupled
    float Speed = 0;        // force factor; its sign is the gear
    bool Isbrake = true;
    bool isEngineattached = false;  // set once by coupling
    static inline bool Isreverse = false;

    platform::Ref<platform::SceneObject> MainEngineJoint;  // the coupler (CheckJoint, rigid body)
    platform::Ref<platform::SceneObject> Jointpos;         // where the coupler follows when alone
    platform::Ref<platform::SceneObject> Parentobj;        // parent of the coach bodies

  private:
    int Speedfactor = 1;

  public:
    static inline platform::Ref<Engine> Obj;  // the current train
    bool IsEngingIdle = false;                // frozen: the physics step does nothing

  private:
    float Instantspeedtimevalue = 0.25f;  // coupled throttle response rate, 1/s

  public:
    // ---- Cab, cameras and markers ----
    platform::Ref<platform::SceneObject> InteriorObject;
    platform::Ref<platform::SceneObject> Interiorobjpos;
    platform::Ref<platform::SceneObject> Lookobj;
    platform::Ref<platform::SceneObject> Lookobj1;
    platform::Ref<platform::SceneObject> Campoint;
    platform::Ref<platform::SceneObject> Campoint2;
    platform::Ref<platform::SceneObject> Body_Target;
    platform::Ref<platform::SceneObject> MainEnginepositionobject;  // start marker of the level
    platform::Ref<platform::SceneObject> InteriorCamera;
    platform::Ref<platform::SceneObject> CheckTriggerObj;  // junction trigger the engine is inside
    platform::Ref<platform::SceneObject> Crashparticle;

    // ---- Cab levers ----
    platform::Ref<Controls3d> _Accelarationobj;
    platform::Ref<Controls3d> _Gearobj;
    platform::Ref<Controls3d> _Turnobj;

    // ---- Passengers and doors (one entry per train in the per-train arrays) ----
    std::vector<platform::Ref<platform::SceneObject>> Paths;  // two walking paths
    std::vector<platform::Ref<platform::SceneObject>> Seats;
    std::vector<platform::Ref<platform::SceneObject>> PathSets;  // per train: paths as children
    std::vector<platform::Ref<platform::Animator>> _Allanimators;
    platform::Ref<platform::Animator> Dooranimator;

    // ---- Sounds ----
    platform::Ref<platform::AudioSource> _Enginsoundsource;
    platform::Ref<platform::AudioSource> _Bhogiesoundsource;
    platform::Ref<platform::AudioSource> _EngineIdlesoundsource;
    platform::Ref<platform::AudioSource> _Breaksoundsource;
    platform::Ref<platform::AudioSource> _Breaksoundtypesource;
    platform::Ref<platform::AudioSource> _HornSoundsource;
    platform::Ref<platform::AudioSource> _TrainTurnsoundsource;
    platform::Ref<platform::AudioSource> _Suddenbrakesoundsource;
    platform::Ref<platform::AudioSource> _Crashsoundsource;
    std::vector<platform::AudioClip> _Allsounds;  // the clip table, at least 11 clips

  private:
    platform::Vector3 Direction;  // body 0's velocity in its own frame

  public:
    int Dragvaluefactor = 70;  // coupled brake drag target, 1/s
    float DistancebetweenEngineandBogie = 0;
    platform::Ref<platform::SceneObject> Crashpos;   // camera pose after a crash
    platform::Ref<platform::SceneObject> Finishpos;  // camera pose at the destination

  private:
    platform::Vector3 Enginepos;

  public:
    // ---- Save point: local positions and world Euler angles per body ----
    std::vector<platform::Vector3> Savepointpos;
    std::vector<platform::Vector3> Savepointrot;
    std::vector<platform::Vector3> Jointobjpos;
    std::vector<platform::Vector3> Jointobjrot;
    std::vector<platform::Vector3> Allhingejointpos;
    std::vector<platform::Vector3> Allhingejointrot;

    // ---- Callbacks ----
    void Awake() override;
    void Start() override;        // must run before the HUD's start, which selects the gear
    void FixedUpdate() override;  // physics step
    void Update() override;       // frame: latches debug keys that no physics step saw
    void LateUpdate() override;   // late frame: cab interior smoothing
    [[nodiscard]] int StartPriority() const override { return -100; }
    void DeclareMethods(platform::MethodTable& table) override;

    // ---- Driving ----
    void Movereverse();  // negates Speed unconditionally; call only while not reversed
    void Moveforward();
    void IncreaseDragValues();  // freeze: driven bodies kinematic
    void ResetDragValues();     // release the driven bodies
    void MakeAllBhogiesStatic(bool _Status);
    void SetIsKinematicFalse();  // release every body of the train

    // ---- Sounds ----
    void BreakSound();
    void EnginSound();
    void PlayIdlesound();
    void Stopallsounds();
    void PlayFullspeedsound();
    void HornSound();
    void Crashsound();

    // ---- Save point and junction requests ----
    void Checksavepoint();
    void ResetEngineAtSavepoint();
    void TurnLeft();
    void TunrRight();

  private:
    // A debug key that went down, held until the first physics step after it.
    struct KeyLatch {
        long long frame = -1;
        bool pending = false;
    };

    void StartSounds();
    void StartPaths();
    void AllocateSavepoint();
    void ReadDebugKeys();
    void LatchKey(platform::Key key, KeyLatch& latch);
    void MoveMainEngine();
    void MoveallEnginebodies();
    void DriveCoupledBody(platform::RigidBody& body, float dt);
    void BrakeOnset();
    void ThrottleOnset(bool coupled);
    void Airsoundfunc();
    void Resetvalue();
    void TurnRequest(int direction);
    // The clip at `index`, or none (logged once) when the table is too short.
    platform::AudioClip Sound(int index);
    // Logs `message` as an error the first time `key` is reported.
    void ReportOnce(const std::string& key, const std::string& message);

    bool debugKeys = true;
    KeyLatch saveKey;
    KeyLatch restoreKey;
    std::vector<std::string> reported;
};
