// AdManager's page reports and ad books: the per-page switches and delays, the two network
// rotations, the interstitial spacing by game time, and the level-complete prompt.
#include <algorithm>

#include "liveops/AdManager.h"
#include "liveops/CallbacksController.h"
#include "liveops/PlayServicesController.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Prefs.h"
#include "platform/services/Reachability.h"

using namespace platform;

namespace {

// Bounds the slots one step may try, so a list of nothing but zeros still ends the loop in
// StepRotation.
constexpr int SlotsPerStep = 3;

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// An index of -1 fails here; that is the state after SetInitialAdIndex has run on an empty list.
bool InRange(const std::vector<int>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

// Null for a code outside 1 to 3, such as the empty slot 0; ShowAd tests for it before logging.
const char* InterstitialLine(int code) {
    switch (code) {
        case 1:
            return "------ Interstitial turn: the third ad network";
        case 2:
            return "------ Interstitial turn: the mobile-ads network";
        case 3:
            return "------ Interstitial turn: the video-ads network";
        default:
            return nullptr;
    }
}

const char* VideoLine(int code) {
    switch (code) {
        case 1:
            return "------ Rewarded video turn: the third ad network";
        case 2:
            return "------ Rewarded video turn: the mobile-ads network";
        case 3:
            return "------ Rewarded video turn: the video-ads network";
        default:
            return nullptr;
    }
}

}  // namespace

std::string PageTypeName(AdManager::PageType page) {
    static const char* const names[] = {"Menu", "LvlSelection", "Upgrade", "InGame",
                                        "LC",   "LF",           "PreLF"};
    const int i = static_cast<int>(page);
    // The bound 7 must match the names table, whose order follows the enum values; a page number
    // cast from outside that range prints as digits.
    return i >= 0 && i < 7 ? names[i] : std::to_string(i);
}

// The Menu and InGame reports request ahead for the pages that can follow; the other reports put
// ShowAd on a timer with the page's own delay. With the default switches {1, 0, 0, 4, 0, 6},
// InGame requests, LC and LF schedule a turn, and Menu, LvlSelection, Upgrade and PreLF do
// neither.
void AdManager::RunActions(PageType CurrentPage, int LvlNo, int score) {
    Log::Info("----- RunActions pageType=" + PageTypeName(CurrentPage));
    const auto& p = AdInPages;
    switch (CurrentPage) {
        case PageType::Menu:
            PlayServicesController::instance->CheckAutoSignIn();
            if (p[1] == 2 || p[2] == 3) RequestAd();
            RequestRewardVideo();
            break;
        case PageType::LvlSelection:
            if (p[1] == 2) CallLater("ShowAd", LsAdDelay);
            break;
        case PageType::Upgrade:
            if (p[2] == 3) CallLater("ShowAd", LsAdDelay);
            break;
        case PageType::InGame:
            if (p[3] == 4 || p[4] == 5 || p[5] == 6) RequestAd();
            break;
        case PageType::LC:
            CheckAndDisplayPopUp(LvlNo);
            if (p[3] == 4) CallLater("ShowAd", LcAdDelay);
            PlayServicesController::instance->Check_UnlockAchievement(LvlNo);
            if (score >= 1) SubmitScore(score);
            break;
        case PageType::LF:
            if (p[5] == 6) CallLater("ShowAd", LfAdDelay);
            break;
        case PageType::PreLF:
            if (p[4] == 5) CallLater("ShowAd", PreLfAdDelay);
            break;
    }
}

// ---- Rotation ----

void AdManager::SetInitialAdIndex() {
    // Starting from -1 makes the first step land on slot 0, or on the next filled slot: {0, 2, 3}
    // starts at index 1.
    Log::Info("---- SetInitialAdIndex");
    AdIndexAtRAdsList = -1;
    AdIndexAtVideoRAdsList = -1;
    RotationAdCheckCount = 0;
    setNextInterstitialAdIndex();
    RotationVideoAdCheckCount = 0;
    setNextVideoAdIndex();
}

void AdManager::setNextInterstitialAdIndex() {
    StepRotation(RotationAdsList, AdIndexAtRAdsList, RotationAdCheckCount);
}

void AdManager::setNextVideoAdIndex() {
    StepRotation(RotationVideoAdsList, AdIndexAtVideoRAdsList, RotationVideoAdCheckCount);
}

// A list that a failed document read left short or empty must not be read past its end: the
// index wraps whenever it is at or past the end, and an empty list leaves the index alone.
void AdManager::StepRotation(const std::vector<int>& list, int& index, int& checkCount) {
    if (list.empty()) return;
    const int count = static_cast<int>(list.size());
    while (true) {
        // The count carries over between calls, so callers zero it before each step. Left at 3, it
        // would end the next step on its first slot even when that slot is empty.
        ++checkCount;
        ++index;
        if (index >= count || index < 0) index = 0;
        // From index 2 of {0, 2, 3}, the step wraps to 0, finds it empty, and stops at 1. With {0,
        // 0, 0, 1} from -1 it gives up at index 2, on an empty slot.
        if (list[static_cast<size_t>(index)] != 0 || checkCount >= SlotsPerStep) return;
    }
}

// ---- Interstitials ----

void AdManager::RequestAd() {
    Log::Info("-------Gameconcontroller RequestAd");
    if (!isWifi_OR_Data_Availble()) return;
    // Cancelling first keeps repeated requests from piling up timers.
    CancelCalls("RequestAdWithDelay");
    const double due = static_cast<double>(LastAdShownTime) + AdDelay;
    const double now = Time::Now();
    // The timer is set to half the remaining wait: last turn at 100, AdDelay 90 and now 130 give
    // due 190 and a delay of 30 seconds.
    if (now < due) CallLater("RequestAdWithDelay", static_cast<float>((due - now) / 2));
}

void AdManager::RequestAdWithDelay() {}

void AdManager::RequestRewardVideo() {}

void AdManager::ShowAd() {
    const std::vector<int>& list = RotationAdsList;
    const int index = AdIndexAtRAdsList;
    const bool inRange = InRange(list, index);
    const int code = inRange ? list[static_cast<size_t>(index)] : -1;
    const float now = static_cast<float>(Time::Now());
    const float due = LastAdShownTime + static_cast<float>(AdDelay);
    Log::Info("------------ Show Ad ----------- AdIndexAtRAdsList=" + std::to_string(index));
    Log::Info("ShowAd time=" + Format::Float(now) + "ReqTime To AdDisplay=" + Format::Float(due) +
              ":::Adindex=" + std::to_string(index) + ":::AdType=" + std::to_string(code) +
              ":::count=" + std::to_string(list.size()));
    // A refused turn leaves before the time stamp and the rotation step, so the same slot is used
    // next time; nothing here queues a retry. With the last turn at 100 and AdDelay 90, 189 is
    // refused and 190 passes.
    if (!inRange || now < due) {
        Log::Error("------- Wait for addelay or Ads Not Activated");
        return;
    }
    if (const char* line = InterstitialLine(code)) {
        Log::Info(line);
    } else {
        Log::Error("----------- Ads Not Activated");
    }
    // An empty or unknown slot also reaches this point: it uses up the turn, restarts the spacing
    // and moves the rotation on.
    LastAdShownTime = now;
    RotationAdCheckCount = 0;
    setNextInterstitialAdIndex();
}

// ---- Rewarded videos ----

void AdManager::ShowRewardVideo(int coins, RewardType type) {
    Log::Info("------------ ShowRewardVideo Ad ----------- AdIndexAtVideoRAdsList=" +
              std::to_string(AdIndexAtVideoRAdsList));
    VideoRewardCoins = coins;
    VideoRewardType = type;
    TakeVideoTurn();
}

void AdManager::ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback) {
    Log::Info("------------ ShowRewardVideoWithCallback Ad ----------- AdIndexAtVideoRAdsList=" +
              std::to_string(AdIndexAtVideoRAdsList));
    // Replaces a callback still waiting for its result; the earlier one is then not invoked.
    RewardSuccessEvent = std::move(SuccessCallback);
    TakeVideoTurn();
}

// A slot outside the list (an empty list, or one a failed read left short) ends the turn.
void AdManager::TakeVideoTurn() {
    if (!InRange(RotationVideoAdsList, AdIndexAtVideoRAdsList)) return;
    if (const char* line =
            VideoLine(RotationVideoAdsList[static_cast<size_t>(AdIndexAtVideoRAdsList)]))
        Log::Info(line);
    RotationVideoAdCheckCount = 0;
    // Video turns have no time spacing, so successive calls over {1, 2, 3} take 1, 2, 3 and then 1
    // again.
    setNextVideoAdIndex();
}

void AdManager::VideoWatchedSuccessfully(bool isRewarded) {
    if (RewardSuccessEvent) {
        // The callback is taken out of the field before it runs, so one that asks for another
        // video can bind a new callback without having it cleared afterwards.
        RewardVideoCallback pending = std::move(RewardSuccessEvent);
        // A moved-from std::function has an unspecified value, so the field is emptied explicitly;
        // otherwise the test above could still see a callback.
        RewardSuccessEvent = {};
        pending.Invoke(isRewarded);
        return;
    }
    CallbacksController::instance->VideoRewardCallback(isRewarded);
}

// ---- Prompts and the online test ----

bool AdManager::CheckAndDisplayPopUp(int LvlNo) {
    const bool online = isWifi_OR_Data_Availble();
    // Rating is tested before sharing and returns at once, so one report schedules at most one
    // prompt. A level in both lists reaches the sharing test only once "IsRated" holds something
    // other than "false"; a missing key counts as "false".
    if (online && Contains(RatingPopInLevels, LvlNo) &&
        Prefs::GetString("IsRated", "false") == "false") {
        CallLater("ShowRatePopUp", PopUpDelayTime);
        return true;
    }
    if (online && Contains(SharingPopInLevels, LvlNo) &&
        Prefs::GetString("IsFBShared", "false") == "false") {
        CallLater("ShowSharePopUp", PopUpDelayTime);
        return true;
    }
    return false;
}

void AdManager::ShowRatePopUp() {}

void AdManager::ShowSharePopUp() {}

bool AdManager::isWifi_OR_Data_Availble() const {
    return Reachability::IsReachable();
}
