/*
 * Runs the train page on two indices: browsing moves the static Currenttrainnum, which the camera
 * follows, while CheckTrain sets CurrentTrainIndex, which buying and sharing use. Opening and
 * browsing pass the first through CheckTrain, which brings the two together. Ownership and coins
 * live in Prefs and are read again at each check, so an unlock stores first and then redraws the
 * buttons. Leaving for the menu or level selection starts a slide and a Disableit timer that parks
 * the page.
 */
#include "frontend/Upgradepage.h"

#include "frontend/Addcoins.h"
#include "frontend/Levelselction.h"
#include "frontend/Menupage.h"
#include "level/UIcontrols.h"
#include "liveops/AdManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/present/Tween.h"
#include "platform/services/Prefs.h"

using namespace platform;

namespace {

constexpr float Slide = 1500;  // local units to the right of the resting place
constexpr float SlideSeconds = 0.15f;
constexpr float GlideRate = 5;  // fraction of the remaining way per second

TweenArgs SlideOut() {
    return {{"x", Slide}, {"time", SlideSeconds}, {"easetype", "linear"}, {"islocal", true}};
}

}  // namespace

void Upgradepage::Awake() {
    Obj = this;
    // The page starts switched off, yet Obj is already set, so other code can reach it before its
    // first opening.
    Object().SetActive(false);
}

void Upgradepage::DeclareMethods(MethodTable& t) {
    t.Add("ShowUpgradepage", &Upgradepage::ShowUpgradepage);
    t.Add("ShowMenu", &Upgradepage::ShowMenu);
    t.Add("GotoIngame", &Upgradepage::GotoIngame);
    t.Add("Nextbuttonclicked", &Upgradepage::Nextbuttonclicked);
    t.Add("Previousbuttonclicked", &Upgradepage::Previousbuttonclicked);
    t.Add("ShowTrainsNow", &Upgradepage::ShowTrainsNow);
    t.Add("CheckTrain", &Upgradepage::CheckTrain);
    t.Add("Checkalltrains", &Upgradepage::Checkalltrains);
    t.Add("Showupgradetrains", &Upgradepage::Showupgradetrains);
    t.Add("PurchaseTrain", &Upgradepage::PurchaseTrain);
    t.Add("PurchaseSucceded", &Upgradepage::PurchaseSucceded);
    t.Add("ShareFunc", &Upgradepage::ShareFunc);
    t.Add("AddCash", &Upgradepage::AddCash);
    t.Add("ShowCashNow", &Upgradepage::ShowCashNow);
    t.Add("Unlockforshare", &Upgradepage::Unlockforshare);
    t.Add("Disableit", &Upgradepage::Disableit);
}

// Opens on the train shown at the last visit, so the buttons, the price, the camera and the
// select action all name the same train.
void Upgradepage::ShowUpgradepage() {
    Object().SetActive(true);
    Tween::MoveFrom(
        Ref<SceneObject>(&Object()),
        {{"x", Slide}, {"time", SlideSeconds}, {"easetype", "linear"}, {"islocal", true}});
    if (_Upgradecam) _Upgradecam->SetEnabled(true);
    CancelCalls("Showupgradetrains");
    CallLater("Showupgradetrains", 0.25f);
    ShowTrainsNow(Currenttrainnum);
    ShowCashNow();
    ++Upgradepagecount;
    if (Handanim) Handanim->SetActive(false);
    if (Menucam) Menucam->SetActive(false);
    if (Upgradeset) Upgradeset->SetActive(true);
    // Only a stored "false" becomes "true"; any other text under the key stays as it is.
    if (Prefs::GetString(Handanimshown) == "false") Prefs::SetString(Handanimshown, "true");
    if (AdManager::instance)
        AdManager::instance->RunActions(AdManager::PageType::Upgrade, UIcontrols::LevelNumber, 0);
}

// Each frame the camera closes a fraction 5·dt of the way to the shown train's pose.
void Upgradepage::LateUpdate() {
    // A train without a pose leaves the camera where it is, so AllCampos may be shorter than the
    // train list.
    if (!Upgradecam || Currenttrainnum < 0 || Currenttrainnum >= static_cast<int>(AllCampos.size()))
        return;
    const Ref<SceneObject>& pose = AllCampos[static_cast<size_t>(Currenttrainnum)];
    if (!pose) return;
    // At 50 frames per second t is 5 * 0.02 = 0.1, so a gap of 10 units shrinks to 9, then 8.1:
    // fast at first, then ever slower.
    const float t = GlideRate * Time::Delta();
    Transform& cam = Upgradecam->GetTransform();
    const Transform& target = pose->GetTransform();
    cam.SetPosition(Vector3::Lerp(cam.Position(), target.Position(), t));
    cam.SetRotation(Quaternion::Lerp(cam.Rotation(), Quaternion::Euler(target.EulerAngles()), t));
}

void Upgradepage::ShowTrainsNow(int train) {
    CheckTrain(train);
    CurrentTrainIndex = train;
    ButtonSound();
    if (Handanim && Handanim->ActiveSelf()) Handanim->SetActive(false);
}

void Upgradepage::CheckTrain(int train) {
    for (char c : Prefs::GetString(AlltrainsStatus)) Log::Info(std::string(1, c));
    // All three buttons go off first, so at most one is on afterwards. With the status "11000",
    // train 2 reads '0' and gets the share button if it is marked for sharing, otherwise the buy
    // button with its price.
    if (Sharebuttontounlock) Sharebuttontounlock->SetActive(false);
    if (Buybtn) Buybtn->SetActive(false);
    if (Selectbtn) Selectbtn->SetActive(false);
    const size_t i = static_cast<size_t>(train);
    if (IsOwned(train)) {
        if (Selectbtn) Selectbtn->SetActive(true);
    } else {
        // Both per-train lists must cover each locked train, since at() throws when the index is
        // past the end. An owned train never gets here, and the price label keeps its earlier
        // text.
        const bool byShare = Shareunlocktrains.at(i) != 0;
        const Ref<SceneObject>& button = byShare ? Sharebuttontounlock : Buybtn;
        if (button) button->SetActive(true);
        if (_Pricetext) _Pricetext->SetText(std::to_string(_AllTrainPrices.at(i)));
    }
    CurrentTrainIndex = train;
}

void Upgradepage::Checkalltrains() {
    for (int i = 0; i < TrainCount; ++i) CheckTrain(i);
}

void Upgradepage::Nextbuttonclicked() {
    // Stops at the ends instead of wrapping: 3 goes to 4, and 4 stays 4. CheckTrain still runs at
    // the end stop and redraws the same train.
    if (Currenttrainnum <= TrainCount - 2) ++Currenttrainnum;
    CheckTrain(Currenttrainnum);
}

void Upgradepage::Previousbuttonclicked() {
    if (Currenttrainnum > 0) --Currenttrainnum;
    CheckTrain(Currenttrainnum);
}

// The balance and the ownership change together, so a killed process keeps both or neither.
void Upgradepage::PurchaseTrain() {
    const int price = _AllTrainPrices.at(static_cast<size_t>(CurrentTrainIndex));
    // A balance equal to the price is enough: 500 coins buy a 500-coin train and leave 0.
    if (Prefs::GetInt(TotalCash) < price) {
        Log::Info("Not Enough Cash ....");
    } else {
        // Lives to the end of this block, so it spans the coin write and the StoreOwned write
        // inside PurchaseSucceded. Moving either one out would split the pair.
        Prefs::Transaction purchase;
        Prefs::SetInt(TotalCash, SaturatingAdd(Prefs::GetInt(TotalCash), -price));
        PurchaseSucceded(CurrentTrainIndex);
    }
    ShowCashNow();
    ButtonSound();
}

void Upgradepage::PurchaseSucceded(int train) {
    StoreOwned(train);
    // Must follow StoreOwned: CheckTrain reads the stored string again and so swaps the buy button
    // for the select button.
    CheckTrain(train);
}

// The unlock waits 3 s after the last press and takes the train shown at that press.
void Upgradepage::ShareFunc() {
    Sharetrainindex = CurrentTrainIndex;
    CancelCalls("Unlockforshare");
    CallLater("Unlockforshare", 3);
}

// Only a train marked for sharing unlocks; the buttons then show the train on screen, which
// may be another one by now.
void Upgradepage::Unlockforshare() {
    const int train = Sharetrainindex;
    // Cleared before the checks, so one press unlocks at most one train, and a call without a new
    // press stops at the train < 0 test.
    Sharetrainindex = -1;
    if (train < 0 || train >= static_cast<int>(Shareunlocktrains.size()) ||
        Shareunlocktrains[static_cast<size_t>(train)] == 0) {
        Log::Info("Upgradepage: train " + std::to_string(train) +
                  " is not offered for sharing; nothing is unlocked");
        return;
    }
    StoreOwned(train);
    CheckTrain(CurrentTrainIndex);
}

void Upgradepage::AddCash(int num) {
    Prefs::SetInt(TotalCash, SaturatingAdd(Prefs::GetInt(TotalCash, 0), num));
    ShowCashNow();
}

void Upgradepage::ShowCashNow() {
    if (_Storetext) _Storetext->SetText(std::to_string(Prefs::GetInt(TotalCash)));
}

// A locked train is never driven unpaid: the select action refuses it.
void Upgradepage::GotoIngame() {
    if (!IsOwned(Currenttrainnum)) {
        Log::Error("Upgradepage.GotoIngame: train " + std::to_string(Currenttrainnum) +
                   " is not owned (\"" + AlltrainsStatus + "\" is \"" +
                   Prefs::GetString(AlltrainsStatus) + "\"); buy or unlock it first");
        return;
    }
    if (_Upgradecam) _Upgradecam->SetEnabled(false);
    Tween::MoveTo(Ref<SceneObject>(&Object()), SlideOut());
    // A delay of 0 here, where ShowMenu waits the 0.15 s of the slide.
    CallLater("Disableit", 0);
    if (Upgradeset) Upgradeset->SetActive(false);
    if (_Levelselectionobj) _Levelselectionobj->ShowLevelSelection();
    ButtonSound();
    CurrentTrainIndex = Currenttrainnum;
    UIcontrols::Engineselected = Currenttrainnum + 1;
}

void Upgradepage::ShowMenu() {
    // The menu's timer and this page's Disableit use the same 0.15 s, so the menu items are called
    // back as the page finishes leaving.
    if (Menupage::Obj) Menupage::Obj->CallLater("MenupageOpen", SlideSeconds);
    Tween::MoveTo(Ref<SceneObject>(&Object()), SlideOut());
    CallLater("Disableit", SlideSeconds);
    ButtonSound();
    if (Menucam) Menucam->SetActive(true);
    if (Upgradeset) Upgradeset->SetActive(false);
}

void Upgradepage::Disableit() {
    // MoveFrom slides to wherever the object stands, so the page has to be back at its resting
    // place before the next opening.
    GetTransform().SetLocalPosition({0, 0, 0});
    Object().SetActive(false);
    if (Handanim) Handanim->SetActive(false);
}

void Upgradepage::ButtonSound() {
    if (_Menupageobj) _Menupageobj->ButtonSoundNow();
}

bool Upgradepage::IsOwned(int train) {
    const std::string status = Prefs::GetString(AlltrainsStatus);
    // The length test comes before the index: with the status "1", train 0 is owned and train 3
    // counts as locked.
    return train >= 0 && train < static_cast<int>(status.size()) &&
           status[static_cast<size_t>(train)] == '1';
}

void Upgradepage::StoreOwned(int train) {
    if (train < 0) return;
    std::string status = Prefs::GetString(AlltrainsStatus);
    // Pads with '0' so the trains in between stay locked: storing train 3 into "1" gives "1000",
    // then "1001". Characters already there are kept.
    if (static_cast<int>(status.size()) <= train)
        status.resize(static_cast<size_t>(train) + 1, '0');
    status[static_cast<size_t>(train)] = '1';
    Prefs::SetString(AlltrainsStatus, status);
}
