#pragma once
// The one library object of the process: it stands between the game and the two ad networks.
// It sets the networks up once per process, shows a mobile-ads interstitial when the game asks
// for one (on Android only), and plays a rewarded video with a completion action, falling back
// from the video-ads network to the mobile-ads rewarded video and then to a toast. The object
// survives every scene load; a second one destroys itself at creation.
//
// Network results arrive in the service delivery of a later frame, on the main thread; the
// stored caller actions run inside those deliveries.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Resources.h"
#include "platform/services/DateTime.h"
#include "platform/services/HandlerList.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedAd.h"
#include "platform/services/VideoAds.h"

class QuorvelSdk : public platform::Behaviour {
  public:
    using Action = std::function<void()>;

    platform::Template moregameObj;  // the library UI template, made once at start

    static inline std::unique_ptr<platform::InterstitialAd> interstitialAd;  // Android only
    static inline std::unique_ptr<platform::RewardedAd> videoAd;

    // Account data, from the settings when the object is made.
    std::string adUnitId;        // ads.interstitialUnit
    std::string adBannerId;      // ads.bannerUnit
    std::string videoAdsGameId;  // ads.videoGameId

    static const std::string& mobileVideoId();  // ads.rewardedUnit, read at the first use

    static inline Action mobileVideoComplete;  // of the last mobile-ads video shown
    // The actions of the last video-ads show request; every ShowAd overwrites all four.
    static inline Action _handleFinished, _handleSkipped, _handleFailed, _onContinue;

    static inline platform::DateTime nextWatchDateTime;
    static inline const std::string watchVideoTimeTag = "watchVideoTime";
    static inline float collingDownTime = 3600;

    static inline platform::Ref<QuorvelSdk> _instance;
    static inline bool IsAdInitDone = false;
    platform::Ref<platform::SceneObject> curMoreGameObj;
    // Handlers can be added and removed; the library itself never raises it.
    static inline platform::HandlerList<> VideoComplete;

    QuorvelSdk();

    // The registered object; when it is gone, the first live one in the loaded scenes.
    static platform::Ref<QuorvelSdk> Instance();

    void Awake() override;
    void Start() override;

    // ---- What the game calls ----
    void ShowInterstitial();
    static void PlayVideo(Action _videoComplete);

    // ---- The video chain and the video-ads network ----
    static void ShowVideoAd(Action handleFinished);
    static bool IsReady();
    static bool IsReady(const std::string& zoneID);  // zoneID plays no part in the test
    static void ShowAd(const std::string& zoneID = "", Action handleFinished = {},
                       Action handleSkipped = {}, Action handleFailed = {}, Action onContinue = {});
    static bool isShowing();
    static bool isSupported();
    static bool isInitialized();
    void ShowInterstitialAndVideoAd();

    // ---- The rewarded-video cool-down (nothing calls it, so no video is held back) ----
    static void SetLastWatchTime();
    static bool IsCoolingDownOver();
    static std::string GetCoolingDownTime();  // "MM:SS" of the minutes and seconds left

    // ---- Set-up, run from Start ----
    void OnInit();
    void InitVideoAd();
    void InitAd();

    [[nodiscard]] const std::string& logInfo() const { return _log; }  // nothing writes it
    static void TestVideoSuc();
    static void ReleaseSdk();

    // A long toast through the Android host; nothing off Android.
    static void showToast(const std::string& msg);

  private:
    static void HandleShowResult(platform::VideoAdResult result);
    static void OnRewardedVideoComplete(const platform::AdReward& reward);
    static bool IsVideoReady();
    static void CreateVideoAd();
    static void LoadRewardedVideoAd();
    static void PlayRewardedVideoAd();
    void CreateInterstitialAd();
    void ShowMobileInterstitialAd();
    void LoadInterstitialAd();
    void OnAdClosed();
    void InitMoreGame();
    static void VideoSuc();

    std::string _log;
    bool duplicate = false;  // destroyed at creation: a live library object came first
};
