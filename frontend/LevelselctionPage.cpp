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
    return static_cast<float>((open - 1) / 10) * 0.125f;
}

}  // namespace

void Levelselction::Awake() {
    Obj = this;
    Object().SetActive(false);
}

void Levelselction::Start() {
    if (WatchADButton) WatchADButton->SetActive(true);
}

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
    CallLater("Disableit", Slide);
    ClickSound();
}

void Levelselction::ShowMenu() {
    LeavePage();
    if (_Menupageref) _Menupageref->CallLater("MenupageOpen", Slide);
}

void Levelselction::Showupgradepage() {
    LeavePage();
    if (_upgradepageref) _upgradepageref->CallLater("ShowUpgradepage", Slide);
    Log::Info("Level number" + std::to_string(Tempdestinationindex + Startpointindex * 10));
}

void Levelselction::Disableit() {
    Object().GetTransform().SetLocalPosition({0, 0, 0});
    Object().SetActive(false);
    if (Mapobj) Mapobj->SetActive(false);
    if (Maincam) Maincam->SetEnabled(false);
}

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
bool Levelselction::CanStart(int n) const {
    auto fault = [&](const std::string& what) {
        Log::Error("Levelselction on '" + Name() + "': level " + std::to_string(n) + " " + what +
                   "; no level is started");
        return false;
    };
    if (!gameData) return fault("has no level tables (gameData)");
    const size_t count =
        std::min({gameData->Startpointindexes.size(), gameData->LevelIndexes.size(),
                  SubstationNames.size(), LevelPrices.size()});
    if (n < 1 || static_cast<size_t>(n) > count)
        return fault("is outside the level tables (1.." + std::to_string(count) + ")");
    const int start = gameData->Startpointindexes[static_cast<size_t>(n - 1)];
    const int dest = gameData->LevelIndexes[static_cast<size_t>(n - 1)];
    if (start < 0 || start > 9 || dest < 0 || dest > 9)
        return fault("has a state outside 0..9 (start " + std::to_string(start) + ", destination " +
                     std::to_string(dest) + ")");
    return true;
}

void Levelselction::Playbuttonclicked() {
    const int n = Selectedlevlenumber;
    if (!CanStart(n)) return;
    const size_t k = static_cast<size_t>(n - 1);
    Startpointindex = gameData->Startpointindexes[k];
    Destinationpointindex = gameData->LevelIndexes[k];
    AllstationsContainer::MainstationNumber = Startpointindex;
    AllstationsContainer::DestinationStationNumber = Destinationpointindex;
    auto label = [](const Ref<Text>& text, const std::string& value) {
        if (text) text->SetText(value);
    };
    label(Startstate, gameData->MainStationNames.at(static_cast<size_t>(Startpointindex % 10)));
    label(Endstate, gameData->MainStationNames.at(static_cast<size_t>(Destinationpointindex % 10)));
    label(StartstationState, Statnames.at(static_cast<size_t>(Startpointindex % 10)));
    label(EndstationState, Statnames.at(static_cast<size_t>(Destinationpointindex % 10)));
    AllstationsContainer::TargetSubStationName = "";
    if (!SubstationNames[k].empty()) {
        label(Endstate, SubstationNames[k]);
        AllstationsContainer::TargetSubStationName = SubstationNames[k];
    }
    CancelCalls("Showtotalmapnow");
    if (_Menupageref && _Menupageref->LoadinSet) _Menupageref->LoadinSet->SetActive(true);
    ClickSound();
    if (Maincam) Maincam->SetEnabled(false);
    SetRewardByPrice(LevelPrices[k]);
    UIcontrols::LevelNumber = n;
    if (n == 1) {
        Scenes::Load(TutorialScene);
        return;
    }
    AssignTimerIndexvalue = n;
    Scenes::Load(snm.LevelName);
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

void Levelselction::ClickSound() const {
    if (_Menupageref) _Menupageref->ButtonSoundNow();
}

void Levelselction::ListSound() const {
    if (_Menupageref) _Menupageref->Playselectionbuttonsound();
}
