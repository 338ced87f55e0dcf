#pragma once
// The one object of a level scene that prepares the stations for the chosen route at creation:
// the start station faces the route, the people stand there, the level's time and the
// destination's name come from the level tables, and the target station is marked. It also
// mutes or unmutes every station's audio at once.
//
// Bad tables or missing stations are reported and end only the set-up step that needs them.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/present/Camera.h"
#include "sim/GameConfigure.h"
#include "sim/StationAnouncement.h"

class AllstationsContainer : public platform::Behaviour {
  public:
    // The ten main stations, by number.
    std::vector<platform::Ref<platform::SceneObject>> _Allstations;
    // Main finish points, by number; each carries a CheckStation; NAME from index 7.
    std::vector<platform::Ref<platform::SceneObject>> _AllstationFinishpoints;
    // Middle stations; each may carry a CheckStation; NAME from character index 14.
    std::vector<platform::Ref<platform::SceneObject>> _Allmiddlestations;
    // Selection state, written by level selection before the level scene loads.
    static inline int MainstationNumber = 1;          // start station
    static inline int DestinationStationNumber = 2;   // destination station
    std::vector<std::string> DestinationStationName;  // read by no code (the level tables are)
    std::vector<float> StationRotationValues;         // read by no code
    std::vector<int> StationTimervalues;              // read by no code
    static inline std::string TargetDestinationName;  // NAME of the destination main station
    static inline std::string TargetSubStationName;   // NAME of the target middle station, or ""
    static inline platform::Ref<AllstationsContainer> Obj;  // the instance of the level scene
    platform::Ref<platform::SceneObject> Peopleobj;  // the group of people at the start station
    platform::Ref<platform::Camera> Mapcamera;       // read by no code of this class
    // Every station's audio.
    std::vector<platform::Ref<StationAnouncement>> _Allstationanouncements;
    int LevelValue = 0;        // 10 x start + destination, set at creation
    int AssignTimervalue = 0;  // the level's seconds, set at creation (the HUD's countdown)
    platform::Ref<platform::SceneObject> Level2help;  // junction hints of level 9
    platform::Ref<platform::SceneObject> Level3help;  // junction hints of level 8
    platform::Ref<platform::SceneObject> Station;     // switched on at start when set
    platform::Ref<platform::SceneObject> Substaion;   // switched on at start when set
    platform::Ref<platform::SceneObject> Mapobjs;     // switched on at start when set
    std::shared_ptr<const GameConfigure> gameData;    // the level tables

    void Awake() override;  // creation: the route set-up
    void Start() override;  // frame start step: camera, help groups, map objects

    // Mute (true) or unmute every source of every station's audio.
    void Allstaionsanouncementsstatus(bool status);
    // After a stop at a main station: every finish point and middle station live again, the
    // station just served (NAME from index 7) staying off.
    void EnableStationsNow(std::string CurrentStation);

  private:
    void TakeTimerValue();
    void FaceStartStation(int start);
    void MarkTarget(int dest);
    void MarkSubStation();
    void ShowHelpGroup(const platform::Ref<platform::SceneObject>& group, const char* field);
    [[nodiscard]] platform::SceneObject* StationAt(
        const std::vector<platform::Ref<platform::SceneObject>>& list, const char* field,
        int index) const;
    void Report(const std::string& problem) const;

    platform::Ref<platform::SceneObject> startStation;  // resolved at creation
};
