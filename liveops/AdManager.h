#pragma once
// The live-operations manager, on the kept-alive root of the first scene. It runs the start
// sequence (session count, first-run welcome gift, the wait for the menu scene), keeps the ad
// books of every page report (a network rotation, interstitial spacing by game time, per-page
// switches and delays), pays delayed rewards, and forwards the social and game-services
// operations. It never calls an ad network: the library object shows every advert.
//
// Sections: types · start sequence (AdManager.cpp) · page reports and rotation (AdManagerAds.cpp)
// · social and game services (AdManagerSocial.cpp). Everything runs on the main thread.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"
#include "platform/core/Scenes.h"
#include "platform/present/Sprite.h"

class AdManager : public platform::Behaviour {
  public:
    // ---- Shared types ----
    enum class PageType {
        Menu = 0,
        LvlSelection = 1,
        Upgrade = 2,
        InGame = 3,
        LC = 4,
        LF = 5,
        PreLF = 6
    };
    enum class RewardType {
        WelcomeGift = 0,
        Coins = 1,
        DoubleCoins = 2,
        Resume = 3,
        WatchVideoAgain = 4
    };
    enum class RewardDescType {
        WelcomeGift = 0,
        WatchVideo = 1,
        Sharing = 2,
        Rating = 3,
        Notification = 4,
        Other = 5
    };
    enum class GameCategory {
        Driving = 0,
        Simulation = 1,
        Action = 2,
        Racing = 3,
        Casual = 4,
        Tapping = 5,
        Match3 = 6,
        Other = 7
    };

    // The result of a rewarded video: Invoke(rewarded). Empty until bound.
    class RewardVideoCallback {
      public:
        RewardVideoCallback() = default;
        explicit RewardVideoCallback(std::function<void(bool)> f) : fn(std::move(f)) {}
        void Invoke(bool rewarded) const {
            if (fn) fn(rewarded);
        }
        explicit operator bool() const { return static_cast<bool>(fn); }

      private:
        std::function<void(bool)> fn;
    };

    // ---- Fields, in declaration order (public ones are set by the scene or the documents) ----
    platform::Ref<platform::SceneObject> Loading;  // the loading panel
    GameCategory Game_Category = GameCategory::Driving;
    float menuAdDelay = 1;     // seconds before the menu advert shows
    std::string AllCommonUrl;  // the common configuration document
    std::vector<int> RatingPopInLevels;
    std::vector<int> SharingPopInLevels;
    std::string ShareUrl;

  private:
    bool IsMenuAdOpened = false;
    float PopUpDelayTime = 1;  // seconds from a level-complete report to its prompt
    int AdIndexAtRAdsList = -1;
    int AdIndexAtVideoRAdsList = -1;

  public:
    int WelcomeGiftReward = 0;
    int RewardToWatchAnotherVideo = 0;
    std::string RateDesc;
    std::string ShareDesc;
    // Screen switches: entry k is on when it holds k + 1 (menu advert, level selection, upgrade,
    // level complete, pre-level-fail, level fail).
    std::array<int, 6> AdInPages{1, 0, 0, 4, 0, 6};
    // Network codes: 0 empty slot, 1 third network, 2 mobile ads, 3 video ads.
    std::vector<int> RotationAdsList{1, 2, 3};
    std::vector<int> RotationVideoAdsList{1, 2, 3};
    int AdDelay = 90;  // minimum game seconds between interstitial turns
    float LcAdDelay = 0;
    float LfAdDelay = 0;
    float PreLfAdDelay = 0;
    float LsAdDelay = 0;       // level selection and the upgrade page
    float UpgradeAdDelay = 0;  // kept with LsAdDelay's value; nothing reads it
    int RateCoins = 0;
    int ShareCoins = 0;
    int VideoRewardCoins = 0;
    RewardType VideoRewardType = RewardType::WelcomeGift;
    float LastAdShownTime = 0;  // game time of the last interstitial turn; -AdDelay at creation
    platform::Sprite menuAdImg;
    std::string MenuAdImgLink;
    std::string MenuAdLinkTo;
    std::string MgLink;
    std::string ExitLink;
    bool IsMenuLoaded = false;  // the menu scene was loaded in this process
    std::string MenuAdUrl;      // the menu-advert document
    std::vector<platform::Sprite> MgImgList;
    std::vector<std::string> MgImgLinkList;
    std::vector<std::string> MgLinkToList;
    static inline platform::Ref<AdManager> instance;
    RewardVideoCallback RewardSuccessEvent;  // the pending video callback

  private:
    int RotationAdCheckCount = 0;
    int RotationVideoAdCheckCount = 0;

  public:
    // ---- Engine callbacks ----
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void DeclareMethods(platform::MethodTable& t) override;

    // ---- Start sequence ----
    // First run: stores "IsGotWelcomeGift" and opens the gift page; later: the wait for the menu.
    void LoadFirstScene();
    // Waits `waitTime` game seconds (0: the next frame), then loads scene 1 unless it is loaded.
    // Start it on this object: StartRoutine(OpenMenuScene(0, true), "OpenMenuScene").
    platform::Routine OpenMenuScene(float waitTime, bool IsFromXml);
    void OnSceneLoaded(const platform::SceneInfo& scene, platform::LoadMode mode);

    // ---- Page reports and the rotation ----
    void RunActions(PageType CurrentPage, int LvlNo, int score);
    void SetInitialAdIndex();
    void setNextInterstitialAdIndex();
    void setNextVideoAdIndex();
    void RequestAd();
    void RequestRewardVideo();  // marks where a video request would go; no effect
    void RequestAdWithDelay();  // named-method timer; no effect
    void ShowAd();              // one interstitial turn (also by timer)
    void ShowRewardVideo(int coins, RewardType type);
    void ShowRewardVideoWithCallback(RewardVideoCallback SuccessCallback);
    void VideoWatchedSuccessfully(bool isRewarded);  // nothing in the game delivers a result
    bool CheckAndDisplayPopUp(int LvlNo);
    void ShowRatePopUp();   // named-method timer; no effect
    void ShowSharePopUp();  // named-method timer; no effect
    [[nodiscard]] bool isWifi_OR_Data_Availble() const;

    // ---- Forwarders ----
    void ShowToast(const std::string& msg);
    void ShowSocialBtns();
    void HideSocialBtns();
    void ShowLCMoreGames();
    void HideLCMoreGames();
    void GoToPush();  // loads "PushController"; nothing calls it

    // ---- Rewards ----
    // Waits `waitTime` game seconds, then pays through the reward payer with its pop-up.
    // Start it on this object, so it survives the page and the scene that asked.
    platform::Routine AddCoinsWithDelay(float waitTime, int coins, RewardDescType TypeofDesc);

    // ---- Social networks (the share link goes to the Android host) ----
    void FacebookShare(int rewardCoins);  // a failing host call is raised to the caller
    void ShareIT();
    void FBLike(int rewardCoins);
    void InstagramFollow(int rewardCoins);
    void YoutubeSubscribe(int rewardCoins);  // no effect
    void TwitterFollow(int rewardCoins);     // no effect

    // ---- Game services (forwarded to PlayServicesController) ----
    void SubmitScore(int score);
    void ShowLeaderBoards();
    void ShowAchievements();
    void UnlockAchievements(int LvlNo);
    void ShowMoreGames();  // to WebViewController

  private:
    // One step of a rotation over `list` from `index`; at most three slots, never past the end.
    static void StepRotation(const std::vector<int>& list, int& index, int& checkCount);
    void TakeVideoTurn();
    void StartDelayedCoins(int rewardCoins);
    int sceneListener = -1;
};

// The page type's name, or its number when it is not one of the seven.
std::string PageTypeName(AdManager::PageType page);
