/*
 * Slides the settings panel in and out and keeps the mute objects in step with one static flag.
 * Opening and toggling both redraw those objects from the flag, so they agree with it in a new
 * scene too. Closing starts the slide and leaves the rest to a named timer.
 */
#include "frontend/Settingspage.h"

#include "frontend/Menupage.h"
#include "platform/present/Tween.h"

using namespace platform;

namespace {

constexpr float Slide = 1500;  // local units to the right of the resting place
constexpr float SlideSeconds = 0.15f;

}  // namespace

void Settingspage::Awake() {
    Object().SetActive(false);
}

void Settingspage::DeclareMethods(MethodTable& t) {
    t.Add("ShowSettingsPage", &Settingspage::ShowSettingsPage);
    t.Add("ShowMenu", &Settingspage::ShowMenu);
    t.Add("Mutenow", &Settingspage::Mutenow);
    t.Add("Subscribenow", &Settingspage::Subscribenow);
    t.Add("Disableit", &Settingspage::Disableit);
}

void Settingspage::ShowSettingsPage() {
    Object().SetActive(true);
    Tween::MoveFrom(
        Ref<SceneObject>(&Object()),
        {{"x", Slide}, {"time", SlideSeconds}, {"easetype", "linear"}, {"islocal", true}});
    CheckMuteStatus();
}

void Settingspage::CheckMuteStatus() {
    if (Mutetex) Mutetex->SetActive(true);
    if (Unmutetex) Unmutetex->SetActive(false);
    if (isMute) {
        if (Mutetex) Mutetex->SetActive(false);
        if (Unmutetex) Unmutetex->SetActive(true);
    }
}

// The click comes after the sources changed, so muting is silent and unmuting is heard.
void Settingspage::Mutenow() {
    isMute = !isMute;
    CheckMuteStatus();
    // With no menu page the flag and the two mute objects have still changed; only the sources and
    // the click are skipped.
    if (!_Menupage) return;
    for (const Ref<AudioSource>& s : _Menupage->Sources())
        if (s) s->SetMute(isMute);
    _Menupage->ButtonSoundNow();
}

void Settingspage::ShowMenu() {
    Tween::MoveTo(
        Ref<SceneObject>(&Object()),
        {{"x", Slide}, {"time", SlideSeconds}, {"easetype", "linear"}, {"islocal", true}});
    CallLater("Disableit", SlideSeconds);
    if (_Menupage) _Menupage->ButtonSoundNow();
}

void Settingspage::Disableit() {
    // Puts the hidden panel back at rest, because MoveFrom ends where the object stands: left at x
    // = 1500, the next opening would end there.
    GetTransform().SetLocalPosition({0, 0, 0});
    Object().SetActive(false);
}
