// AdManager's life and the start sequence: the session count, the first-run welcome gift, the
// wait for the menu scene (once per process) and the loading panel on every menu entry.
#include "liveops/AdManager.h"

#include "frontend/Levelselction.h"
#include "liveops/MenuAdPage.h"
#include "liveops/WelcomeGiftPage.h"
#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/Prefs.h"

using namespace platform;

namespace {

const char* const SessionCountKey = "SessionCount";
const char* const WelcomeGiftKey = "IsGotWelcomeGift";
constexpr int MenuSceneIndex = 1;
constexpr float MenuWaitSeconds = 8;

}  // namespace

void AdManager::Awake() {
    instance = this;
    LastAdShownTime = -static_cast<float>(AdDelay);
    // The save defaults (1000 coins among them) must exist before the first reward is credited;
    // the menu page writes them too, but only once the menu scene is up.
    Levelselction::Initializedata();
}

void AdManager::OnEnable() {
    sceneListener = Scenes::OnLoaded(
        [this](const SceneInfo& scene) { OnSceneLoaded(scene, scene.mode); }, Ref<Behaviour>(this));
}

void AdManager::OnDisable() {
    Scenes::RemoveListener(sceneListener);
    sceneListener = -1;
}

void AdManager::Start() {
    Loading->SetActive(true);
    LoadFirstScene();
    Prefs::SetInt(SessionCountKey, Prefs::GetInt(SessionCountKey, 0) + 1);
    Object().SetName("AdManager");
    SetInitialAdIndex();
}

void AdManager::DeclareMethods(MethodTable& t) {
    t.Add("LoadFirstScene", &AdManager::LoadFirstScene);
    t.Add("RequestAd", &AdManager::RequestAd);
    t.Add("RequestAdWithDelay", &AdManager::RequestAdWithDelay);
    t.Add("RequestRewardVideo", &AdManager::RequestRewardVideo);
    t.Add("ShowAd", &AdManager::ShowAd);
    t.Add("ShowRatePopUp", &AdManager::ShowRatePopUp);
    t.Add("ShowSharePopUp", &AdManager::ShowSharePopUp);
    t.Add("ShowToast", &AdManager::ShowToast);
    t.Add("ShowSocialBtns", &AdManager::ShowSocialBtns);
    t.Add("HideSocialBtns", &AdManager::HideSocialBtns);
    t.Add("ShowLCMoreGames", &AdManager::ShowLCMoreGames);
    t.Add("HideLCMoreGames", &AdManager::HideLCMoreGames);
    t.Add("GoToPush", &AdManager::GoToPush);
    t.Add("FacebookShare", &AdManager::FacebookShare);
    t.Add("ShareIT", &AdManager::ShareIT);
    t.Add("FBLike", &AdManager::FBLike);
    t.Add("InstagramFollow", &AdManager::InstagramFollow);
    t.Add("YoutubeSubscribe", &AdManager::YoutubeSubscribe);
    t.Add("TwitterFollow", &AdManager::TwitterFollow);
    t.Add("SubmitScore", &AdManager::SubmitScore);
    t.Add("ShowLeaderBoards", &AdManager::ShowLeaderBoards);
    t.Add("ShowAchievements", &AdManager::ShowAchievements);
    t.Add("UnlockAchievements", &AdManager::UnlockAchievements);
    t.Add("ShowMoreGames", &AdManager::ShowMoreGames);
}

void AdManager::LoadFirstScene() {
    Loading->SetActive(false);
    if (!Prefs::HasKey(WelcomeGiftKey)) {
        Log::Info("------Give welcome gift");
        // Stored before the page opens, so a run that ends on the page never offers it again.
        Prefs::SetString(WelcomeGiftKey, "true");
        WelcomeGiftPage::instance->Open();
    } else if (!IsMenuLoaded) {
        Log::Info("------OpenMenuScene");
        Loading->SetActive(true);
        StartRoutine(OpenMenuScene(menuAdImg ? 0.0f : MenuWaitSeconds, false), "OpenMenuScene");
    }
}

Routine AdManager::OpenMenuScene(float waitTime, bool IsFromXml) {
    co_await WaitSeconds(waitTime);
    // Another routine (the timed one or the document reader's) may have loaded it already.
    if (IsMenuLoaded) co_return;
    Log::Info("-------- CallToOpenMenuScene IsFromXml=" + Format::Bool(IsFromXml));
    Scenes::Load(MenuSceneIndex);
    IsMenuLoaded = true;
}

void AdManager::OnSceneLoaded(const SceneInfo& scene, LoadMode mode) {
    (void)mode;  // always a single load
    Log::Info("------ OnSceneLoaded scene=" + scene.name + " mode=Single");
    if (scene.index != MenuSceneIndex) return;
    Loading->SetActive(false);
    if (AdInPages[0] == 1 && menuAdImg && !IsMenuAdOpened) {
        MenuAdPage::instance->Open();
        IsMenuAdOpened = true;
    }
}
