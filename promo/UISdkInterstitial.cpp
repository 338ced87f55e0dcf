/*
 * Runs a three-slide strip from one clock: Update moves the strip, sets the dots and the shared
 * _index, and then fills the icon, title and count for that index from MoreGames. Enabling
 * restarts the clock, draws new counts and starts Init, which loads the slide pictures and puts
 * the strip at its first position a moment later. The banner link goes by _index at the moment of
 * the tap.
 */
#include "promo/UISdkInterstitial.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/present/Image.h"
#include "platform/present/RawImage.h"
#include "platform/present/Text.h"
#include "platform/services/App.h"
#include "promo/MoreGames.h"
#include "promo/QuorvelSdk.h"

using namespace platform;

namespace {

constexpr float SlideOffset = 892;  // strip offset of slide 0; slide 2 rests at its negative
constexpr Color Current{0.5f, 0.5f, 0.5f, 1};

void Mark(const Ref<Image>& dot, bool current) {
    if (dot) dot->SetColor(current ? Current : Color::White());
}

}  // namespace

std::string UISdkInterstitial::ReviewCountText(int r) {
    return "(" + std::to_string(r / 1000) + "," + std::to_string(r % 1000) + ")";
}

std::string UISdkInterstitial::GetPinglunNum() {
    return ReviewCountText(Random::Range(1000, 5000));
}

void UISdkInterstitial::DeclareMethods(MethodTable& t) {
    Behaviour::DeclareMethods(t);
    t.Add("OpenBigURL", &UISdkInterstitial::OpenBigURL);
    t.Add("QuitGame_BtnNo", &UISdkInterstitial::QuitGame_BtnNo);
    t.Add("QuitGame_BtnYes", &UISdkInterstitial::QuitGame_BtnYes);
    t.Add("QuitGame_BtnMoreGame", &UISdkInterstitial::QuitGame_BtnMoreGame);
    t.Add("OnDownloadClick", &UISdkInterstitial::OnDownloadClick);
    t.Add("UpdateCurBanner", &UISdkInterstitial::UpdateCurBanner);
    t.Add("CheckDot", &UISdkInterstitial::CheckDot);
}

void UISdkInterstitial::Start() {
    _instance = this;
    CallRepeating("UpdateCurBanner", 2, 2);
    CallRepeating("CheckDot", 0, 0.5f);
}

void UISdkInterstitial::OnEnable() {
    time = 0;
    // Drawn once per showing, so a slide keeps the same count each time the cycle comes back to
    // it.
    for (std::string& text : pinglunNum) text = GetPinglunNum();
    StartRoutine(Init(), "Init");
}

// Until it has waited, the strip keeps the offset it had.
Routine UISdkInterstitial::Init() {
    co_await WaitSeconds(0.1f);
    Ref<MoreGames> games = MoreGames::Instance();
    for (std::size_t i = 0; i < pop_image.size(); ++i) {
        // With no MoreGames instance the slides keep the pictures they had; the strip is still put
        // at its start below.
        if (pop_image[i] && games)
            pop_image[i]->SetTexture(games->GetBannerTexture(static_cast<int>(i)));
    }
    distance = SlideOffset;
    _index = 0;
    if (content) content->SetLocalPosition({SlideOffset, 0, 0});
    Dots(true, false, false);
}

void UISdkInterstitial::Update() {
    UpdateScroll();
}

void UISdkInterstitial::UpdateScroll() {
    time += Time::Delta();
    // The clock runs on game time but the step on real time, so a changed time scale alters how
    // long a slide rests, not how fast it moves. At 60 frames a second a step is 50 units.
    const float step = bounceFri * Time::RealDelta();
    if (time > 3 && distance > 0) {
        // The clamp lands on exactly 0, which also ends this branch: in steps of 50, 892 reaches
        // 42 after 17 frames, and the next gives 0 rather than -8.
        distance = std::max(distance - step, 0.0f);
        Dots(false, true, false);
        _index = 1;
    }
    if (time > 6 && time < 9) {
        // Runs on every frame until 9 s; the lower bound holds the strip at -892 once it is there.
        distance = std::max(distance - step, -SlideOffset);
        Dots(false, false, true);
        _index = 2;
    }
    if (time > 9) {
        distance = SlideOffset;
        Dots(true, false, false);
        time = 0;
        _index = 0;
    }
    contentVec = {distance, 0, 0};
    if (content) content->SetLocalPosition(contentVec);
    // Comes after the branches above, so the icon and texts change in the same frame as the dots.
    UpdateCurGamePage();
}

void UISdkInterstitial::Dots(bool first, bool second, bool third) {
    Mark(dot1, first);
    Mark(dot2, second);
    Mark(dot3, third);
}

void UISdkInterstitial::UpdateCurGamePage() {
    Ref<MoreGames> games = MoreGames::Instance();
    if (!games) return;
    if (pop_icon) pop_icon->SetTexture(games->GetBannerIconTexture(_index));
    if (pop_name) pop_name->SetText(games->GetBannerTitle(_index));
    // The array has three entries and this access is unchecked, so whatever writes _index must
    // keep it within 0 to 2.
    if (pop_pinglun) pop_pinglun->SetText(pinglunNum[static_cast<std::size_t>(_index)]);
}

void UISdkInterstitial::OnDisable() {
    // The index is static and outlives this showing, so it is put back to the first slide here.
    _index = 0;
    time = 0;
}

void UISdkInterstitial::OpenBigURL() {
    if (auto games = MoreGames::Instance()) games->ClickSpecialUrl(_index);
}

void UISdkInterstitial::OpenCurBannerUrl(const Ref<SceneObject>& _obj) {
    (void)_obj;
    OpenBigURL();
}

void UISdkInterstitial::QuitGame_BtnNo() {
    Object().SetActive(false);
}

void UISdkInterstitial::OnBtnCloseClick(const Ref<SceneObject>& _obj) {
    (void)_obj;
    Object().SetActive(false);
}

void UISdkInterstitial::QuitGame_BtnYes() {
    App::Quit();
}

void UISdkInterstitial::QuitGame_BtnMoreGame() {
    if (auto sdk = QuorvelSdk::Instance()) sdk->OpenMoreGame();
}
