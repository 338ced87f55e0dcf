// The library object's life, its set-up, the interstitial, the banner and the toast.
#include "promo/QuorvelSdk.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/App.h"
#include "platform/services/HostBridge.h"
#include "platform/services/HostError.h"
#include "platform/services/HostUiThread.h"
#include "platform/services/Settings.h"
#include "promo/OnePerProcess.h"

using namespace platform;

namespace {

// Passed to makeText as its duration argument.
constexpr int LongToast = 1;

// What one toast request carries to the host's UI thread.
struct ToastTask {
    // An owned copy, because the host may run the task after showToast has returned and the
    // caller's string is gone.
    std::string msg;
    // Shared ownership keeps the activity handle alive until the posted task has used it.
    std::shared_ptr<HostObject> activity;

    // Meant for the host's UI thread, where showToast posts it. makeText only builds the toast;
    // nothing appears until show is called on the result.
    void Run() const {
        HostClass toast = HostBridge::FindClass("android.widget.Toast");
        HostObject made =
            toast.CallStatic("makeText", {*activity, msg, LongToast}).TakeObject("makeText");
        made.Call("show");
    }
};

}  // namespace

// dev_name is appended to pre_url as it stands, so the setting must already be in query form, with
// a plus sign for each space.
QuorvelSdk::QuorvelSdk()
    : adUnitId(Settings::GetString("ads.interstitialUnit")),
      adBannerId(Settings::GetString("ads.bannerUnit")),
      videoAdsGameId(Settings::GetString("ads.videoGameId")),
      pre_url("https://" + App::StoreWebHost() + "/store/apps/developer?id="),
      dev_name(Settings::GetString("developer.name", "Halvend+Game+Studio")) {}

void QuorvelSdk::DeclareMethods(MethodTable& t) {
    Behaviour::DeclareMethods(t);
    t.Add("ShowInterstitial", &QuorvelSdk::ShowInterstitial);
    t.Add("RateApp", &QuorvelSdk::RateApp);
    t.Add("OpenMoreGame", &QuorvelSdk::OpenMoreGame);
    t.Add("OnExit", &QuorvelSdk::OnExit);
    t.Add("OnQuitGame", &QuorvelSdk::OnQuitGame);
    t.Add("CloseQuitGame", &QuorvelSdk::CloseQuitGame);
    t.Add("CloseMoreGame", &QuorvelSdk::CloseMoreGame);
}

// A stored reference that is still live is returned without a search. When the search finds
// nothing, _instance stays empty and the next call searches again, so callers must test the
// result.
Ref<QuorvelSdk> QuorvelSdk::Instance() {
    if (!_instance) _instance = SceneObject::FindFirstOfType<QuorvelSdk>();
    return _instance;
}

void QuorvelSdk::Awake() {
    // Runs before the claim, so a duplicate carries this name too until it is removed.
    Object().SetName("QuorvelSdk");
    duplicate = !ClaimOnePerProcess(_instance, this);
}

void QuorvelSdk::Start() {
    // Without this return, a duplicate would make a second copy of the UI template through OnInit.
    if (duplicate) return;  // its removal is only due at the end of the frame
    OnInit();
}

void QuorvelSdk::OnInit() {
    // The flag is static like the ad clients it guards: a library object made after the first was
    // destroyed keeps using the existing clients. The UI template belongs to the object, so
    // InitMoreGame stays outside the test.
    if (!IsAdInitDone) {
        IsAdInitDone = true;
        InitVideoAd();
        InitAd();
    }
    InitMoreGame();
}

void QuorvelSdk::InitAd() {
    // Off Android interstitialAd stays null, which the functions using it test for.
    if (App::IsAndroid()) CreateInterstitialAd();
}

void QuorvelSdk::InitMoreGame() {
    // With no template set, curMoreGameObj stays empty and the rest of the library still works.
    if (moregameObj) curMoreGameObj = Instantiate(moregameObj);
}

// ---- Interstitial ----

void QuorvelSdk::CreateInterstitialAd() {
    // Must come before any request can succeed: ShowMobileInterstitialAd returns at once while the
    // client is null.
    interstitialAd = std::make_unique<InterstitialAd>(adUnitId);
    // The client is process-wide: its close loads the next advert whether or not a library
    // object is registered at that moment.
    interstitialAd->AddClosedHandler(OnAdClosed);
}

void QuorvelSdk::ShowInterstitial() {
    if (App::IsAndroid()) ShowMobileInterstitialAd();
}

void QuorvelSdk::ShowMobileInterstitialAd() {
    if (!interstitialAd) return;  // asked for before set-up
    // A request that finds no advert loaded only starts a load and shows nothing, so the game has
    // to ask again later. After a shown advert closes, OnAdClosed loads the next one, so a later
    // request can find it ready.
    if (interstitialAd->IsLoaded()) {
        interstitialAd->Show();
    } else {
        LoadInterstitialAd();
    }
}

void QuorvelSdk::LoadInterstitialAd() {
    if (interstitialAd) interstitialAd->Load();
}

// Static, so the handler needs no library object and stays valid after one is destroyed.
void QuorvelSdk::OnAdClosed() {
    LoadInterstitialAd();
}

// ---- Banner ----

void QuorvelSdk::CreateBannerAd() {
    bannerView = std::make_unique<BannerView>(adBannerId, BannerPosition::Bottom);
    bannerView->Load();
}

void QuorvelSdk::LoadBannerAd() {
    if (bannerAd) bannerAd->Load();
}

void QuorvelSdk::ShowBannerAd() {
    if (bannerView) bannerView->Show();
}

void QuorvelSdk::HideBannerAd() {
    if (bannerView) bannerView->Hide();
}

void QuorvelSdk::CloseBanner() {
    if (bannerView) bannerView->Hide();
}

// ---- Toast ----

void QuorvelSdk::showToast(const std::string& msg) {
    // The task is shared because the runnable below keeps its own reference to it after this
    // function returns.
    auto task = std::make_shared<ToastTask>();
    task->msg = msg;
    if (!App::IsAndroid()) return;
    // A host failure while posting ends in a log line, so it does not reach ShowVideoAd, which
    // calls this as its last step.
    try {
        HostClass player = HostBridge::FindClass(Settings::GetString("host.playerClass"));
        task->activity = std::make_shared<HostObject>(player.GetStaticObject("currentActivity"));
        // Capturing task by value holds the text and the activity until the host drops the
        // runnable.
        task->activity->Call("runOnUiThread", {HostArg::Runnable([task] { task->Run(); })});
    } catch (const HostError& e) {
        Log::Error(std::string("QuorvelSdk: the toast could not be posted to the host: ") +
                   e.what());
    }
}

// ---- Log-only operations ----

void QuorvelSdk::TestVideoSuc() {
    Log::Info("watch video suc!!");
}

void QuorvelSdk::ReleaseSdk() {
    Log::Info("QuorvelSdk released");
}

void QuorvelSdk::VideoSuc() {
    Log::Info("Video Suc!!!");
}
