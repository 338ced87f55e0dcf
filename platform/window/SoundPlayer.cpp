#include "platform/window/SoundPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/present/AudioListener.h"

namespace platform {
namespace {

// A source whose time and our voice differ by more than this has been moved (paused and
// resumed, or restarted); the voice jumps to the source's time.
constexpr double DriftSeconds = 0.5;

const void* ClipKey(const AudioClip& clip) {
    return &clip.Samples();
}

}  // namespace

bool SoundPlayer::Open() {
    return output.Open();
}

void SoundPlayer::Close() {
    output.Close();
    tracks.clear();
    lastShots.clear();
}

void SoundPlayer::Update(float frameSeconds) {
    if (!IsOpen()) return;
    Follow();
    Mix(frameSeconds);
}

SoundPlayer::Track* SoundPlayer::FindClipTrack(const AudioSource& source) {
    for (Track& t : tracks) {
        if (!t.oneShot && t.source.TryGet() == &source) return &t;
    }
    return nullptr;
}

void SoundPlayer::Follow() {
    // Voices of sources that went away, stopped or finished end here.
    std::erase_if(tracks, [](const Track& t) {
        const AudioSource* s = t.source.TryGet();
        return !s || !s->IsLive() || t.voice.finished || (!t.oneShot && !s->IsPlaying());
    });
    shots.clear();
    for (AudioSource* source : AudioSource::Live()) {
        FollowClip(*source);
        FollowOneShots(*source);
        for (const OneShot& shot : source->OneShots()) {
            shots.push_back({source, ClipKey(shot.clip), shot.time});
        }
    }
    lastShots.swap(shots);
}

void SoundPlayer::FollowClip(AudioSource& source) {
    if (!source.IsPlaying()) return;
    const int rate = source.Clip().SampleRate();
    const double time = source.Time();
    Track* t = FindClipTrack(source);
    if (!t) {
        tracks.push_back({Ref<AudioSource>(source), false, 1, time, Voice{.clip = source.Clip()}});
        t = &tracks.back();
        t->voice.position = time * rate;
    }
    // A looping clip's time falls back at every wrap, so only a clip that does not loop can be
    // seen to restart.
    bool restarted =
        t->voice.clip != source.Clip() || (!source.IsLooping() && time + 1e-9 < t->lastTime);
    bool drifted = !source.IsLooping() &&
                   std::fabs(t->voice.position / std::max(rate, 1) - time) > DriftSeconds;
    if (restarted || drifted) {
        t->voice = Voice{.clip = source.Clip()};
        t->voice.position = time * rate;
    }
    t->lastTime = time;
    t->voice.volume = source.Volume();
    t->voice.pitch = source.Pitch();
    t->voice.loop = source.IsLooping();
    t->voice.mute = source.IsMuted();
}

void SoundPlayer::FollowOneShots(AudioSource& source) {
    // One-shots only ever join at the back and leave in order, so walking this frame's list
    // against last frame's pairs the old ones; what is left over is new.
    std::size_t next = 0;
    for (const OneShot& shot : source.OneShots()) {
        bool old = false;
        for (; next < lastShots.size() && !old; ++next) {
            const SeenShot& before = lastShots[next];
            old = before.source == &source && before.clip == ClipKey(shot.clip) &&
                  before.time <= shot.time;
        }
        if (!old) {
            Voice v{.clip = shot.clip};
            v.position = shot.time * shot.clip.SampleRate();
            tracks.push_back({Ref<AudioSource>(source), true, shot.volumeScale, shot.time, v});
        }
    }
    for (Track& t : tracks) {
        if (!t.oneShot || t.source.TryGet() != &source) continue;
        t.voice.volume = source.Volume() * t.volumeScale;
        t.voice.pitch = source.Pitch();
        t.voice.mute = source.IsMuted();
    }
}

void SoundPlayer::Mix(float frameSeconds) {
    // Enough queued to bridge a slow frame, little enough that sounds start promptly.
    double ahead = std::clamp(2.5 * frameSeconds, 0.06, 0.25);
    int wanted = output.SamplesWanted(ahead);
    if (wanted <= 0) return;
    bool heard = !AudioListener::Live().empty();
    if (!heard && !tracks.empty() && !warnedNoListener) {
        Log::Warning(
            "AUDIO: no audio listener is live, so nothing is heard; add one to the camera");
        warnedNoListener = true;
    }
    voices.clear();
    for (const Track& t : tracks) voices.push_back(t.voice);
    buffer.resize(static_cast<std::size_t>(wanted));
    AudioMixer::Mix(voices, buffer, output.SampleRate(), heard ? 1.0f : 0.0f);
    for (std::size_t i = 0; i < tracks.size(); ++i) tracks[i].voice = voices[i];
    output.Queue(buffer);
}

}  // namespace platform
