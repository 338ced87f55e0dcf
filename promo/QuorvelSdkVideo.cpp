// The library's rewarded videos: the fallback chain, the video-ads network's show with its
// result actions, the mobile-ads rewarded client, and the cool-down.
#include <cstdlib>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "platform/services/WallClock.h"
#include "promo/QuorvelSdk.h"

using namespace platform;

namespace {

const char* const RewardedZone = "rewardedVideo";
const char* const NoVideoToast = "Sorry,video is not ready ,please wait !";

int rewardHandlerId = 0;  // the library's handler on the rewarded client's reward event

std::string TwoDigits(int v) {
    return (v < 0 ? "-" : "") + Format::Pad2(std::abs(v));
}

}  // namespace

const std::string& QuorvelSdk::mobileVideoId() {
    static const std::string id = Settings::GetString("ads.rewardedUnit");
    return id;
}

void QuorvelSdk::PlayVideo(Action _videoComplete) {
    ShowVideoAd(std::move(_videoComplete));
}

void QuorvelSdk::ShowVideoAd(Action handleFinished) {
    if (IsReady(RewardedZone)) {
        ShowAd(RewardedZone, std::move(handleFinished));
        return;
    }
    if (!mobileVideoId().empty()) {
        if (videoAd && videoAd->IsLoaded()) {
            PlayRewardedVideoAd();
            mobileVideoComplete = std::move(handleFinished);
            return;
        }
        LoadRewardedVideoAd();
    }
    Log::Warning(NoVideoToast);
    showToast(NoVideoToast);
}

bool QuorvelSdk::IsReady() {
    return VideoAds::IsReady();
}

bool QuorvelSdk::IsReady(const std::string& zoneID) {
    (void)zoneID;
    return IsReady();
}

void QuorvelSdk::ShowAd(const std::string& zoneID, Action handleFinished, Action handleSkipped,
                        Action handleFailed, Action onContinue) {
    _handleFinished = std::move(handleFinished);
    _handleSkipped = std::move(handleSkipped);
    _handleFailed = std::move(handleFailed);
    _onContinue = std::move(onContinue);
    if (IsReady()) {
        Log::Info("Showing ad now...");
        VideoAds::Show(zoneID, HandleShowResult);  // "" is the default placement
    } else {
        Log::Warning("Unable to show ad. The ad placement zone " +
                     (zoneID.empty() ? std::string("default") : zoneID) + " is not ready.");
    }
}

void QuorvelSdk::HandleShowResult(VideoAdResult result) {
    switch (result) {
        case VideoAdResult::Failed:
            Log::Error("The ad failed to be shown.");
            if (_handleFailed) _handleFailed();
            break;
        case VideoAdResult::Skipped:
            Log::Warning("The ad was skipped before reaching the end.");
            if (_handleSkipped) _handleSkipped();
            break;
        case VideoAdResult::Finished:
            Log::Info("The ad was successfully shown.");
            if (_handleFinished) _handleFinished();
            break;
    }
    if (_onContinue) _onContinue();
}

bool QuorvelSdk::isShowing() {
    return VideoAds::IsShowing();
}

bool QuorvelSdk::isSupported() {
    return VideoAds::IsSupported();
}

bool QuorvelSdk::isInitialized() {
    return VideoAds::IsInitialized();
}

void QuorvelSdk::ShowInterstitialAndVideoAd() {
    if (IsVideoReady()) {
        PlayVideo({});
    } else {
        ShowInterstitial();
    }
}

bool QuorvelSdk::IsVideoReady() {
    return IsReady() || (videoAd && videoAd->IsLoaded());
}

// ---- The mobile-ads rewarded client ----

void QuorvelSdk::CreateVideoAd() {
    videoAd = std::make_unique<RewardedAd>();
    videoAd->RemoveRewardHandler(rewardHandlerId);  // subscribed exactly once
    rewardHandlerId = videoAd->AddRewardHandler(OnRewardedVideoComplete);
    LoadRewardedVideoAd();
}

void QuorvelSdk::LoadRewardedVideoAd() {
    if (videoAd) videoAd->Load(mobileVideoId());
}

void QuorvelSdk::PlayRewardedVideoAd() {
    if (!videoAd) return;
    if (videoAd->IsLoaded()) {
        videoAd->Show();
    } else {
        LoadRewardedVideoAd();
    }
}

void QuorvelSdk::OnRewardedVideoComplete(const AdReward& reward) {
    (void)reward;  // the network's reward type and amount are not the game's
    if (mobileVideoComplete) mobileVideoComplete();
}

// ---- Cool-down ----

void QuorvelSdk::SetLastWatchTime() {
    nextWatchDateTime = WallClock::Now().AddSeconds(collingDownTime);
    Prefs::SetString(watchVideoTimeTag, nextWatchDateTime.LocalText());
}

bool QuorvelSdk::IsCoolingDownOver() {
    return WallClock::Now() > nextWatchDateTime;
}

std::string QuorvelSdk::GetCoolingDownTime() {
    const TimeSpan left = nextWatchDateTime - WallClock::Now();
    return TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
}
