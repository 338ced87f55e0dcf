/*
 * Announces a credited reward and can earn a further one. Open fills in the texts and restarts the
 * entrance; WatchVideoClick asks for a video, whose result returns later to OnAnotherVideo, which
 * pays through CallbacksController and closes the pop-up. Awake must run before the first Open,
 * since callers reach the pop-up through the static instance.
 */
#include "liveops/CoinsAddedPopUp.h"

#include <string>

#include "liveops/CallbacksController.h"
#include "liveops/PopUpEntrance.h"
#include "platform/present/Tween.h"

using namespace platform;

namespace {

// The thank-you line for a reason; null leaves the line as it was.
const char* ThankYouLine(AdManager::RewardDescType reason) {
    // A reason added to the enum without a case here falls to null, and the pop-up then keeps the
    // text of its previous opening.
    switch (reason) {
        case AdManager::RewardDescType::WatchVideo:
            return "Thank you for Watching!";
        case AdManager::RewardDescType::Sharing:
            return "Thank you for Sharing!";
        case AdManager::RewardDescType::Rating:
            return "Thank you for Rating!";
        case AdManager::RewardDescType::Notification:
        case AdManager::RewardDescType::Other:
            return "";
        default:
            return nullptr;
    }
}

}  // namespace

void CoinsAddedPopUp::Awake() {
    instance = this;
    Object().SetActive(false);
}

void CoinsAddedPopUp::DeclareMethods(MethodTable& t) {
    t.Add("Close", &CoinsAddedPopUp::Close);
    t.Add("WatchVideoClick", &CoinsAddedPopUp::WatchVideoClick);
}

void CoinsAddedPopUp::Open(int Coins, AdManager::RewardDescType rewardType) {
    Object().SetActive(true);
    if (const char* line = ThankYouLine(rewardType)) Desc->SetText(line);
    RewardDesc->SetText("Your reward " + std::to_string(Coins) + " Coins");
    PopUpEntrance::PanelIn(PopUp);
    // An earlier entrance may still be running. Stopping it first keeps it from overwriting the
    // scale set next, and the reset clears a half-grown size.
    Tween::Stop(CloseBtn);
    CloseBtn->GetTransform().SetLocalScale({1, 1, 1});
    PopUpEntrance::ButtonInLate(CloseBtn);
}

void CoinsAddedPopUp::Close() {
    Object().SetActive(false);
}

void CoinsAddedPopUp::WatchVideoClick() {
    // The result can arrive after a scene change has destroyed the pop-up, so the callback holds a
    // Ref and tests it instead of using a bare this.
    AdManager::instance->ShowRewardVideoWithCallback(
        AdManager::RewardVideoCallback([self = Ref<CoinsAddedPopUp>(this)](bool rewarded) {
            if (self) self->OnAnotherVideo(rewarded);
        }));
}

void CoinsAddedPopUp::OnAnotherVideo(bool rewarded) {
    // Without a reward nothing is paid and the pop-up stays open, so the player can try again or
    // close it.
    if (!rewarded) return;
    // Read when the video ends, not at the click, so a change made in between counts.
    const int coins = AdManager::instance->RewardToWatchAnotherVideo;
    CallbacksController::instance->AddCoins(coins, AdManager::RewardDescType::WatchVideo,
                                            AdManager::RewardType::WatchVideoAgain);
    AdManager::instance->ShowToast(std::to_string(coins) + " coins added successfully");
    Close();
    AdManager::instance->ShowToast(std::to_string(coins) + " Coins added successfully");
}
