/*
 * Plays a station's three sounds in a ring. Start gives each source its clip; each step then plays
 * its source and schedules the next step by name through PlayAndChain. The ring has no timer of
 * its own, so a step that cannot play schedules nothing and the sound stops there.
 */
#include "sim/StationAnouncement.h"

#include <optional>

#include "frontend/Settingspage.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"

using namespace platform;

namespace {

// Indexed like _Allaudiosources and used only in log texts, so both orders must stay the same.
constexpr const char* SourceRoles[] = {"announcement", "ambience", "jingle"};

// A missing resource, or one that is not a clip, leaves the source without a clip.
AudioClip LoadClip(const std::string& path) {
    return Resources::LoadAsset<AudioClip>(path).value_or(AudioClip());
}

AudioClip RandomAmbience() {
    return LoadClip("StationAmbienceSounds/STATIONAMBIENCE" + std::to_string(Random::Range(1, 4)));
}

AudioClip RandomJingle() {
    return LoadClip("StationAmbienceSounds/SWACHBHARATAD" + std::to_string(Random::Range(1, 7)));
}

}  // namespace

void StationAnouncement::DeclareMethods(MethodTable& table) {
    // CallLater finds the steps by these names, so they must match the strings passed to
    // PlayAndChain.
    table.Add("Playagain", &StationAnouncement::Playagain);
    table.Add("PlayAmbience", &StationAnouncement::PlayAmbience);
    table.Add("PlayAd", &StationAnouncement::PlayAd);
}

void StationAnouncement::Start() {
    if (Settingspage::isMute) {
        // A missing source is not reported here, because the lookup for its clip below warns about
        // it.
        if (AudioSource* s = Source(0, false)) s->SetMute(true);
        CancelCalls("Playagain");
    }
    if (AudioSource* s = Source(0, true)) s->SetClip(LoadClip("StationSounds/" + StationName));
    if (AudioSource* s = Source(1, true)) {
        s->SetClip(RandomAmbience());
        s->SetVolume(0.35f);
    }
    if (AudioSource* s = Source(2, true)) {
        s->SetClip(RandomJingle());
        s->SetVolume(0.35f);
    }
}

void StationAnouncement::Playagain() {
    PlayAndChain(0, "Playagain", "PlayAmbience");
}

void StationAnouncement::PlayAmbience() {
    // The new clip is set before PlayAndChain reads the length, so the delay fits this clip and
    // not the previous one. A missing source is left for PlayAndChain to report.
    if (AudioSource* s = Source(1, false)) s->SetClip(RandomAmbience());
    PlayAndChain(1, "PlayAmbience", "PlayAd");
}

void StationAnouncement::PlayAd() {
    if (AudioSource* s = Source(2, false)) s->SetClip(RandomJingle());
    PlayAndChain(2, "PlayAd", "Playagain");
}

// The delay uses the length of the clip this step has just started.
void StationAnouncement::PlayAndChain(size_t index, const char* step, const char* next) {
    AudioSource* s = Source(index, false);
    // The source is tested first, since Clip() is called through the pointer.
    if (!s || !s->Clip()) {
        Log::Error("SIM: StationAnouncement." + std::string(step) + " on '" + Name() + "': the " +
                   SourceRoles[index] + (s ? " source has no clip" : " source is missing") +
                   "; the audio cycle ends");
        return;
    }
    s->Play();
    // A 12 s clip puts the next step 17 s from now.
    CallLater(next, s->Clip().Length() + Gap);
}

AudioSource* StationAnouncement::Source(size_t index, bool report) const {
    // An index past the end of the list and an empty entry both give null.
    AudioSource* s = index < _Allaudiosources.size() ? _Allaudiosources[index].TryGet() : nullptr;
    if (!s && report) {
        Log::Warning("SIM: StationAnouncement on '" + Name() + "': _Allaudiosources[" +
                     std::to_string(index) + "] (" + SourceRoles[index] +
                     ") is missing; it stays silent");
    }
    return s;
}
