// The library's rewarded videos: the fallback chain, the video-ads network's show with its
// result actions, the mobile-ads rewarded client, and the cool-down.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "platform/services/WallClock.h"
#include "promo/QuorvelSdk.h"

using namespace platform;

namespace {

// The placement ShowVideoAd asks the video-ads network for.
const char* const RewardedZone = "rewardedVideo";
const char* const NoVideoToast = "Sorry,video is not ready ,please wait !";

// The sign is set before the padded absolute value, so 5 gives "05" and -5 gives "-05".
std::string TwoDigits(int v) {
    return (v < 0 ? "-" : "") + Format::Pad2(std::abs(v));
}

// One tick is 100 nanoseconds, so a fraction of a second takes at most 7 decimal digits.
constexpr std::int64_t TicksPerSecond = 10'000'000;

// The local text with the fraction of a second in ticks ("2026-12-30 06:03:17.1234567"), so
// the stored time reads back to the tick.
std::string WatchTimeText(const DateTime& t) {
    std::string fraction = std::to_string(t.Ticks() % TicksPerSecond);
    // The zeros on the left keep the place value: 1234 ticks become ".0001234". ParseWatchTime
    // rejects a fraction of any other length than 7.
    return t.LocalText() + "." + std::string(7 - fraction.size(), '0') + fraction;
}

// Reads WatchTimeText, and the plain local text written without a fraction.
std::optional<DateTime> ParseWatchTime(const std::string& text) {
    const std::size_t dot = text.find('.');
    // Without a dot, find gives npos and substr returns the whole text, so both written forms pass
    // through this parse.
    std::optional<DateTime> whole = DateTime::TryParseLocal(text.substr(0, dot));
    if (!whole || dot == std::string::npos) return whole;
    const std::string fraction = text.substr(dot + 1);
    // Exactly 7 digits are required, so ".123" is rejected rather than read as 123 ticks. The
    // check also ensures that stoll below can neither throw nor overflow.
    if (fraction.size() != 7 ||
        !std::all_of(fraction.begin(), fraction.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // The digits are already ticks: "06:03:17.1234567" is the time 06:03:17 plus 1,234,567 ticks.
    return DateTime(whole->Ticks() + std::stoll(fraction), DateTimeKind::Local);
}

}  // namespace

const std::string& QuorvelSdk::mobileVideoId() {
    // A separate flag marks the read, so an empty setting is also read just once.
    if (!mobileVideoIdRead) {
        mobileVideoIdRead = true;
        mobileVideoIdValue = Settings::GetString("ads.rewardedUnit");
    }
    return mobileVideoIdValue;
}

void QuorvelSdk::PlayVideo(Action _videoComplete) {
    ShowVideoAd(std::move(_videoComplete));
}

void QuorvelSdk::PlayVideo(const Ref<Behaviour>& owner, Action _videoComplete) {
    // The owner is tested when the video pays, not when it is requested, because a scene load may
    // come in between. The wrapper itself is never empty, so an empty action has to be tested
    // inside it.
    ShowVideoAd([owner, action = std::move(_videoComplete)] {
        if (owner && action) action();
    });
}

// Tries the video-ads network first, then a loaded mobile-ads video, then the toast. At most one
// of them takes the action; when the toast is reached, the action is dropped and the game must ask
// again.
void QuorvelSdk::ShowVideoAd(Action handleFinished) {
    if (IsReady(RewardedZone)) {
        ShowAd(RewardedZone, std::move(handleFinished));
        return;
    }
    // With no rewarded unit configured, the mobile-ads step is passed over and the request goes
    // straight to the toast.
    if (!mobileVideoId().empty()) {
        if (videoAd && videoAd->IsLoaded()) {
            PlayRewardedVideoAd();
            // The network refuses a show while another advert is on screen (the refused video
            // stays loaded); the reward of the one on screen belongs to its own request.
            if (videoAd->IsShowing() && !videoAd->IsLoaded()) {
                mobileVideoComplete = std::move(handleFinished);
            } else {
                Log::Warning(
                    "QuorvelSdk: the rewarded video did not start, so this request "
                    "will not be paid: ask again once no advert is on screen");
            }
            return;
        }
        // The load serves a later request; this one still ends with the toast.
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
    // The four are replaced even when no advert is ready, so they describe the last request, not
    // the last show.
    _handleFinished = std::move(handleFinished);
    _handleSkipped = std::move(handleSkipped);
    _handleFailed = std::move(handleFailed);
    _onContinue = std::move(onContinue);
    if (IsReady()) {
        Log::Info("Showing ad now...");
        // Copies, so the show has its own set: if request B replaces the static actions before the
        // result of A arrives, A still runs its own.
        ShowActions actions{_handleFinished, _handleSkipped, _handleFailed, _onContinue};
        // "" is the default placement.
        VideoAds::Show(zoneID, [actions = std::move(actions)](VideoAdResult result) {
            HandleShowResult(result, actions);
        });
    } else {
        // None of the four actions runs on this path, not even handleFailed or onContinue.
        Log::Warning("Unable to show ad. The ad placement zone " +
                     (zoneID.empty() ? std::string("default") : zoneID) + " is not ready.");
    }
}

void QuorvelSdk::HandleShowResult(VideoAdResult result, const ShowActions& actions) {
    switch (result) {
        case VideoAdResult::Failed:
            Log::Error("The ad failed to be shown.");
            if (actions.failed) actions.failed();
            break;
        case VideoAdResult::Skipped:
            Log::Warning("The ad was skipped before reaching the end.");
            if (actions.skipped) actions.skipped();
            break;
        case VideoAdResult::Finished:
            Log::Info("The ad was successfully shown.");
            if (actions.finished) actions.finished();
            break;
    }
    // Runs after the action of the result itself, whether the video failed, was skipped or was
    // finished.
    if (actions.onContinue) actions.onContinue();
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
    // Passes an empty action, so a video watched this way pays nothing.
    if (IsVideoReady()) {
        PlayVideo({});
    } else {
        ShowInterstitial();
    }
}

// Wider than IsReady, which asks the video-ads network alone: a loaded mobile-ads video counts
// here too.
bool QuorvelSdk::IsVideoReady() {
    return IsReady() || (videoAd && videoAd->IsLoaded());
}

// ---- The mobile-ads rewarded client ----

void QuorvelSdk::InitVideoAd() {
    VideoAds::Initialize(videoAdsGameId, false);
    const DateTime now = WallClock::Now();
    const std::string stored = Prefs::GetString(watchVideoTimeTag, "");
    // A stored text that cannot be parsed falls back to the present moment, so no waiting time is
    // left over from it.
    nextWatchDateTime = ParseWatchTime(stored).value_or(now);
    CreateVideoAd();
}

void QuorvelSdk::CreateVideoAd() {
    videoAd = std::make_unique<RewardedAd>();
    videoAd->RemoveRewardHandler(rewardHandlerId);  // subscribed exactly once
    rewardHandlerId = videoAd->AddRewardHandler(OnRewardedVideoComplete);
    // Loading at creation gives the first request a chance to find a video ready.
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
    // The action is taken out and the slot cleared before it runs, because it may itself request
    // another video and store a new action there. Clearing afterwards would erase that one. The
    // explicit nullptr is needed, since a moved-from std::function has no specified content.
    Action pay = std::move(mobileVideoComplete);
    mobileVideoComplete = nullptr;
    if (pay) pay();
}

// ---- Cool-down ----

void QuorvelSdk::SetLastWatchTime() {
    // Despite the method's name, the stored time is the end of the wait: with 3600 seconds, a call
    // at 10:00:00 stores 11:00:00. The text goes to the preferences so that InitVideoAd can
    // restore it.
    nextWatchDateTime = WallClock::Now().AddSeconds(collingDownTime);
    Prefs::SetString(watchVideoTimeTag, WatchTimeText(nextWatchDateTime));
}

bool QuorvelSdk::IsCoolingDownOver() {
    // The comparison is strict, so at the exact end time the wait is not over yet.
    return WallClock::Now() > nextWatchDateTime;
}

std::string QuorvelSdk::GetCoolingDownTime() {
    // With 754 seconds left, the parts are 12 minutes and 34 seconds, giving "12:34".
    const TimeSpan left = nextWatchDateTime - WallClock::Now();
    return TwoDigits(left.Minutes()) + ":" + TwoDigits(left.Seconds());
}
