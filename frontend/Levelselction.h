#pragma once
// The level-selection page of the menu scene, with its two pickers, and the save model's static
// accessors for level status and stars.
//
// Index:
//   save model .............. Initializedata and the level/star accessors (Levelselction.cpp);
//                             level numbers are 1-based (1..100), every read goes to the store
//                             and every change is stored at once as a whole string
//   page and level grid ..... opening, leaving, paging, level start, rewarded video
//                             (LevelselctionPage.cpp)
//   route map ............... states, destination slots, markers, the train marker, the state
//                             list and its hand tutorial, purchases (LevelselctionMap.cpp)
//
// Named-method timers: "Showtotalmapnow" (0.25 s after opening), "Disableit" (0.15 s after a
// leave), "EnableTrailTimer" (0.25 s after a destination arrow); the routine
// "RandomLevelAppearance" shuffles the destination after a state is chosen from the list.
#include <memory>
#include <string>
#include <vector>

#include "frontend/StringNameManager.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Vector3.h"
#include "platform/present/Animator.h"
#include "platform/present/Button.h"
#include "platform/present/Camera.h"
#include "platform/present/Scrollbar.h"
#include "platform/present/Text.h"
#include "platform/present/TrailRenderer.h"
#include "sim/GameConfigure.h"

class Menupage;
class Setlevelvalues;
class Upgradepage;

class Levelselction : public platform::Behaviour {
  public:
    // ---- Save model (static; see Levelselction.cpp) ----
    // Writes the default of every missing save key, then opens level 1.
    static void Initializedata();
    // 1 when level n is open (its character is anything but '0'), else 0.
    static int GetLevelStatus(int LevelNumber);
    // Opens level n.
    static void SetLevelStatus(int LevelNumber);
    // The best star count stored for level n (its character read as a digit).
    static int GetLevelStarstatus(int LevelNumber);
    // Stores `starscollected` as level n's star count; callers compare with the old count first.
    static void SetLevelStarsStatus(int LevelNumber, int starscollected);
    // How many levels are open (the '1' characters of the whole string).
    static int GetHighestlevelunlocked();

    // ---- Level start (shared by the grid and the command line) ----
    // The tables a level start reads.
    struct LevelStartTables {
        const GameConfigure* gameData = nullptr;
        const std::vector<std::string>* SubstationNames = nullptr;  // by level − 1
        const std::vector<int>* LevelPrices = nullptr;              // by level − 1
        std::string levelScene;                                     // the scene of levels 2..90
    };
    // Writes the selection state of level n (the chosen level, route, target sub-station,
    // reward, level number and timer index) and asks for its scene. A level the tables do not
    // cover is logged and changes nothing; returns whether the level starts.
    static bool StartLevel(int n, const LevelStartTables& tables);
    // Puts back everything StartLevel and the pickers write (here and in UIcontrols and
    // AllstationsContainer) to the selection of a process that chose nothing.
    static void ClearSelection();

    // ---- Fields, as the scene sets them ----
    std::vector<std::string> SubstationNames;  // by level − 1: target middle station, or ""
    platform::Ref<platform::Text> Startstate;  // route label: start main station
    platform::Ref<platform::Text> Endstate;    // destination main station or sub-station
    platform::Ref<platform::Text> StartstationState;    // start state
    platform::Ref<platform::Text> EndstationState;      // destination state
    platform::Ref<Menupage> _Menupageref;               // loading panel, sounds, menu hand-over
    platform::Ref<Upgradepage> _upgradepageref;         // the train page
    platform::Ref<platform::SceneObject> Containerobj;  // the grid, paged sideways
    std::vector<platform::Ref<platform::SceneObject>> Levelsets;          // not used by the code
    std::vector<platform::Ref<platform::SceneObject>> Soucestates;        // start markers
    std::vector<platform::Ref<platform::SceneObject>> DestinationStates;  // destination markers
    std::vector<platform::Ref<platform::Button>> AllStatesbtns;           // the list, one per state
    platform::Ref<platform::Text> Startpointtext;                         // start state's name
    platform::Ref<platform::Text> Endpointext;        // destination state's name
    platform::Ref<platform::Text> Pricetext;          // the route's price
    platform::Ref<platform::Text> Availabelcashtext;  // the page's coin label
    std::vector<std::string> Freestations;            // routes CheckFreeStations opens: "sd" digits
    platform::Ref<platform::SceneObject> Playbtn;     // start control of an open route
    platform::Ref<platform::SceneObject> Buybtn;      // buy control of a locked route
    platform::Ref<platform::SceneObject> Listobj;     // not used by the code
    platform::Ref<platform::SceneObject> Dropdownbuttondown;  // opens the state list
    platform::Ref<platform::SceneObject> Dropdownupbutton;    // closes it
    platform::Ref<platform::SceneObject> Trainobj;            // the travelling train marker
    platform::Ref<platform::SceneObject> Mapobj;              // the route map
    platform::Ref<platform::SceneObject> Nextbtn;             // not used by the code
    platform::Ref<platform::SceneObject> Prevbtn;             // not used by the code
    platform::Ref<platform::SceneObject> WatchADButton;       // the rewarded-video button
    platform::Ref<platform::SceneObject> Backbutton;          // the page's back control
    // Selection state: coins for completing the chosen level (level complete, tutorial end).
    static inline int Rewardvalue = 0;
    static inline int Targettimervalue = 180;                // nothing reads it
    platform::Ref<platform::Animator> _Listanim;             // triggers "Listdown" and "Listup"
    platform::Vector3 Startpointpos;                         // world, of the start marker
    platform::Vector3 Endpointpos;                           // world, of the destination marker
    platform::Ref<platform::Camera> Maincam;                 // draws the route map
    platform::Ref<platform::TrailRenderer> _Trailrenderobj;  // behind the train marker
    bool Shownow = false;                                    // the train marker may travel
    static inline platform::Ref<Levelselction> Obj;          // the page of the menu scene
    platform::Ref<platform::SceneObject> Helpset;            // not used by the code
    platform::Ref<platform::SceneObject> Showhand1;          // first hint of the hand tutorial
    platform::Ref<platform::SceneObject> Showhand2;          // second hint
    // The last chosen level other than level 1; the menu page reports it + 1.
    static inline int AssignTimerIndexvalue = 0;
    platform::Ref<platform::Scrollbar> _scrollbar;  // the grid's scroll bar, 0..1
    platform::Ref<Setlevelvalues> _Setlevelstatus;  // the holder of all tiles
    static inline int indexvalue = 0;               // the grid page shown, 0..8
    int Startnumber = 0;                            // not used by the code
    int DestinationNumber = 0;                      // not used by the code
    static inline int Selectedlevlenumber = 0;      // the level chosen on the grid, 1-based
    static inline int Startpointindex = 0;          // start state 0..9 of the chosen route
    static inline int Destinationpointindex = 1;    // its destination state
    static inline int Tempdestinationindex = 1;     // its destination slot 0..8
    platform::Ref<platform::Camera> UIcam;          // not used by the code
    static inline int Levelselectioncount = 0;      // openings in this process; nobody reads it
    StringNameManager snm;                          // names the scene of levels 2..90
    std::shared_ptr<const GameConfigure> gameData;  // the level tables
    std::vector<int> LevelPrices;        // by level − 1; by destination slot on the route map
    std::vector<int> LevelIndexes;       // not used by the code (gameData's are)
    std::vector<int> Startpointindexes;  // not used by the code (gameData's are)
    std::vector<std::string> Statnames = {"MADHYA PRADESH", "BIHAR",   "KERALA",  "TELANGANA",
                                          "WEST BENGAL",    "KASHMIR", "GUJARAT", "KARNATAKA",
                                          "RAJASTHAN",      "DELHI"};
    std::vector<std::string> MainStationNames = {
        "BHOPAL",   "PATNA",       "THIRUVANANTHAPURAM", "SECUNDERABAD", "KOLKATA",
        "SRINAGAR", "GANDHINAGAR", "BANGALORE",          "JAIPUR",       "DELHI"};  // not read

    // ---- Callbacks ----
    void Awake() override;        // sets Obj and hides the page
    void Start() override;        // first enabling: the rewarded-video button on
    void FixedUpdate() override;  // physics step: the train marker travels
    void DeclareMethods(platform::MethodTable& t) override;

    // ---- Page and level grid (LevelselctionPage.cpp) ----
    void ShowLevelSelection();  // opens the page
    void Playbuttonclicked();   // starts level Selectedlevlenumber
    void ShowMenu();            // back to the menu page
    void Showupgradepage();     // back to the train page
    void Disableit();           // 0.15 s after a leave: the page, the map and Maincam off
    void ClickedNext();
    void ClickedPrev();
    void WatchVedio();               // a rewarded video paying AddCash
    void AddCash();                  // 5000 coins through the train page, then the label
    void CheckCash();                // the coin label from "TotalCash"
    void SelectLevelNow(int level);  // no effect
    void Showad();                   // no effect
    void GotoLevel(int level);       // an older loader that nothing calls

    // ---- Route map (LevelselctionMap.cpp) ----
    void CheckLevelStatus();  // buy or start control, price, reward, labels of the route
    void CheckStartpointIndex(int state);  // a state button of the list
    void ShowList();
    void HideList();
    void StartpointNextAction();
    void StartpointPrevAction();
    void DestinationpointNextAction();
    void DestinationpointPrevAction();
    void PurchaseLevel();
    void Unlocklevel(int routeIndex);
    void Showupgrade();      // start action: leaves and starts the grid's level
    void Showtotalmapnow();  // the map, its markers and Maincam on
    void Enableshownow();    // lets the train marker travel
    void EnableTrailTimer();
    void CheckFreeStations();
    void HideMapIcons();
    void ShowMapIcons();
    platform::Routine RandomLevelAppearance();

  private:
    void LeavePage();
    void ClickSound() const;
    void ListSound() const;
    void TakeSlotDestination();
    void ShowRouteMarkers();
    void StopTrail();
    void SetUpHandTutorial();
    static void SetRewardByPrice(int price);
    [[nodiscard]] static bool CanStart(int n, const LevelStartTables& tables);
    [[nodiscard]] static bool HandTutorialRuns();
    static void SetButtonInteractable(const platform::Ref<platform::SceneObject>& o, bool on);
};
