#include "liveops/SharePage.h"

#include "liveops/AdManager.h"
#include "liveops/PopUpEntrance.h"
#include "platform/present/Tween.h"
#include "platform/services/Prefs.h"

using namespace platform;

namespace {

constexpr float RewardWaitSeconds = 2;

}  // namespace

void SharePage::Awake() {
    instance = this;
    Object().SetActive(false);
}

void SharePage::DeclareMethods(MethodTable& t) {
    t.Add("Open", &SharePage::Open);
    t.Add("ShareClick", &SharePage::ShareClick);
    t.Add("Close", &SharePage::Close);
}

void SharePage::Open() {
    Object().SetActive(true);
    if (!AdManager::instance->ShareDesc.empty()) Desc->SetText(AdManager::instance->ShareDesc);
    PopUpEntrance::PanelIn(PopUp);
    // A reopening while the button is still growing would otherwise grow it back only to the
    // partial scale it has now, or to nothing, and the pop-up could not be closed.
    Tween::Stop(CloseBtn);
    CloseBtn->GetTransform().SetLocalScale({1, 1, 1});
    PopUpEntrance::ButtonInLate(CloseBtn);
}

void SharePage::ShareClick() {
    Prefs::SetString("IsFBShared", "true");
    AdManager& manager = *AdManager::instance;
    manager.FacebookShare(0);
    if (manager.ShareCoins > 0)
        manager.StartRoutine(manager.AddCoinsWithDelay(RewardWaitSeconds, manager.ShareCoins,
                                                       AdManager::RewardDescType::Sharing),
                             "AddCoinsWithDelay");
    Close();
}

void SharePage::Close() {
    Object().SetActive(false);
}
