// Every mutable static of the library's classes, put back to its first-run value at
// Runtime::Reset() (tests; a second start of the game in one process). A new static joins here.
#include "platform/core/Runtime.h"
#include "promo/MoreGames.h"
#include "promo/QuitGameNormal.h"
#include "promo/QuorvelSdk.h"
#include "promo/UISdkInterstitial.h"

// A class with private statics makes this its friend.
struct PromoResets {
    static void Run();
};

void PromoResets::Run() {
    MoreGames::count = 0;
    MoreGames::_instance = {};
    QuitGameNormal::_instance = {};
    QuorvelSdk::interstitialAd.reset();
    QuorvelSdk::bannerAd.reset();
    QuorvelSdk::videoAd.reset();
    QuorvelSdk::bannerView.reset();
    QuorvelSdk::mobileVideoIdValue.clear();
    QuorvelSdk::mobileVideoIdRead = false;
    QuorvelSdk::rewardHandlerId = 0;
    QuorvelSdk::mobileVideoComplete = nullptr;
    QuorvelSdk::_handleFinished = nullptr;
    QuorvelSdk::_handleSkipped = nullptr;
    QuorvelSdk::_handleFailed = nullptr;
    QuorvelSdk::_onContinue = nullptr;
    QuorvelSdk::nextWatchDateTime = {};
    QuorvelSdk::collingDownTime = 3600;
    QuorvelSdk::_instance = {};
    QuorvelSdk::IsAdInitDone = false;
    QuorvelSdk::VideoComplete = {};
    UISdkInterstitial::_instance = {};
    UISdkInterstitial::_index = 0;
}

// Named so the build can keep this file in every program that links promo.
extern "C" const bool railgame_resets_promo =
    platform::Runtime::AddResetHook(PromoResets::Run, platform::Runtime::HookLife::Process);
