/*
 * Shows the gift panel, credits the gift on a claim and then lets the game go on. Claiming ends in
 * Close, so both ways out of the page reach LoadFirstScene.
 */
#include "liveops/WelcomeGiftPage.h"

#include "liveops/AdManager.h"
#include "liveops/CallbacksController.h"
#include "liveops/PopUpEntrance.h"
#include "platform/present/Button.h"

using namespace platform;

void WelcomeGiftPage::Awake() {
    // Set before hiding, so the inactive page can still be reached through `instance`.
    instance = this;
    Object().SetActive(false);
}

void WelcomeGiftPage::DeclareMethods(MethodTable& t) {
    t.Add("Open", &WelcomeGiftPage::Open);
    t.Add("claimBtnClick", &WelcomeGiftPage::claimBtnClick);
    t.Add("Close", &WelcomeGiftPage::Close);
}

void WelcomeGiftPage::Open() {
    Object().SetActive(true);
    PopUpEntrance::PanelIn(PopUp);
}

void WelcomeGiftPage::claimBtnClick() {
    // The credit comes first: if it throws, the button stays enabled and the page stays open.
    CallbacksController::instance->AddCoins(AdManager::instance->WelcomeGiftReward,
                                            AdManager::RewardDescType::WelcomeGift,
                                            AdManager::RewardType::WelcomeGift);
    ClaimBtn->GetComponent<Button>()->SetInteractable(false);
    Close();
}

void WelcomeGiftPage::Close() {
    Object().SetActive(false);
    AdManager::instance->LoadFirstScene();
}
