#pragma once
// On the train's first body: turns what it touches into level events, and runs the station
// stop meter and the finish counting.
//
// Index:
//   trigger dispatch ... scenery, tutorial hints, finish hits, obstacles, junctions, track
//                        groups, save points, station hints, AI-train starts, station stops
//   crash dispatch ..... solid obstacles and AI trains
//   stop meter ......... each physics step while a station stop is armed
//   finish counting .... a finish hit counts 3 s later unless the train crashed meanwhile
//
// Names are matched by their characters from a fixed index ("Station" + NAME from index 7,
// "StationMiddle" + one character + NAME from index 14); a name too short never matches.
#include <deque>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/physics/RaycastHit.h"

class Engine;
class UIcontrols;

class CheckTrigger : public platform::Behaviour {
  public:
    static inline bool IsCrashed = false;              // crashed (or failed) and not yet resumed
    platform::Ref<platform::SceneObject> Junctionobj;  // read by no code
    platform::Ref<platform::SceneObject> Stopobject;   // the finish group reached last
    platform::Ref<Engine> _Engineref;

  private:
    platform::Ref<UIcontrols> _UIcontrolsref;
    platform::Vector3 trainangles;
    platform::Vector3 colangles;
    float temp = 0;  // heading difference of the last heading test, degrees

  public:
    static inline platform::Ref<platform::SceneObject> Finishpointobj;  // the armed finish point
    static inline bool IsStationSkipped = false;                        // a station was missed

  private:
    float Resumetimer = 0;  // seconds before the resume page opens
    platform::RaycastHit hit;
    int Layermaskval = 0;  // of the look-ahead ray
    float dist = 0;        // to the finish point at the last physics step

  public:
    float Fillamount = 0;  // stop meter, 0 to 100

  private:
    platform::Vector3 _scalevalues;
    std::string stationname;
    std::string destinationstationname;

  public:
    void Start() override;
    void FixedUpdate() override;  // physics step: the stop meter
    void OnTriggerEnter(platform::Collider& Col) override;
    void OnTriggerExit(platform::Collider& col) override;
    void OnCollisionEnter(const platform::Collision& collision) override;
    void DeclareMethods(platform::MethodTable& table) override;

    void ShowResumepage();  // freeze, HUD off, the resume page after Resumetimer seconds
    void ShowLevelFail();   // freeze, HUD off, the level-fail panel after 2 s
    void EnableTutorial3d();
    void CheckTriggerNow();  // look-ahead scenery streaming
    void CheckForCrash();    // counts the oldest pending finish hit
    void HideStationStatus();

  private:
    void DispatchTutorial(platform::SceneObject& trigger);
    void DispatchDriving(platform::SceneObject& trigger);
    void DispatchSavepoint(platform::SceneObject& trigger, bool heading);
    void StartAItrain(platform::SceneObject& trigger);
    [[nodiscard]] bool HeadingPasses(const platform::SceneObject& trigger);
    void CrashSequence();
    void HitAItrain(platform::SceneObject& hitObject);
    void SetResumeTitle(const char* title);
    void StreamScenery(platform::SceneObject& trigger);
    void RecordScenery(const platform::Ref<platform::SceneObject>& piece);
    void TutorialEnd();
    void ArmStop(platform::SceneObject& trigger);
    void RunMeter();
    void ResetMeter();
    void StopComplete();
    [[nodiscard]] bool IsTarget(const std::string& finishName) const;
    void TargetReached();
    void IntermediateStop(const std::string& finishName);
    void StationMissed();
    void FinishHit(platform::SceneObject& trigger);
    void ParkCamera(const platform::Ref<platform::SceneObject>& pose);
    void EnableListener();
    void RestartHideTimer(float seconds);

    // Finish triggers hit and not yet counted, oldest first (one per pending "CheckForCrash").
    // `savedPast`: a save point was taken after the hit, so a resume puts the train past it.
    struct PendingFinish {
        platform::Ref<platform::SceneObject> trigger;
        bool savedPast = false;
    };
    std::deque<PendingFinish> pendingFinishHits;
};
