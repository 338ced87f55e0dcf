/*
 * Keeps the clocks of each source's clip and one-shots. Play and PlayOneShot put a source on one
 * shared list; AdvanceAudio walks that list, moves live sources on by real time and drops those
 * with nothing left. Stop only resets the source and leaves its entry to the next pass. The
 * `sounding` flag mirrors membership, so a source is listed at most once.
 */
#include "platform/present/AudioSource.h"

#include <cmath>

#include "platform/core/Format.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

// Every source that plays or has one-shots, and perhaps some that stopped since the last audio
// pass; the other live sources, most of them, have nothing to advance.
std::vector<AudioSource*>& Sounding() {
    static std::vector<AudioSource*> list;
    return list;
}

}  // namespace

AudioSource::~AudioSource() {
    // The list holds bare pointers; one left behind would be read after the source is gone.
    if (sounding) std::erase(Sounding(), this);
}

void AudioSource::Sound() {
    if (sounding) return;
    sounding = true;
    Sounding().push_back(this);
}

AudioSource::AudioSource(AudioSourceSettings settings) : s(std::move(settings)) {
    if (std::isnan(s.volume)) {
        Log::Error("AUDIO: a new source: volume must be a number; using 1");
        s.volume = 1;
    }
    s.volume = Mathf::Clamp(s.volume, 0.0f, 1.0f);
    // Written as a negated range so that NaN is caught as well.
    if (!(s.pitch > 0 && s.pitch <= 3)) {
        Log::Error("AUDIO: a new source: pitch must be above 0 and at most 3, got " +
                   Format::Float(s.pitch) + "; using 1");
        s.pitch = 1;
    }
}

void AudioSource::SetClip(AudioClip clip) {
    // Setting the same clip again lets it play on; a different one stops playback, since the old
    // position means nothing in it.
    if (clip == s.clip) return;
    Stop();
    s.clip = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    if (std::isnan(volume)) {
        Log::Error("AUDIO: source on '" + Name() + "': volume must be a number; ignored");
        return;
    }
    s.volume = Mathf::Clamp(volume, 0.0f, 1.0f);
}

void AudioSource::SetPitch(float pitch) {
    if (!(pitch > 0 && pitch <= 3)) {
        Log::Error("AUDIO: source on '" + Name() + "': pitch must be above 0 and at most 3, got " +
                   Format::Float(pitch) + "; ignored");
        return;
    }
    s.pitch = pitch;
}

void AudioSource::Play() {
    if (!s.clip) {
        Log::Warning("AUDIO: source on '" + Name() + "' has no clip to play");
        return;
    }
    playing = true;
    paused = false;
    time = 0;
    // Advance adds no clip time in the frame stored here, so the sound starts at 0 rather than one
    // frame in.
    startFrame = Time::FrameCount();
    Sound();
}

void AudioSource::Stop() {
    playing = false;
    paused = false;
    time = 0;
}

void AudioSource::Pause() {
    if (playing) paused = true;
}

void AudioSource::UnPause() {
    if (paused) {
        paused = false;
        startFrame = Time::FrameCount();
    }
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AUDIO: source on '" + Name() + "': PlayOneShot without a clip");
        return;
    }
    if (!IsLive()) {
        Log::Warning("AUDIO: source on '" + Name() + "' is not live; one-shot '" + clip.Name() +
                     "' not played");
        return;
    }
    oneShots.push_back({clip, volumeScale, 0});
    Sound();
}

void AudioSource::Advance(double seconds) {
    // At pitch 2, 0.1 s of real time plays 0.2 s of sound. One-shots move on before the check
    // below, so pausing or stopping the clip does not hold them.
    double played = seconds * s.pitch;
    for (OneShot& shot : oneShots) shot.time += played;
    std::erase_if(oneShots, [](const OneShot& shot) { return shot.time >= shot.clip.Length(); });
    if (!IsPlaying() || startFrame == Time::FrameCount()) return;
    time += played;
    double length = s.clip.Length();
    if (time < length) return;
    if (s.loop) {
        // A 1 s loop at 1.25 goes on from 0.25, keeping the overshoot; a zero length cannot go
        // through fmod and stays at 0.
        time = length > 0 ? std::fmod(time, length) : 0;
    } else {
        Stop();
    }
}

void AudioSource::OnLive() {
    LiveComponent<AudioSource>::OnLive();
    if (s.playOnAwake && s.clip) Play();
}

void AudioSource::OnDead() {
    LiveComponent<AudioSource>::OnDead();
    Stop();
    oneShots.clear();
}

namespace detail {
void AdvanceAudio() {
    double seconds = Time::RealDelta();
    // Each source advances alone, so the order among them does not matter. One not live keeps
    // its place (it may have been played while off) and waits.
    std::erase_if(Sounding(), [&](AudioSource* source) {
        // Checked before advancing, so a source that finishes in this pass leaves the list in the
        // next. Advance runs inside the erase and must not change the list itself.
        if (!source->playing && source->oneShots.empty()) {
            source->sounding = false;
            return true;
        }
        if (source->IsLive()) source->Advance(seconds);
        return false;
    });
}
}  // namespace detail

}  // namespace platform
