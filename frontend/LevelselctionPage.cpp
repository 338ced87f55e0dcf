// The level-selection page: opening and leaving it, the level grid's paging, the level start
// and the rewarded video. The route map is in LevelselctionMap.cpp.
#include <string>

#include "frontend/Levelselction.h"
#include "frontend/Menupage.h"
#include "frontend/Setlevelvalues.h"
#include "frontend/Upgradepage.h"
#include "level/UIcontrols.h"
#include "liveops/AdManager.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/present/Tween.h"
#include "platform/services/Prefs.h"
#include "promo/QuorvelSdk.h"
#include "sim/AllstationsContainer.h"

using namespace platform;

namespace {

constexpr float Slide = 0.15f;       // s, a page's slide
constexpr float PageOffset = -1500;  // units, where the page slides from and to
constexpr float GridPage = -1200;    // units, one grid page
constexpr float MapDelay = 0.25f;    // s, the map shows when the slide has ended
constexpr int VideoReward = 5000;    // coins
constexpr const char* TutorialScene = "LEVEL1";

// The scroll position for a count of open levels, in bands of ten.
float ScrollFor(int open) {
    if (open <= 10) return 0;
    if (open >= 81) return 1;
    // Integer division gives a whole band one position: 11 to 20 open levels give 0.125, 35 gives
    // 34 / 10 = 3 and so 0.375, and 80 gives 0.875, one step short of the end that 81 and more
    // take.
    return static_cast<float>((open - 1) / 10) * 0.125f;
}

}  // namespace

void Levelselction::Awake() {
    // Obj is published before the object goes inactive, so a level tile can reach the page through
    // it; the page then stays hidden until ShowLevelSelection turns its object on.
    Obj = this;
    Object().SetActive(false);
}

void Levelselction::Start() {
    if (WatchADButton) WatchADButton->SetActive(true);
}

// Delayed calls name their method by string, so a name passed to CallLater or CancelCalls, such as
// "Disableit", has to match an entry here; rename both together.
void Levelselction::DeclareMethods(MethodTable& t) {
    Behaviour::DeclareMethods(t);
    t.Add("ShowLevelSelection", &Levelselction::ShowLevelSelection);
    t.Add("Playbuttonclicked", &Levelselction::Playbuttonclicked);
    t.Add("ShowMenu", &Levelselction::ShowMenu);
    t.Add("Showupgradepage", &Levelselction::Showupgradepage);
    t.Add("Disableit", &Levelselction::Disableit);
    t.Add("ClickedNext", &Levelselction::ClickedNext);
    t.Add("ClickedPrev", &Levelselction::ClickedPrev);
    t.Add("WatchVedio", &Levelselction::WatchVedio);
    t.Add("AddCash", &Levelselction::AddCash);
    t.Add("CheckCash", &Levelselction::CheckCash);
    t.Add("SelectLevelNow", &Levelselction::SelectLevelNow);
    t.Add("Showad", &Levelselction::Showad);
    t.Add("GotoLevel", &Levelselction::GotoLevel);
    t.Add("CheckLevelStatus", &Levelselction::CheckLevelStatus);
    t.Add("CheckStartpointIndex", &Levelselction::CheckStartpointIndex);
    t.Add("ShowList", &Levelselction::ShowList);
    t.Add("HideList", &Levelselction::HideList);
    t.Add("StartpointNextAction", &Levelselction::StartpointNextAction);
    t.Add("StartpointPrevAction", &Levelselction::StartpointPrevAction);
    t.Add("DestinationpointNextAction", &Levelselction::DestinationpointNextAction);
    t.Add("DestinationpointPrevAction", &Levelselction::DestinationpointPrevAction);
    t.Add("PurchaseLevel", &Levelselction::PurchaseLevel);
    t.Add("Unlocklevel", &Levelselction::Unlocklevel);
    t.Add("Showupgrade", &Levelselction::Showupgrade);
    t.Add("Showtotalmapnow", &Levelselction::Showtotalmapnow);
    t.Add("Enableshownow", &Levelselction::Enableshownow);
    t.Add("EnableTrailTimer", &Levelselction::EnableTrailTimer);
    t.Add("CheckFreeStations", &Levelselction::CheckFreeStations);
    t.AddRoutine("RandomLevelAppearance", &Levelselction::RandomLevelAppearance);
}

void Levelselction::ShowLevelSelection() {
    Object().SetActive(true);
    Tween::MoveFrom(
        Object(), {{"x", PageOffset}, {"time", Slide}, {"easetype", "linear"}, {"islocal", true}});
    ++Levelselectioncount;
    const int open = GetHighestlevelunlocked();
    Log::Info("Max levels ::" + std::to_string(open));
    if (_scrollbar) _scrollbar->SetValue(ScrollFor(open));
    HideList();
    // An earlier opening may still have its map showing pending; dropping it first leaves one
    // showing, timed from this slide.
    CancelCalls("Showtotalmapnow");
    CallLater("Showtotalmapnow", MapDelay);
    CheckCash();
    SetUpHandTutorial();
    if (AdManager::instance)
        AdManager::instance->RunActions(AdManager::PageType::LvlSelection, UIcontrols::LevelNumber,
                                        0);
}

// A pending map showing would bring the map and its camera back after the page has gone.
void Levelselction::LeavePage() {
    CancelCalls("Showtotalmapnow");
    Tween::MoveTo(Object(),
                  {{"x", PageOffset}, {"time", Slide}, {"easetype", "linear"}, {"islocal", true}});
    // The page stays active while it slides out, since Disableit hides it and puts it back in
    // place when the 0.15 s are over.
    CallLater("Disableit", Slide);
    ClickSound();
}

void Levelselction::ShowMenu() {
    LeavePage();
    // The wait equals the slide, so the menu's items start to drop in as this page goes away.
    if (_Menupageref) _Menupageref->CallLater("MenupageOpen", Slide);
}

void Levelselction::Showupgradepage() {
    LeavePage();
    if (_upgradepageref) _upgradepageref->CallLater("ShowUpgradepage", Slide);
    Log::Info("Level number" + std::to_string(Tempdestinationindex + Startpointindex * 10));
}

void Levelselction::Disableit() {
    // The slide left the page at x -1500, and the next opening slides it from that offset to
    // wherever it rests, so its resting place has to be restored here.
    Object().GetTransform().SetLocalPosition({0, 0, 0});
    Object().SetActive(false);
    if (Mapobj) Mapobj->SetActive(false);
    if (Maincam) Maincam->SetEnabled(false);
}

// indexvalue runs from 0 to 8, and a press on the last page slides to the same place again. The
// target comes from the index, not from where the container is now, so quick presses still end on
// a page: going from 2 to 3 moves it to x -3600.
void Levelselction::ClickedNext() {
    if (indexvalue <= 7) ++indexvalue;
    if (Containerobj)
        Tween::MoveTo(Containerobj, {{"x", static_cast<float>(indexvalue) * GridPage},
                                     {"time", Slide},
                                     {"easetype", "Linear"},
                                     {"islocal", true}});
}

void Levelselction::ClickedPrev() {
    if (indexvalue > 0) --indexvalue;
    if (Containerobj)
        Tween::MoveTo(Containerobj, {{"x", static_cast<float>(indexvalue) * GridPage},
                                     {"time", Slide},
                                     {"easetype", "Linear"},
                                     {"islocal", true}});
}

// Whether level n can start from the tables: every table the start reads covers it and its
// states lie in 0..9. Anything else is logged and starts nothing.
bool Levelselction::CanStart(int n, const LevelStartTables& t) {
    auto fault = [&](const std::string& what) {
        Log::Error("Levelselction: level " + std::to_string(n) + " " + what +
                   "; no level is started");
        return false;
    };
    if (!t.gameData || !t.SubstationNames || !t.LevelPrices)
        return fault("has no level tables (gameData)");
    // StartLevel reads all four tables at n - 1, so the shortest one sets the limit: with lengths
    // 100, 100, 90 and 100 the levels 1 to 90 can start.
    const size_t count =
        std::min({t.gameData->Startpointindexes.size(), t.gameData->LevelIndexes.size(),
                  t.SubstationNames->size(), t.LevelPrices->size()});
    // Level 0, the value of Selectedlevlenumber while nothing is chosen, has to be caught by n <
    // 1, because n - 1 would otherwise index before the tables.
    if (n < 1 || static_cast<size_t>(n) > count)
        return fault("is outside the level tables (1.." + std::to_string(count) + ")");
    const int start = t.gameData->Startpointindexes[static_cast<size_t>(n - 1)];
    const int dest = t.gameData->LevelIndexes[static_cast<size_t>(n - 1)];
    if (start < 0 || start > 9 || dest < 0 || dest > 9)
        return fault("has a state outside 0..9 (start " + std::to_string(start) + ", destination " +
                     std::to_string(dest) + ")");
    return true;
}

// Puts the shared selection back to its starting values: start 0 with slot 1, the pair
// RandomLevelAppearance also settles on for start 0. With Selectedlevlenumber at 0, Showupgrade
// starts nothing until a level is chosen again.
void Levelselction::ClearSelection() {
    Rewardvalue = 0;
    AssignTimerIndexvalue = 0;
    indexvalue = 0;
    Selectedlevlenumber = 0;
    Startpointindex = 0;
    Destinationpointindex = 1;
    Tempdestinationindex = 1;
    Levelselectioncount = 0;
    UIcontrols::LevelNumber = 2;
    AllstationsContainer::MainstationNumber = 1;
    AllstationsContainer::DestinationStationNumber = 2;
    AllstationsContainer::TargetSubStationName.clear();
}

bool Levelselction::StartLevel(int n, const LevelStartTables& t) {
    // The check comes before the first write, so a refused level leaves the previous selection,
    // reward and station numbers as they were.
    if (!CanStart(n, t)) return false;
    // Levels count from 1 and the tables from 0, so level 35 reads index 34, which is also start
    // 3, slot 4 in TakeSlotDestination's start * 10 + slot.
    const size_t k = static_cast<size_t>(n - 1);
    Selectedlevlenumber = n;
    Startpointindex = t.gameData->Startpointindexes[k];
    Destinationpointindex = t.gameData->LevelIndexes[k];
    AllstationsContainer::MainstationNumber = Startpointindex;
    AllstationsContainer::DestinationStationNumber = Destinationpointindex;
    AllstationsContainer::TargetSubStationName = (*t.SubstationNames)[k];
    SetRewardByPrice((*t.LevelPrices)[k]);
    UIcontrols::LevelNumber = n;
    // The tutorial level returns before AssignTimerIndexvalue is written, so that value keeps what
    // it had; Menupage::Start reports it plus one.
    if (n == 1) {
        Scenes::Load(TutorialScene);
        return true;
    }
    AssignTimerIndexvalue = n;
    Scenes::Load(t.levelScene);
    return true;
}

// The scene load happens at the next frame, so the labels and panels set after the start
// are all in place before the level scene replaces the menu.
void Levelselction::Playbuttonclicked() {
    const int n = Selectedlevlenumber;
    // A missing gameData is passed on as null and refused by CanStart, so the lines after this one
    // can read it and index the tables without testing again.
    if (!StartLevel(n, {gameData.get(), &SubstationNames, &LevelPrices, snm.LevelName})) return;
    auto label = [](const Ref<Text>& text, const std::string& value) {
        if (text) text->SetText(value);
    };
    const auto start = static_cast<size_t>(Startpointindex % 10);
    const auto dest = static_cast<size_t>(Destinationpointindex % 10);
    label(Startstate, gameData->MainStationNames.at(start));
    label(Endstate, gameData->MainStationNames.at(dest));
    label(StartstationState, Statnames.at(start));
    label(EndstationState, Statnames.at(dest));
    // A level with a substation shows that name in place of the destination's main station;
    // EndstationState keeps the state's name.
    if (const std::string& sub = SubstationNames[static_cast<size_t>(n - 1)]; !sub.empty())
        label(Endstate, sub);
    // A map showing still pending could switch the camera back on behind the loading panel.
    CancelCalls("Showtotalmapnow");
    if (_Menupageref && _Menupageref->LoadinSet) _Menupageref->LoadinSet->SetActive(true);
    ClickSound();
    if (Maincam) Maincam->SetEnabled(false);
}

// 0 → 2000, 5000 → 4000, 10000 → 6000; any other price keeps the reward as it was.
void Levelselction::SetRewardByPrice(int price) {
    if (price == 0) Rewardvalue = 2000;
    if (price == 5000) Rewardvalue = 4000;
    if (price == 10000) Rewardvalue = 6000;
}

// The library may pay after the menu scene has gone; the action goes with the page.
void Levelselction::WatchVedio() {
    Ref<Levelselction> self(this);
    QuorvelSdk::PlayVideo(self, [self] { self->AddCash(); });
}

void Levelselction::AddCash() {
    if (_upgradepageref) {
        _upgradepageref->AddCash(VideoReward);
    } else {
        Log::Error("Levelselction on '" + Name() +
                   "': no train page (_upgradepageref); the video's coins are not paid");
    }
    CheckCash();
}

// The balance is read from the saved preferences on each call rather than kept here, so code that
// spends or earns coins has to call this afterwards; with nothing saved it shows 0.
void Levelselction::CheckCash() {
    if (Availabelcashtext)
        Availabelcashtext->SetText(std::to_string(Prefs::GetInt(Upgradepage::TotalCash, 0)));
}

void Levelselction::SelectLevelNow(int level) {
    (void)level;
}

void Levelselction::Showad() {}

void Levelselction::GotoLevel(int level) {
    if (Menupage::Obj && Menupage::Obj->LoadinSet) Menupage::Obj->LoadinSet->SetActive(true);
    UIcontrols::LevelNumber = level;
    if (level == 1) return Scenes::Load(TutorialScene);
    if (level == 2) return Scenes::Load("LEVEL2");
    UIcontrols::LevelNumber = Startpointindex * 10 + Destinationpointindex;
    Scenes::Load("TOTAL SCENES");
}

// The sounds belong to the menu page; without that reference the click is silent and the caller
// carries on.
void Levelselction::ClickSound() const {
    if (_Menupageref) _Menupageref->ButtonSoundNow();
}

void Levelselction::ListSound() const {
    if (_Menupageref) _Menupageref->Playselectionbuttonsound();
}
