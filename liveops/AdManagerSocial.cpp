// AdManager's forwarders, the delayed reward, the social-network operations (the share link goes
// to the Android host) and the game-services operations, which reach facades without effect.
#include "liveops/AdManager.h"
#include "liveops/CallbacksController.h"
#include "liveops/HostCompanion.h"
#include "liveops/LCMoreGames.h"
#include "liveops/PlayServicesController.h"
#include "liveops/SocialBtnsController.h"
#include "liveops/WebViewController.h"
#include "platform/core/Scenes.h"
#include "platform/services/Prefs.h"

using namespace platform;

namespace {

// In seconds. StartDelayedCoins passes it as the wait for share, like and follow rewards.
constexpr float RewardWaitSeconds = 2;

}  // namespace

// ---- Forwarders ----

void AdManager::ShowToast(const std::string& msg) {
    // Reached through the static instance, so that controller must exist before the first toast;
    // CoinsAddedPopUp also comes this way after paying for another video.
    WebViewController::instance->ShowToastMsg(msg);
}

void AdManager::ShowSocialBtns() {
    SocialBtnsController::instance->Open();
}

void AdManager::HideSocialBtns() {
    SocialBtnsController::instance->Close();
}

void AdManager::ShowLCMoreGames() {
    LCMoreGames::instance->Open();
}

void AdManager::HideLCMoreGames() {
    LCMoreGames::instance->Close();
}

void AdManager::GoToPush() {
    Scenes::Load("PushController");
}

// ---- Rewards ----

Routine AdManager::AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc) {
    // Suspends only this routine. The code below, including the lookup of the controller's
    // instance, runs after the wait and not when the reward was scheduled.
    co_await WaitSeconds(waitTime);
    // RewardType::Coins is not one of the kinds that AddCoins pays silently, so the pop-up opens
    // with the line for TypeofDesc.
    CallbacksController::instance->AddCoins(coins, TypeofDesc, RewardType::Coins);
}

// Zero or negative amounts start no routine, so no pop-up appears for them. With 500, two seconds
// later AddCoins gets 500 and the Sharing reason, and the pop-up reads "Your reward 500 Coins".
void AdManager::StartDelayedCoins(int rewardCoins) {
    if (rewardCoins > 0)
        StartRoutine(AddCoinsWithDelay(RewardWaitSeconds, rewardCoins, RewardDescType::Sharing),
                     "AddCoinsWithDelay");
}

// ---- Social networks ----

void AdManager::FacebookShare(int rewardCoins) {
    // A failing host call ends here, before any coins are scheduled.
    HostCompanion::Call("FBShare", {ShareUrl});
    StartDelayedCoins(rewardCoins);
}

void AdManager::ShareIT() {
    // The enum crosses to the host as a plain number, so reordering RewardDescType changes what
    // the host receives. Unlike FacebookShare, no coins are scheduled here.
    HostCompanion::Call("shareIt", {static_cast<int>(RewardDescType::Sharing)});
}

void AdManager::FBLike(int rewardCoins) {
    // Stored as the text "true", not as a number, so a reader must compare strings. It is written
    // even when rewardCoins is 0.
    Prefs::SetString("FacebookUsed", "true");
    StartDelayedCoins(rewardCoins);
}

void AdManager::InstagramFollow(int rewardCoins) {
    Prefs::SetString("InstagramUsed", "true");
    StartDelayedCoins(rewardCoins);
}

// Stores no mark and pays nothing, whatever the amount; the cast only keeps the compiler from
// warning about the unused parameter.
void AdManager::YoutubeSubscribe(int rewardCoins) {
    (void)rewardCoins;
}

void AdManager::TwitterFollow(int rewardCoins) {
    (void)rewardCoins;
}

// ---- Game services ----

void AdManager::SubmitScore(int score) {
    PlayServicesController::instance->SubmitScoreToLB(score);
}

void AdManager::ShowLeaderBoards() {
    PlayServicesController::instance->ShowLeaderBoards();
}

void AdManager::ShowAchievements() {
    PlayServicesController::instance->ShowAchievements();
}

void AdManager::UnlockAchievements(int LvlNo) {
    PlayServicesController::instance->Check_UnlockAchievement(LvlNo);
}

void AdManager::ShowMoreGames() {
    WebViewController::instance->ShowMoreGames();
}
