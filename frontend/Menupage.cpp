/*
 * Runs the main menu: its items drop in and out, and its buttons open the other pages. Opening and
 * closing both work from the resting places that Start saves, so Start has to run before either. A
 * button that opens the train or level page first closes the menu, then has that page open itself
 * after the same 0.25 s, when disableitnow also hides the menu. The menu also owns the music and
 * button sounds, and Levelselction plays its clicks through it.
 */
#include "frontend/Menupage.h"

#include "frontend/Levelselction.h"
#include "frontend/Settingspage.h"
#include "frontend/Upgradepage.h"
#include "liveops/AdManager.h"
#include "platform/core/Resources.h"
#include "platform/present/Animator.h"
#include "platform/present/Input.h"
#include "platform/present/Tween.h"
#include "promo/QuorvelSdk.h"

using namespace platform;

namespace {

constexpr float ItemDrop = 1000;      // local units the items travel in and out
constexpr float ItemSeconds = 0.25f;  // and the time they take

}  // namespace

void Menupage::Awake() {
    Obj = this;
    Levelselction::Initializedata();
    if (LoadinSet) LoadinSet->SetActive(false);
}

void Menupage::Start() {
    // Saved before ShowUpgradepage can move the items; without these places disableitnow could not
    // put them back.
    SaveInitialpos();
    if (Settingspage::isMute) {
        for (const Ref<AudioSource>& s : Sources())
            if (s) s->SetMute(true);
    }
    if (Bgsound) Bgsound->Play();
    // The Start that finds the flag unset sets it and leaves the menu in view; one that finds it
    // set goes straight to the train page.
    if (IsUpgradeshown) {
        ShowUpgradepage();
    } else {
        IsUpgradeshown = true;
    }
    // This engine keeps every registered asset for the process, so nothing is released here.
    Resources::UnloadUnusedAssets();
    if (AdManager::instance) {
        AdManager::instance->RunActions(AdManager::PageType::Menu,
                                        Levelselction::AssignTimerIndexvalue + 1, 0);
    }
}

void Menupage::Update() {
    if (Input::KeyDown(Key::UpArrow)) MenupageOpen();
    if (Input::KeyDown(Key::DownArrow)) MenupageClose();
}

void Menupage::DeclareMethods(MethodTable& t) {
    t.Add("ShowUpgradepage", &Menupage::ShowUpgradepage);
    t.Add("ShowLevelSelection", &Menupage::ShowLevelSelection);
    t.Add("ShowSettingsPage", &Menupage::ShowSettingsPage);
    t.Add("MenupageOpen", &Menupage::MenupageOpen);
    t.Add("MenupageClose", &Menupage::MenupageClose);
    t.Add("disableitnow", &Menupage::disableitnow);
    t.Add("ButtonSoundNow", &Menupage::ButtonSoundNow);
    t.Add("Playselectionbuttonsound", &Menupage::Playselectionbuttonsound);
    t.Add("Showachievements", &Menupage::Showachievements);
    t.Add("Showleaderboard", &Menupage::Showleaderboard);
    t.Add("Showratingnow", &Menupage::Showratingnow);
}

void Menupage::ShowUpgradepage() {
    MenupageClose();
    if (Upgradepage) {
        // The member Upgradepage hides the class of that name, so the class is written with a
        // leading ::.
        if (Ref<::Upgradepage> page = Upgradepage->GetComponent<::Upgradepage>())
            page->CallLater("ShowUpgradepage", ItemSeconds);
    }
    ButtonSoundNow();
}

void Menupage::ShowLevelSelection() {
    MenupageClose();
    if (Levelselection) {
        if (Ref<Levelselction> page = Levelselection->GetComponent<Levelselction>())
            page->CallLater("ShowLevelSelection", ItemSeconds);
    }
    ButtonSoundNow();
}

// The panel opens over the items, which stay where they are. The library object is tested
// first, so the panel also opens in a scene started without one.
void Menupage::ShowSettingsPage() {
    if (Ref<QuorvelSdk> sdk = QuorvelSdk::Instance()) sdk->ShowInterstitial();
    if (_Settingspageref) _Settingspageref->ShowSettingsPage();
    ButtonSoundNow();
}

// Each item starts 1000 units above its resting place and drops back to it.
void Menupage::MenupageOpen() {
    Object().SetActive(true);
    for (size_t i = 0; i < Allobjs.size() && i < ypos.size(); ++i) {
        if (!Allobjs[i]) continue;
        // Only the height changes: an item resting at (200, -50, 0) starts from (200, 1000, 0) and
        // falls straight down.
        Vector3 from = ypos[i];
        from.y = ItemDrop;
        Allobjs[i]->GetTransform().SetLocalPosition(from);
        Tween::MoveTo(Allobjs[i], {{"position", ypos[i]},
                                   {"time", ItemSeconds},
                                   {"easetype", "linear"},
                                   {"islocal", true}});
    }
    FireMusicTrigger("Increasesound");
}

// The items leave downwards to y -1000, though MenupageOpen brings them in from above; the object
// stays active until the slide ends, so the movement can be seen.
void Menupage::MenupageClose() {
    for (const Ref<SceneObject>& item : Allobjs) {
        if (!item) continue;
        Tween::MoveTo(
            item,
            {{"y", -ItemDrop}, {"time", ItemSeconds}, {"easetype", "linear"}, {"islocal", true}});
    }
    CallLater("disableitnow", ItemSeconds);
    FireMusicTrigger("Decreasesound");
}

void Menupage::ButtonSoundNow() {
    if (Buttonsound) Buttonsound->Play();
}

void Menupage::Playselectionbuttonsound() {
    if (Selectionbuttonsound) Selectionbuttonsound->Play();
}

// Without the live-operations object (a scene started on its own) the buttons do nothing.
void Menupage::Showachievements() {
    if (AdManager::instance) AdManager::instance->ShowAchievements();
}

void Menupage::Showleaderboard() {
    if (AdManager::instance) AdManager::instance->ShowLeaderBoards();
}

// Start mutes what this list holds, so a sound added to the menu has to be added here too.
std::vector<Ref<AudioSource>> Menupage::Sources() const {
    return {Buttonsound, Bgsound, Selectionbuttonsound, Trainpassound1, Trainpasssound2};
}

void Menupage::SaveInitialpos() {
    ypos.clear();
    // An empty item still gets an entry, so index i means the same item in ypos and Allobjs.
    for (const Ref<SceneObject>& item : Allobjs)
        ypos.push_back(item ? item->GetTransform().LocalPosition() : Vector3{});
}

void Menupage::SettoInitialpos() {
    for (size_t i = 0; i < Allobjs.size() && i < ypos.size(); ++i)
        if (Allobjs[i]) Allobjs[i]->GetTransform().SetLocalPosition(ypos[i]);
}

void Menupage::disableitnow() {
    // The close left the items at y -1000; they go back while the object is still active, so the
    // next use finds them at rest.
    SettoInitialpos();
    Object().SetActive(false);
}

// The music's animator is optional: without one the triggers are skipped.
void Menupage::FireMusicTrigger(const char* trigger) {
    if (!Bgsound) return;
    if (Ref<Animator> a = Bgsound->GetComponent<Animator>()) a->SetTrigger(trigger);
}
