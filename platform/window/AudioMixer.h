#pragma once
// Mixes playing voices into one mono buffer: a pure function of its inputs, so the same voices
// always give the same samples. Called on the main thread; the result is queued to the device.
#include <span>

#include "platform/present/AudioClip.h"

namespace platform {

// One playing clip.
struct Voice {
    AudioClip clip;       // without samples: silent and finished at once
    double position = 0;  // in clip samples, may be fractional
    float volume = 1;     // clamped to 0..1 when mixed
    float pitch = 1;      // playback speed; 2 plays an octave up and twice as fast
    bool loop = false;
    bool mute = false;      // silent, but the clip goes on playing
    bool finished = false;  // set when a clip that does not loop has run out
};

class AudioMixer {
  public:
    // Overwrites `out` (mono, at outputRate samples per second) with the sum of the voices,
    // each times its volume and masterVolume, clamped to -1..1. Advances every voice by
    // out.size() output samples, wrapping looping ones and finishing the others at their end.
    static void Mix(std::span<Voice> voices, std::span<float> out, int outputRate,
                    float masterVolume = 1.0f);

  private:
    static void AddVoice(Voice& voice, std::span<float> out, int outputRate, float gain);
};

}  // namespace platform
