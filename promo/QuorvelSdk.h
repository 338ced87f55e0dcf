#pragma once
// The one library object of the process: it stands between the game and the two ad networks.
// It sets the networks up once per process, shows a mobile-ads interstitial when the game asks
// for one (on Android only), and plays a rewarded video with a completion action, falling back
// from the video-ads network to the mobile-ads rewarded video and then to a toast. At start it
// makes the library UI template (more-games list, carousel, quit panel). It opens the store
// pages of this game and of the studio, and the quit dialog. The object survives every scene
// load; a second one destroys itself at creation.
//
// Network results arrive in the service delivery of a later frame, on the main thread; the
// stored caller actions run inside those deliveries.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Resources.h"
#include "platform/services/BannerView.h"
#include "platform/services/DateTime.h"
#include "platform/services/HandlerList.h"
#include "platform/services/HostObject.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/RewardedAd.h"
#include "platform/services/VideoAds.h"

class QuorvelSdk : public platform::Behaviour {
  public:
    using Action = std::function<void()>;

    platform::Template moregameObj;  // the library UI template, made once at start

    static inline std::unique_ptr<platform::InterstitialAd> interstitialAd;  // Android only
    static inline std::unique_ptr<platform::BannerView> bannerAd;            // never assigned
    static inline std::unique_ptr<platform::RewardedAd> videoAd;
    static inline std::unique_ptr<platform::BannerView> bannerView;  // only CreateBannerAd

    // Account data, from the settings when the object is made.
    std::string adUnitId;        // ads.interstitialUnit
    std::string adBannerId;      // ads.bannerUnit
    std::string videoAdsGameId;  // ads.videoGameId

    static const std::string& mobileVideoId();     // ads.rewardedUnit, read at the first use
    static inline std::string mobileVideoIdValue;  // what mobileVideoId() read
    static inline bool mobileVideoIdRead = false;
    static inline int rewardHandlerId = 0;  // the library's handler on videoAd's reward event

    // The action of the mobile-ads video on screen: stored only when its show started, and
    // cleared when it runs, so one watched video pays one request once.
    static inline Action mobileVideoComplete;
    // The actions of the last video-ads show request; every ShowAd overwrites all four. Each
    // show's result runs the actions of the request that started it.
    static inline Action _handleFinished, _handleSkipped, _handleFailed, _onContinue;

    static inline platform::DateTime nextWatchDateTime;
    static inline const std::string watchVideoTimeTag = "watchVideoTime";
    static inline float collingDownTime = 3600;

    // A host activity for OnExit and ToastTextTest; nothing sets it, so both do nothing.
    std::shared_ptr<platform::HostObject> currentActivity;

    static inline platform::Ref<QuorvelSdk> _instance;
    static inline bool IsAdInitDone = false;
    platform::Ref<platform::SceneObject> curMoreGameObj;
    // Handlers can be added and removed; the library itself never raises it.
    static inline platform::HandlerList<> VideoComplete;

    // The store's developer page: "https://" store.webHost "/store/apps/developer?id=", then
    // the developer name in query form (developer.name).
    const std::string pre_url;
    std::string dev_name;

    QuorvelSdk();

    // The registered object; when it is gone, the first live one in the loaded scenes.
    static platform::Ref<QuorvelSdk> Instance();

    void Awake() override;
    void Start() override;
    void DeclareMethods(platform::MethodTable& t) override;

    // ---- What the game calls ----
    void ShowInterstitial();
    // The action runs at most once, after a network reports the video that this call started
    // watched; never when it was skipped, failed or closed, or no video was there (a toast).
    // It may run after a scene load: an action that uses a scene object must hold a checked
    // reference to it (Ref) and test it, or use the form with an owner.
    static void PlayVideo(Action _videoComplete);
    // The same; the action is dropped when `owner` is gone by the time the video pays.
    static void PlayVideo(const platform::Ref<platform::Behaviour>& owner, Action _videoComplete);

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

    // ---- Banner (no banner is ever created, so these have no effect) ----
    void LoadBannerAd();
    void ShowBannerAd();
    void HideBannerAd();
    void CloseBanner();

    // ---- Set-up, run from Start ----
    void OnInit();
    void InitVideoAd();
    void InitAd();

    [[nodiscard]] const std::string& logInfo() const { return _log; }  // nothing writes it
    static void TestVideoSuc();
    static void ReleaseSdk();

    // ---- Host and store links ----
    // A long toast through the Android host; nothing off Android.
    static void showToast(const std::string& msg);
    void RateApp();       // this game's store page (Android only)
    void OpenMoreGame();  // the studio's developer page, on every platform
    void OnExit();        // the activity's "OnQuit"; nothing while currentActivity is unset
    void ToastTextTest(const std::string& _text);  // the activity's "ToastText"; likewise

    // ---- Quit dialog ----
    void OnQuitGame();  // opens the registered QuitGameNormal's dialog; nothing when none
    void CloseQuitGame();
    void CloseMoreGame();

  private:
    struct ShowActions {
        Action finished, skipped, failed, onContinue;
    };
    static void HandleShowResult(platform::VideoAdResult result, const ShowActions& actions);
    static void OnRewardedVideoComplete(const platform::AdReward& reward);
    static bool IsVideoReady();
    static void CreateVideoAd();
    static void LoadRewardedVideoAd();
    static void PlayRewardedVideoAd();
    void CreateInterstitialAd();
    void ShowMobileInterstitialAd();
    static void LoadInterstitialAd();
    static void OnAdClosed();
    void CreateBannerAd();
    void InitMoreGame();
    static void VideoSuc();
    [[nodiscard]] static std::string adTag() { return "default"; }

    std::string _log;
    bool duplicate = false;  // destroyed at creation: a live library object came first
};
