/*
 * Fills a buffer with computed samples and wraps it as a clip: Blank sizes the buffer, a loop
 * works out each sample from its time or from noise, and Make passes the result on with the sample
 * rate. Envelope shapes the ends of sounds that play once, while LoopFrequency fits tones to a
 * looping length. Each noise state is a local with a fixed seed, so calls share nothing and repeat
 * exactly.
 */
#include "platform/present/ClipSynth.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"

namespace platform {
namespace {

constexpr float TwoPi = 2.0f * Mathf::PI;

// A negative length gives an empty buffer, and a part of a sample is cut off.
std::vector<float> Blank(float seconds) {
    return std::vector<float>(
        static_cast<std::size_t>(std::max(0.0f, seconds) * ClipSynth::SampleRate), 0.0f);
}

float Time(std::size_t i) {
    return static_cast<float>(i) / ClipSynth::SampleRate;
}

// Rises over `attack` seconds and falls over `release` seconds at the end of `length`.
float Envelope(float t, float length, float attack, float release) {
    // A zero attack or release means no fade at that end and avoids dividing by zero. With length
    // 1, attack 0.04 and release 0.12, the level is 0.5 both at 0.02 and at 0.94 seconds.
    float in = attack > 0 ? std::min(1.0f, t / attack) : 1.0f;
    float out = release > 0 ? std::min(1.0f, (length - t) / release) : 1.0f;
    return std::max(0.0f, std::min(in, out));
}

// Rounds a frequency to a whole number of cycles in `length` seconds, for seamless loops.
float LoopFrequency(float hz, float length) {
    // 30.3 Hz over 2 seconds is 60.6 cycles, rounded to 61, so 30.5 Hz. The minimum of one cycle
    // keeps a very low frequency from becoming 0.
    return std::max(1.0f, std::round(hz * length)) / length;
}

}  // namespace

AudioClip ClipSynth::Make(const std::string& name, std::vector<float> samples) {
    return AudioClip::FromSamples(name, std::move(samples), SampleRate);
}

// A xorshift generator: the state must not start at 0, which would stay 0 for good. Dividing by
// 2^31 maps a 32-bit state to 0..2 before the 1 is taken off.
float ClipSynth::Noise(unsigned& state) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state) / 2147483648.0f - 1.0f;
}

AudioClip ClipSynth::EngineHum(const std::string& name, float baseHz, float chugsPerSecond) {
    constexpr float length = 2.0f;
    auto clip = Blank(length);
    // The harmonics at 2f and 3f then fit whole cycles too, so only the two base rates need
    // rounding.
    float f = LoopFrequency(baseHz, length);
    float chug = LoopFrequency(chugsPerSecond, length);
    for (std::size_t i = 0; i < clip.size(); ++i) {
        float t = Time(i);
        float tone = std::sin(TwoPi * f * t) + 0.5f * std::sin(TwoPi * 2 * f * t) +
                     0.25f * std::sin(TwoPi * 3 * f * t);
        // The chug is a smooth swell in loudness once per cycle.
        float swell = 0.5f + 0.5f * std::cos(TwoPi * chug * t);
        // Cubing narrows the swell to a short peak: loudness runs from 0.6 to 1, and a swell of
        // 0.5 gives only 0.65.
        float pulse = 0.6f + 0.4f * swell * swell * swell;
        clip[i] = 0.35f * tone * pulse;
    }
    return Make(name, std::move(clip));
}

AudioClip ClipSynth::BrakeHiss(const std::string& name, float seconds, bool forLoop) {
    auto clip = Blank(seconds);
    unsigned state = 0x9E3779B9u;
    float previous = 0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        float n = Noise(state);
        // A first difference brightens the noise into a hiss.
        float hiss = 0.5f * (n - previous);
        previous = n;
        float env = forLoop ? 1.0f : Envelope(Time(i), seconds, 0.05f, seconds * 0.5f);
        clip[i] = 0.5f * hiss * env;
    }
    // Ends on the first sample, so the wrap itself has no step; front and back need a clip that is
    // not empty.
    if (forLoop && !clip.empty()) clip.back() = clip.front();
    return Make(name, std::move(clip));
}

AudioClip ClipSynth::Horn(const std::string& name, float seconds) {
    // From 0.3 seconds up, the 0.04 attack and 0.12 release cannot overlap, so the horn reaches
    // full level.
    seconds = std::clamp(seconds, 0.3f, 3.0f);
    auto clip = Blank(seconds);
    // A minor third, as on many locomotive horns; odd harmonics give the reedy sound.
    const float tones[2] = {311.1f, 370.0f};
    for (std::size_t i = 0; i < clip.size(); ++i) {
        float t = Time(i);
        float s = 0;
        for (float hz : tones) {
            s += std::sin(TwoPi * hz * t) + 0.33f * std::sin(TwoPi * 3 * hz * t) +
                 0.2f * std::sin(TwoPi * 5 * hz * t);
        }
        clip[i] = 0.25f * s * Envelope(t, seconds, 0.04f, 0.12f);
    }
    return Make(name, std::move(clip));
}

AudioClip ClipSynth::Crash(const std::string& name, float seconds) {
    auto clip = Blank(seconds);
    unsigned state = 0x2545F491u;
    float low = 0;
    for (std::size_t i = 0; i < clip.size(); ++i) {
        float t = Time(i);
        float n = Noise(state);
        // Moves 8% of the way to each new noise value, so low has to carry over from sample to
        // sample.
        low += 0.08f * (n - low);  // a low-passed rumble under the rattle
        float thump = std::sin(TwoPi * 55.0f * t) * std::exp(-8.0f * t);
        float rattle = (0.5f * n + 1.5f * low) * std::exp(-3.0f * t / std::max(0.1f, seconds));
        // Thump and rattle together can pass 1, hence the clamp.
        clip[i] = std::clamp(0.6f * thump + 0.5f * rattle, -1.0f, 1.0f) *
                  Envelope(t, seconds, 0.002f, 0.05f);
    }
    return Make(name, std::move(clip));
}

AudioClip ClipSynth::Jingle(const std::string& name, std::span<const Note> notes) {
    float total = 0;
    for (const Note& n : notes) total += std::max(0.0f, n.seconds);
    auto clip = Blank(total);
    std::size_t start = 0;
    for (const Note& n : notes) {
        auto count = static_cast<std::size_t>(std::max(0.0f, n.seconds) * SampleRate);
        // The note counts and the total are rounded separately, so the second test keeps writes
        // inside the buffer.
        for (std::size_t k = 0; k < count && start + k < clip.size(); ++k) {
            // Time restarts with each note, so its envelope and decay count from its own start.
            float t = Time(k);
            float tone = std::sin(TwoPi * n.hz * t) + 0.3f * std::sin(TwoPi * 2 * n.hz * t);
            float pluck = std::exp(-4.0f * t / std::max(0.05f, n.seconds));
            clip[start + k] =
                n.hz > 0 ? 0.4f * tone * pluck * Envelope(t, n.seconds, 0.005f, 0.02f) : 0.0f;
        }
        start += count;
    }
    return Make(name, std::move(clip));
}

}  // namespace platform
