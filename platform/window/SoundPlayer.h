#pragma once
// Plays the scene's audio sources through the sound device. Each frame (drawing phase) it
// follows every live source — its clip, playing state, time, volume, pitch, loop and mute, and
// the one-shots it was asked to play — mixes the next stretch of sound and queues it. Sound is
// heard while some audio listener is live. Without a device it does nothing. Main thread only.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/present/AudioSource.h"
#include "platform/window/AudioMixer.h"
#include "platform/window/AudioOutput.h"

namespace platform {

class SoundPlayer {
  public:
    // Opens the sound device; false (logged) when there is none.
    bool Open();
    void Close();
    [[nodiscard]] bool IsOpen() const { return output.IsOpen(); }

    // Follows the sources and queues about `frameSeconds` (the last frame's length) ahead.
    void Update(float frameSeconds);
    // Voices playing now: sources' clips and one-shots.
    [[nodiscard]] int VoiceCount() const { return static_cast<int>(tracks.size()); }

  private:
    struct Track {
        Ref<AudioSource> source;
        bool oneShot = false;
        float volumeScale = 1;  // one-shots
        double lastTime = 0;    // the source's time when last seen, seconds
        Voice voice;
    };
    struct SeenShot {
        const AudioSource* source;
        const void* clip;
        double time;
    };

    void Follow();
    void FollowClip(AudioSource& source);
    void FollowOneShots(AudioSource& source);
    Track* FindClipTrack(const AudioSource& source);
    void Mix(float frameSeconds);

    AudioOutput output;
    std::vector<Track> tracks;
    std::vector<SeenShot> lastShots, shots;  // the one-shots seen last frame and this one
    std::vector<Voice> voices;               // reused for mixing
    std::vector<float> buffer;
    bool warnedNoListener = false;
};

}  // namespace platform
