/*
 * Shows one social button at a time and moves a stored rotation position past it. Opening the
 * panel and clicking a button both end in GetBtnDisplay, which takes the position and the used
 * marks from the preferences, so the rotation depends on stored state more than on the fields. A
 * click runs the network's operation first and picks the next button afterwards.
 */
#include "liveops/SocialBtnsController.h"

#include <array>
#include <string>

#include "liveops/AdManager.h"
#include "platform/services/Prefs.h"

using namespace platform;

namespace {

constexpr const char* PositionKey = "ScocialBtnType";
// Indexed by rotation position, so the order must match the buttons array in GetBtnDisplay.
constexpr std::array<const char*, 4> UsedKeys{"FacebookUsed", "YoutubeUsed", "TwitterUsed",
                                              "InstagramUsed"};

bool Used(int position) {
    // An absent key means unused, and a stored value other than "false" means used. The position
    // indexes the array unchecked, so it must be 0 to 3.
    return Prefs::GetString(UsedKeys[position], "false") != "false";
}

}  // namespace

void SocialBtnsController::DeclareMethods(MethodTable& t) {
    t.Add("Open", &SocialBtnsController::Open);
    t.Add("Close", &SocialBtnsController::Close);
    t.Add("FacebookBtnClick", &SocialBtnsController::FacebookBtnClick);
    t.Add("YoutubeBtnClick", &SocialBtnsController::YoutubeBtnClick);
    t.Add("TwitterBtnClick", &SocialBtnsController::TwitterBtnClick);
    t.Add("InstagramBtnClick", &SocialBtnsController::InstagramBtnClick);
}

void SocialBtnsController::Open() {
    Object().SetActive(true);
    FBCoinsTxt->SetText(std::to_string(FBRewardCoins));
    YoutubeCoinsTxt->SetText(std::to_string(YoutubeRewardCoins));
    TwitterCoinsTxt->SetText(std::to_string(TwitterRewardCoins));
    InstagramCoinsTxt->SetText(std::to_string(InstagramRewardCoins));
    BtnType = Prefs::GetInt(PositionKey, 0);
    hideAllBtns();
    GetBtnDisplay();
}

void SocialBtnsController::Close() {
    Object().SetActive(false);
}

void SocialBtnsController::hideAllBtns() {
    FacebookBtn->SetActive(false);
    YoutubeBtn->SetActive(false);
    TwitterBtn->SetActive(false);
    InstagramBtn->SetActive(false);
}

// With position 0 stored and only Facebook used, the first pass stores 1, and the second shows
// YouTube and stores 2. The longest search starts at 4 with only Instagram unused: it tries 4, 0,
// 1, 2 and 3.
void SocialBtnsController::GetBtnDisplay() {
    const std::array<Ref<SceneObject>, 4> buttons{FacebookBtn, YoutubeBtn, TwitterBtn,
                                                  InstagramBtn};
    // At least one network is unused past this check, so the loop ends within five passes.
    for (;;) {
        hideAllBtns();
        IsFoundPossibility = false;
        if (Used(0) && Used(1) && Used(2) && Used(3)) return;
        BtnType = Prefs::GetInt(PositionKey, 0);
        if (BtnType >= 0 && BtnType <= 3 && !Used(BtnType)) {
            buttons[BtnType]->SetActive(true);
            IsFoundPossibility = true;
            // Showing Instagram stores 4, which the next search turns back into 0.
            Prefs::SetInt(PositionKey, BtnType + 1);
            return;
        }
        // A stored position outside 0 to 3, below as above, restarts the rotation at 0.
        BtnType = (BtnType >= 0 && BtnType < 3) ? BtnType + 1 : 0;
        // The next pass reads the position from the preferences again, so without this write the
        // loop would try the same one forever.
        Prefs::SetInt(PositionKey, BtnType);
    }
}

void SocialBtnsController::FacebookBtnClick() {
    AdManager::instance->FBLike(FBRewardCoins);
    GetBtnDisplay();
}

void SocialBtnsController::YoutubeBtnClick() {
    AdManager::instance->YoutubeSubscribe(YoutubeRewardCoins);
    GetBtnDisplay();
}

void SocialBtnsController::TwitterBtnClick() {
    AdManager::instance->TwitterFollow(TwitterRewardCoins);
    GetBtnDisplay();
}

void SocialBtnsController::InstagramBtnClick() {
    AdManager::instance->InstagramFollow(InstagramRewardCoins);
    GetBtnDisplay();
}
