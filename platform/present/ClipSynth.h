#pragma once
// Sounds made from formulas, so the game has sound without bundled recordings. Each call makes
// a new clip of mono samples at SampleRate; the same arguments always give the same samples.
// The engine hum holds a whole number of each of its periods, so it loops without a click.
//
//   AudioClip horn = ClipSynth::Horn("Horn", 1.2f);
#include <span>
#include <string>
#include <vector>

#include "platform/present/AudioClip.h"

namespace platform {

// One note of a jingle: a pitch (Hz; 0 is a rest) and how long it sounds (seconds).
struct Note {
    float hz = 440;
    float seconds = 0.2f;
};

class ClipSynth {
  public:
    static constexpr int SampleRate = 22050;  // samples per second

    // A diesel engine's hum: a low tone of baseHz (about 30–120) with its harmonics and a
    // chug of chugsPerSecond; 2 seconds, for looping. A higher baseHz sounds faster.
    static AudioClip EngineHum(const std::string& name, float baseHz, float chugsPerSecond);
    // The hiss of air brakes: bright noise over `seconds`, fading out, or steady for looping.
    static AudioClip BrakeHiss(const std::string& name, float seconds, bool forLoop = false);
    // A two-tone train horn for `seconds` (clamped to 0.3–3), with soft ends.
    static AudioClip Horn(const std::string& name, float seconds);
    // A crash: a thump and a rattle of noise, fading over `seconds`.
    static AudioClip Crash(const std::string& name, float seconds);
    // Plucked notes in turn, each fading over its length.
    static AudioClip Jingle(const std::string& name, std::span<const Note> notes);

  private:
    static AudioClip Make(const std::string& name, std::vector<float> samples);
    static float Noise(unsigned& state);  // -1..1, deterministic
};

}  // namespace platform
