#pragma once
// The heads-up display of a level scene and the level's flow around the drive: HUD buttons
// picked by a ray from the HUD camera and dispatched on the hit object's name, the countdown,
// pause, the camera-view switch, the gear display, the map view, the result panels and the way
// back to the menu.
//
// Index (UIcontrols.cpp unless noted):
//   creation and start ...... Awake, Start (after the train's start: it selects the gear)
//   taps and keys ........... LateUpdate (pick, Clickcontrols, map), Update (debug keys)
//   countdown ............... ShowTimer, every second of game time ("ShowTimer")
//   pause and HUD sets ...... Showpausepopup/Hidepausepopup, DisableControls/Enablecontrols
//   map view ................ Showmap/Hidemap, Movemapcamera, Pinchzoom (UIcontrolsMap.cpp)
//   result panels ........... ShowLevelcomplete, ShowLevelFail, Showsresumepagenow and the
//                             bound buttons (UIcontrolsPanels.cpp)
//
// Named-method timers call "ShowTimer", "Showattachenginetext", "ShowLevelcomplete",
// "ShowLevelFail" and "Showsresumepagenow"; the simulation sets the last three.
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/LiveRef.h"
#include "platform/core/Vector3.h"
#include "platform/physics/Collider.h"
#include "platform/physics/RaycastHit.h"
#include "platform/present/Camera.h"
#include "platform/present/Sprite.h"
#include "platform/present/SpriteRenderer.h"
#include "platform/present/Text.h"
#include "platform/present/TextMesh.h"

class Camfollow;
class Engine;
class Tutorial;

class UIcontrols : public platform::Behaviour {
  public:
    // ---- Selection state (process lifetime) ----
    static inline platform::Ref<UIcontrols> Obj;  // the HUD of the running level scene
    static inline int Engineselected = 1;         // 1-based chosen train
    static inline int LevelNumber = 2;            // 1..90; 1 is the tutorial level

    // ---- Cameras and status texts ----
    platform::Ref<platform::Camera> Cam;  // the HUD camera taps are cast through

  private:
    platform::RaycastHit hit;  // the last HUD tap

  public:
    platform::Ref<Camfollow> _Camfollow;
    platform::Ref<platform::TextMesh> _Traindirection;  // gear letter "F" or "R"
    platform::Ref<platform::TextMesh> _Fillamount;      // stop meter percentage
    platform::Ref<platform::TextMesh> _GotoNextStationobj;
    platform::Ref<platform::TextMesh> _TargetReachedobj;
    platform::Ref<platform::TextMesh> _MissionSkipped;
    platform::Ref<platform::TextMesh> _passengerstext;  // boarding hint
    platform::Ref<platform::TextMesh> NoofStopstext;    // level-complete figures
    platform::Ref<platform::TextMesh> Noofpassengerstext;
    platform::Ref<platform::TextMesh> Totaltimetext;
    platform::Ref<platform::TextMesh> Rewardtext;
    platform::Ref<platform::TextMesh> TimerText;  // the countdown, "mm:ss"
    platform::Ref<platform::TextMesh> Attachenginetextobj;
    platform::Ref<platform::TextMesh> Decideyourwaytext;
    platform::Ref<platform::Transform> Fillbar;  // stop meter bar, x scale 0..1
    platform::Ref<Engine> _Engineref;
    platform::Ref<platform::SceneObject> Parentobj;  // HUD root, put at local zero at creation

  private:
    platform::Ref<Tutorial> _Tutorialobj;  // the live first-level tutorial

  public:
    std::vector<int> LevelTarget;  // per level (index LevelNumber - 1): finish hits to complete
    int CheckTargetCount = 0;

    // ---- HUD groups and buttons ----
    platform::Ref<platform::SceneObject> Maincam;
    platform::Ref<platform::SceneObject> Horizontalset;  // on-screen track slider
    platform::Ref<platform::SceneObject> Verticalset;    // on-screen throttle (its Controlsdrag)
    platform::Ref<platform::SceneObject> Gearobj;        // gear button, with a sprite renderer
    platform::Ref<platform::SceneObject> Tutorialobj;    // first-level tutorial group
    platform::Ref<platform::SceneObject> Tutorialobj2;   // cab tutorial group
    platform::Ref<platform::SceneObject> Hornbtn;
    platform::Ref<platform::SceneObject> Mapbutton;
    platform::Ref<platform::SceneObject> Mapclosebtn;
    platform::Ref<platform::SceneObject> Stationreachindication;
    platform::Ref<platform::SceneObject> Trainjunctionindication;
    platform::Ref<platform::SceneObject> Trackjunctionindication;
    platform::Ref<platform::Collider> Camerabtn;
    platform::Ref<platform::Collider> Accelcollider;
    platform::Ref<platform::Collider> Turncollider;
    platform::Ref<platform::Collider> Gearbutton;
    platform::Ref<platform::Collider> Pausebtn;
    platform::Ref<platform::Camera> Maincameracomponent;
    platform::Ref<platform::Camera> Mapcamera;  // orthographic, disabled while the map is shut

    // ---- Panels ----
    platform::Ref<platform::SceneObject> Levelcomplete;  // carries a jingle audio source
    platform::Ref<platform::SceneObject> Levelfail;      // carries a jingle audio source
    platform::Ref<platform::SceneObject> Pauseset;
    platform::Ref<platform::SceneObject> Loadingset;
    platform::Ref<platform::SceneObject> Resumepage;  // the resume page's object
    bool IsPassengersGettingIntoTrain = false;
    platform::Sprite Forwardspr;
    platform::Sprite Reversespr;
    platform::Ref<platform::SpriteRenderer> _Gearspriterenderobj;

    // ---- Level figures ----
    int Totalstops = 0;
    int Totalmins = 0;
    int Totalsecs = 0;
    int TotaltimeSpendonLevel = 0;  // elapsed seconds, +1 per countdown tick
    platform::Ref<platform::Text> Totalpassengertravelledtext;
    platform::Ref<platform::Text> Totalstationtext;
    platform::Ref<platform::Text> Totaltimetravelledtext;
    platform::Ref<platform::Text> Totalrewardtext;
    bool IsTimerstopped = false;  // the countdown ran out outside the tutorial
    bool IsShowOnce = false;      // the resume page is up for the current stop
    platform::Ref<platform::Text> _Resumepagetitletext;
    int Starscollected = 1;

  private:
    int displaySeconds = 0;
    int displayMinutes = 0;

  public:
    int Targetseconds = 120;  // seconds left on the countdown

  private:
    // ---- Map pan and pinch ----
    bool Dragnow = false;
    platform::Vector3 pos1;  // screen position where the pan began
    platform::Vector3 pos2;  // current screen position of the panning finger
    platform::Vector3 Currentpos;
    platform::Vector3 Initialpos;  // map camera position when the pan began
    float orthoZoomSpeed = 10;
    float valuetobadded = 0;  // running pinch sum, kept within the size range
    bool Ispinching = false;  // a two-finger pinch is under way

  public:
    // ---- Callbacks ----
    void Awake() override;
    void Start() override;
    void Update() override;      // frame: keyboard shortcuts
    void LateUpdate() override;  // late frame: HUD taps, then the map pan
    void DeclareMethods(platform::MethodTable& t) override;

    // ---- HUD ----
    void MakeReverse();  // inert while the first-level tutorial lives
    void MakeForward();  // inert while the first-level tutorial lives
    void Showattachenginetext();
    void Clickcontrols();  // dispatches on the name of the last tap's hit
    void ShowTimer();      // one countdown tick
    void DisableControls();
    void Enablecontrols();
    void Showpausepopup();
    void Hidepausepopup();
    void ResetAccelaration();  // throttle and both throttle controls to zero
    void Hidealltext();
    void GotoHome();
    void Cleanupthemobjsnow();

    // ---- Map view ----
    void Showmap();
    void Hidemap();
    void Movemapcamera();  // late frame, while the map camera is enabled
    void Pinchzoom();

    // ---- Result panels ----
    void ShowLevelcomplete();
    void ShowLevelFail();
    void Showsresumepagenow();  // at most once per stop
    void LevelCompleteNextfunc();
    void LevelfailRetryFunc();  // back to the menu scene
    void PauseHomeClicked();    // panels off, then the fail panel

  private:
    // ---- Start-up steps ----
    void StartCameras();
    void StartTexts();
    void StartGear();
    void StartPanels();
    void ReportPage(int pageType, int score) const;  // an AdManager::PageType

    // ---- Taps ----
    void ChangeView();
    void ApplyOutsideView(Camfollow& rig, Engine& train);
    void ApplyCabView(Camfollow& rig, Engine& train);
    void ToggleGear();
    void RetryTap();
    void LevelfailRetryTap();
    void LevelfailHomeTap();
    void PauseTap();
    void HornTap();
    void ZoomIn();
    void ZoomOut();
    void Diskbrake();
    void ShowGear(bool reverse);
    void TimeUp();
    void ReloadLevel();
    void SetMapSize(float size);
    void CloseMapCamera();  // the map camera off, any pan or pinch dropped

    // ---- Panels ----
    void StopTrain();
    void WriteFigures();
    void CountStars();
    void RecordResult();
    void PlayJingle(const platform::Ref<platform::SceneObject>& panel, const char* field) const;
    void MuteStations() const;
    // Puts the on-screen throttle bar's button home (it does not touch the throttle value).
    void ThrottleBarHome(const char* step) const;

    // ---- HUD sets: the objects a view switches together, as tables (UIcontrolsSets.cpp) ----
    using HudMember = std::variant<platform::Ref<platform::SceneObject> UIcontrols::*,
                                   platform::Ref<platform::TextMesh> UIcontrols::*,
                                   platform::Ref<platform::Collider> UIcontrols::*>;
    struct HudItem {
        HudMember member;
        const char* name;  // the field's name, for the missing-reference message
    };
    static const std::vector<HudItem> DriveControls;  // on-screen throttle, track slider, gear
    static const std::vector<HudItem> HudButtons;     // camera, pause, horn, map, countdown
    static const std::vector<HudItem> MapControls;    // what only the open map shows
    static const std::vector<HudItem> Panels;         // the result panels and the pause pop-up
    static const std::vector<HudItem> StatusTexts;    // stop meter and station banners
    void SwitchSet(const std::vector<HudItem>& set, bool on) const;

    // ---- Checked access: one policy for missing scene references (platform/core/LiveRef.h) ----
    [[nodiscard]] Engine* Train(const char* step) const;
    [[nodiscard]] bool TutorialLive() const;
    template <typename T>
    void Switch(const platform::Ref<T>& ref, const char* field, bool on) const;
    void EnableCollider(const platform::Ref<platform::Collider>& collider, const char* field,
                        bool on) const;
    void EnableCamera(const platform::Ref<platform::Camera>& camera, const char* field,
                      bool on) const;
    void EnableMainListener(bool on) const;
    template <typename T>
    void SetText(const platform::Ref<T>& text, const char* field, const std::string& value) const;
    void Missing(const char* field, const char* step = nullptr) const;
};

// Switches the object of a HUD reference (an object, or the object a component sits on).
template <typename T>
void UIcontrols::Switch(const platform::Ref<T>& ref, const char* field, bool on) const {
    platform::UseIfLive(ref, *this, field, [on](T& target) {
        if constexpr (std::is_same_v<T, platform::SceneObject>) {
            target.SetActive(on);
        } else {
            target.Object().SetActive(on);
        }
    });
}

template <typename T>
void UIcontrols::SetText(const platform::Ref<T>& text, const char* field,
                         const std::string& value) const {
    platform::UseIfLive(text, *this, field, [&value](T& target) { target.SetText(value); });
}
