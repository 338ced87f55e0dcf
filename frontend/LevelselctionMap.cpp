// The route map of the level-selection page: a start state and one of its nine destination
// slots, the markers and the train marker between them, the state list with its first-time hand
// tutorial, and routes bought with coins.
#include <cmath>
#include <string>

#include "frontend/CheckToggle.h"
#include "frontend/Levelselction.h"
#include "frontend/Upgradepage.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/present/Tween.h"
#include "platform/services/Prefs.h"

using namespace platform;

namespace {

constexpr int States = 10;
constexpr int Slots = 9;
constexpr float TrailOn = 1000;      // s, a trail time that lets the marker travel
constexpr float TrailDelay = 0.25f;  // s, the marker rests at the start after an arrow
constexpr float MarkerRate = 5;      // fraction per second the marker closes on the destination

void SetActive(const Ref<SceneObject>& o, bool on) {
    if (o) o->SetActive(on);
}

}  // namespace

bool Levelselction::HandTutorialRuns() {
    return Prefs::GetString(Upgradepage::Leveltutorialcheck, "") == "false";
}

void Levelselction::SetButtonInteractable(const Ref<SceneObject>& o, bool on) {
    if (!o) return;
    if (Ref<Button> b = o->GetComponent<Button>()) b->SetInteractable(on);
}

// While the hand tutorial runs the player is led to the state list first: the first hint shows
// and the start and back controls wait. Once the flag is "true" this never happens again.
void Levelselction::SetUpHandTutorial() {
    if (!HandTutorialRuns()) return;
    SetActive(Showhand1, true);
    SetButtonInteractable(Playbtn, false);
    SetButtonInteractable(Backbutton, false);
}

void Levelselction::TakeSlotDestination() {
    Destinationpointindex =
        gameData->LevelIndexes.at(static_cast<size_t>(Startpointindex * 10 + Tempdestinationindex));
}

void Levelselction::CheckLevelStatus() {
    const std::string unlocked = Prefs::GetString(Upgradepage::Totallevelsunlocked, "");
    SetActive(Buybtn, true);
    SetActive(Playbtn, false);
    const int price = LevelPrices.at(static_cast<size_t>(Tempdestinationindex));
    if (Pricetext) Pricetext->SetText(std::to_string(price));
    SetRewardByPrice(price);
    const size_t route = static_cast<size_t>(Startpointindex * 10 + Destinationpointindex);
    if (route < unlocked.size() && unlocked[route] == '1') {
        SetActive(Buybtn, false);
        SetActive(Playbtn, true);
    }
    if (Startpointtext) Startpointtext->SetText(Statnames.at(static_cast<size_t>(Startpointindex)));
    if (Endpointext) Endpointext->SetText(Statnames.at(static_cast<size_t>(Destinationpointindex)));
    CheckCash();
}

void Levelselction::StartpointNextAction() {
    Startpointindex = (Startpointindex + 1) % States;
    if (Startpointindex == Destinationpointindex) Startpointindex = (Startpointindex + 1) % States;
    Tempdestinationindex = 0;
    TakeSlotDestination();
    CheckLevelStatus();
    ClickSound();
}

void Levelselction::StartpointPrevAction() {
    Startpointindex = (Startpointindex + States - 1) % States;
    if (Startpointindex == Destinationpointindex)
        Startpointindex = (Startpointindex + States - 1) % States;
    Tempdestinationindex = 0;
    TakeSlotDestination();
    CheckLevelStatus();
    ClickSound();
}

void Levelselction::DestinationpointNextAction() {
    Tempdestinationindex = (Tempdestinationindex + 1) % Slots;
    TakeSlotDestination();
    if (Destinationpointindex == Startpointindex) {
        Tempdestinationindex = (Tempdestinationindex + 1) % Slots;
        TakeSlotDestination();
    }
    CheckLevelStatus();
    ShowRouteMarkers();
    StopTrail();
    ClickSound();
}

void Levelselction::DestinationpointPrevAction() {
    Tempdestinationindex = (Tempdestinationindex + Slots - 1) % Slots;
    TakeSlotDestination();
    if (Destinationpointindex == Startpointindex) {
        Tempdestinationindex = (Tempdestinationindex + Slots - 1) % Slots;
        TakeSlotDestination();
    }
    CheckLevelStatus();
    ShowRouteMarkers();
    StopTrail();
    ClickSound();
}

// The marker rests at the start until "EnableTrailTimer" gives the trail its time back.
void Levelselction::StopTrail() {
    if (_Trailrenderobj) {
        _Trailrenderobj->Clear();
        _Trailrenderobj->SetTime(0);
    }
    CancelCalls("EnableTrailTimer");
    CallLater("EnableTrailTimer", TrailDelay);
}

void Levelselction::EnableTrailTimer() {
    if (_Trailrenderobj) _Trailrenderobj->SetTime(TrailOn);
}

void Levelselction::HideMapIcons() {
    for (auto& m : Soucestates) SetActive(m, false);
    for (auto& m : DestinationStates) SetActive(m, false);
}

void Levelselction::ShowMapIcons() {
    const Ref<SceneObject>& from = Soucestates.at(static_cast<size_t>(Startpointindex));
    const Ref<SceneObject>& to = DestinationStates.at(static_cast<size_t>(Destinationpointindex));
    SetActive(from, true);
    SetActive(to, true);
    if (from) Startpointpos = from->GetTransform().Position();
    if (to) Endpointpos = to->GetTransform().Position();
    if (_Trailrenderobj)
        _Trailrenderobj->SetTextureScale(
            {std::ceil(Vector3::Distance(Startpointpos, Endpointpos) * 10), 1});
    if (Trainobj) Trainobj->GetTransform().SetPosition(Startpointpos);
}

void Levelselction::ShowRouteMarkers() {
    HideMapIcons();
    ShowMapIcons();
}

void Levelselction::FixedUpdate() {
    if (!Shownow || !Trainobj || !_Trailrenderobj || _Trailrenderobj->Time() <= 0) return;
    Transform& marker = Trainobj->GetTransform();
    const float k = std::clamp(MarkerRate * Time::Delta(), 0.0f, 1.0f);
    marker.SetPosition(Vector3::Lerp(marker.Position(), Endpointpos, k));
}

// Shown 0.25 s after the page opens. It also fills the route's labels, price and control (else
// blank until the first arrow) and lets the marker travel, which nothing else does.
void Levelselction::Showtotalmapnow() {
    CheckLevelStatus();
    if (_Trailrenderobj) _Trailrenderobj->Clear();
    ShowRouteMarkers();
    SetActive(Mapobj, true);
    if (Maincam) Maincam->SetEnabled(true);
    Enableshownow();
}

void Levelselction::Enableshownow() {
    Shownow = true;
    ShowRouteMarkers();
}

void Levelselction::ShowList() {
    if (_Listanim) _Listanim->SetTrigger("Listdown");
    for (size_t i = 0; i < AllStatesbtns.size(); ++i) {
        if (!AllStatesbtns[i]) continue;
        Ref<CheckToggle> toggle = AllStatesbtns[i]->GetComponent<CheckToggle>();
        if (!toggle) continue;
        SetActive(toggle->Toggleobj, false);
        if (toggle->Statename && i < Statnames.size()) toggle->Statename->SetText(Statnames[i]);
        if (static_cast<int>(i) == Startpointindex) SetActive(toggle->Toggleobj, true);
    }
    SetActive(Dropdownbuttondown, false);
    SetActive(Dropdownupbutton, true);
    ListSound();
    if (HandTutorialRuns()) {
        SetActive(Dropdownupbutton, false);
        SetActive(Dropdownbuttondown, false);
        SetActive(Showhand1, false);
        SetActive(Showhand2, true);
    }
}

void Levelselction::HideList() {
    if (_Listanim) _Listanim->SetTrigger("Listup");
    SetActive(Dropdownbuttondown, true);
    SetActive(Dropdownupbutton, false);
}

void Levelselction::CheckStartpointIndex(int state) {
    if (state < 0 || state >= States) {
        Log::Error("Levelselction on '" + Name() +
                   "': CheckStartpointIndex needs a state 0..9, got " + std::to_string(state) +
                   "; the route stays as it was");
        return;
    }
    Startpointindex = state;
    Tempdestinationindex = 0;
    TakeSlotDestination();
    CheckLevelStatus();
    HideList();
    StartRoutine(RandomLevelAppearance(), "RandomLevelAppearance");
    ClickSound();
    if (HandTutorialRuns()) {
        SetActive(Dropdownbuttondown, false);
        SetButtonInteractable(Playbtn, true);
        SetActive(Showhand2, false);
        Prefs::SetString(Upgradepage::Leveltutorialcheck, "true");
        SetButtonInteractable(Backbutton, true);
    }
}

// The labels and the price flicker through random destinations for 0.6 s, then settle on the
// first slot (the second for start 0, whose first slot is the tutorial's route).
Routine Levelselction::RandomLevelAppearance() {
    co_await WaitSeconds(0);
    for (int i = 1; i <= 10; ++i) {
        Tempdestinationindex = Random::Range(0, Slots);
        TakeSlotDestination();
        CheckLevelStatus();
        co_await WaitSeconds(i < 10 ? static_cast<float>(i) * 0.01f : 0.15f);
    }
    Tempdestinationindex = Startpointindex == 0 ? 1 : 0;
    TakeSlotDestination();
    CheckLevelStatus();
    ShowRouteMarkers();
    if (_Trailrenderobj) {
        _Trailrenderobj->Clear();
        _Trailrenderobj->SetTime(0);
    }
    EnableTrailTimer();
}

void Levelselction::PurchaseLevel() {
    const int price = LevelPrices.at(static_cast<size_t>(Tempdestinationindex));
    if (Prefs::GetInt(Upgradepage::TotalCash, 0) >= price) {
        Prefs::Transaction purchase;  // the coins and the route go together
        Prefs::SetInt(Upgradepage::TotalCash, Prefs::GetInt(Upgradepage::TotalCash, 0) - price);
        Unlocklevel(Startpointindex * 10 + Destinationpointindex);
    }
    ClickSound();
}

// Route index k is the same character as level k + 1.
void Levelselction::Unlocklevel(int routeIndex) {
    SetLevelStatus(routeIndex + 1);
    CheckLevelStatus();
}

void Levelselction::CheckFreeStations() {
    for (const std::string& entry : Freestations) {
        if (entry.size() != 2 || !std::isdigit(static_cast<unsigned char>(entry[0])) ||
            !std::isdigit(static_cast<unsigned char>(entry[1]))) {
            Log::Error("Levelselction on '" + Name() + "': Freestations entry \"" + entry +
                       "\" must be two digits, start then destination; it is skipped");
            continue;
        }
        Unlocklevel((entry[0] - '0') * 10 + (entry[1] - '0'));
    }
}

// With no level chosen on the grid in this process there is nothing to start, so the page
// stays where it is.
void Levelselction::Showupgrade() {
    if (Selectedlevlenumber == 0) {
        Log::Info("Levelselction: no level has been chosen on the grid yet; nothing starts");
        return;
    }
    LeavePage();
    Playbuttonclicked();
    Log::Info("Level number" + std::to_string(Tempdestinationindex + Startpointindex * 10));
}
