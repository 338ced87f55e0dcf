/*
 * Runs the rating pop-up and the event that tells listeners the player has rated. StarClick
 * decides which of two buttons appears; either one sets IsRated and goes through Rated, which
 * notifies the listeners and then closes. The event keeps its callbacks in an immutable list
 * behind an atomic pointer, so a change means publishing a new list.
 */
#include "liveops/RatePage.h"

#include <algorithm>

#include "liveops/AdManager.h"
#include "liveops/PopUpEntrance.h"
#include "platform/services/Prefs.h"

using namespace platform;

namespace {

constexpr float RewardWaitSeconds = 2;

}  // namespace

// ---- The event ----

RatePage::RateSuccessEvent::RateSuccessEvent() : list(std::make_shared<const List>()) {}

// Extends a copy and publishes it only if no other change came in between. A failed exchange
// reloads old, so the next round copies the newer list and no entry is lost.
void RatePage::RateSuccessEvent::Add(RateSuccessCheck callback) {
    auto old = list.load();
    std::shared_ptr<const List> next;
    do {
        auto copy = std::make_shared<List>(*old);
        copy->push_back(callback);
        next = std::move(copy);
    } while (!list.compare_exchange_weak(old, next));
}

void RatePage::RateSuccessEvent::Remove(const void* owner) {
    auto old = list.load();
    std::shared_ptr<const List> next;
    do {
        auto copy = std::make_shared<List>(*old);
        std::erase_if(*copy, [owner](const RateSuccessCheck& c) { return c.Owner() == owner; });
        next = std::move(copy);
    } while (!list.compare_exchange_weak(old, next));
}

bool RatePage::RateSuccessEvent::HasCallbacks() const {
    return !list.load()->empty();
}

// Runs through the list as loaded: a callback may add or remove entries without disturbing the
// loop, and such changes count from the next Invoke.
void RatePage::RateSuccessEvent::Invoke() const {
    const auto current = list.load();
    for (const RateSuccessCheck& c : *current) c.Invoke();
}

void RatePage::RateSuccessEvent::Clear() {
    // An empty list and not null, since the other methods dereference the pointer untested.
    list.store(std::make_shared<const List>());
}

// ---- The pop-up ----

void RatePage::Awake() {
    instance = this;
    Object().SetActive(false);
}

void RatePage::DeclareMethods(MethodTable& t) {
    t.Add("Open", &RatePage::Open);
    t.Add("StarClick", &RatePage::StarClick);
    t.Add("RateClick", &RatePage::RateClick);
    t.Add("ThankYouClick", &RatePage::ThankYouClick);
    t.Add("Close", &RatePage::Close);
}

void RatePage::Open() {
    Object().SetActive(true);
    for (auto& star : FillStars) star->SetActive(false);
    ThankYouBtn->SetActive(false);
    RateBtn->SetActive(false);
    if (!AdManager::instance->RateDesc.empty()) Desc->SetText(AdManager::instance->RateDesc);
    PopUpEntrance::PanelIn(PopUp);
}

void RatePage::StarClick(int StarCount) {
    RateBtn->SetActive(false);
    ThankYouBtn->SetActive(false);
    // The clamp keeps the index inside FillStars. The choice of button uses the raw count: 4
    // offers RateBtn, 3 gives ThankYouBtn.
    const int lit = std::clamp(StarCount, 0, static_cast<int>(FillStars.size()));
    for (int i = 0; i < lit; ++i) FillStars[i]->SetActive(true);
    (StarCount > 3 ? RateBtn : ThankYouBtn)->SetActive(true);
}

void RatePage::RateClick() {
    Prefs::SetString("IsRated", "true");
    AdManager& manager = *AdManager::instance;
    // The delayed reward runs on the manager because Rated hides this page at once.
    if (manager.RateCoins > 0)
        manager.StartRoutine(manager.AddCoinsWithDelay(RewardWaitSeconds, manager.RateCoins,
                                                       AdManager::RewardDescType::Rating),
                             "AddCoinsWithDelay");
    Rated();
}

void RatePage::ThankYouClick() {
    Prefs::SetString("IsRated", "true");
    Rated();
}

void RatePage::Rated() {
    if (RateSuccessCallBack.HasCallbacks()) RateSuccessCallBack.Invoke();
    Close();
}

void RatePage::Close() {
    Object().SetActive(false);
}
