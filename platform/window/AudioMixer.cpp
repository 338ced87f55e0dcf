/*
 * Adds the voices one after another into a cleared buffer and clamps the sum once at the end. Mix
 * works out each voice's gain, and AddVoice resamples its clip by stepping a fractional position.
 * That position stays in the voice, so the next buffer goes on where this one stopped.
 */
#include "platform/window/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

void AudioMixer::Mix(std::span<Voice> voices, std::span<float> out, int outputRate,
                     float masterVolume) {
    // Cleared before the rate check, so a bad rate leaves silence and not old samples.
    std::fill(out.begin(), out.end(), 0.0f);
    if (outputRate <= 0) return;
    for (Voice& v : voices) {
        if (v.finished) continue;
        float gain = v.mute ? 0.0f : std::clamp(v.volume, 0.0f, 1.0f) * masterVolume;
        AddVoice(v, out, outputRate, gain);
    }
    for (float& s : out) s = std::clamp(s, -1.0f, 1.0f);
}

void AudioMixer::AddVoice(Voice& v, std::span<float> out, int outputRate, float gain) {
    const std::vector<float>* samples = &v.clip.Samples();
    if (samples->empty() || v.clip.SampleRate() <= 0 || v.pitch <= 0) {
        v.finished = true;
        return;
    }
    const auto n = static_cast<double>(samples->size());
    // Clip samples to move per output sample: a 22050 Hz clip at pitch 1 into 44100 Hz output
    // steps by 0.5.
    const double step = static_cast<double>(v.pitch) * v.clip.SampleRate() / outputRate;
    for (float& o : out) {
        if (v.position >= n) {
            if (!v.loop) {
                v.finished = true;
                return;
            }
            // A step can be longer than the whole clip, so one subtraction of n might not be
            // enough.
            v.position = std::fmod(v.position, n);
        }
        // Linear interpolation toward the next sample (the first again when looping).
        auto i = static_cast<std::size_t>(v.position);
        double frac = v.position - static_cast<double>(i);
        float a = (*samples)[i];
        float b = i + 1 < samples->size() ? (*samples)[i + 1] : (v.loop ? (*samples)[0] : a);
        o += gain * static_cast<float>(a + (b - a) * frac);
        v.position += step;
    }
    // Without this second check a clip that ends exactly with the buffer would count as unfinished
    // until the next call.
    if (v.position >= n) {
        if (v.loop) {
            v.position = std::fmod(v.position, n);
        } else {
            v.finished = true;
        }
    }
}

}  // namespace platform
