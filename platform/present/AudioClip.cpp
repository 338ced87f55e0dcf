/*
 * Makes clips as immutable data shared by all copies of a handle; a bad number is logged and gives
 * an empty handle, which the getters also accept.
 */
#include "platform/present/AudioClip.h"

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace platform {

AudioClip AudioClip::Create(const std::string& name, float lengthSeconds) {
    // Negated so that NaN, which fails every comparison, is refused too.
    if (!(lengthSeconds >= 0)) {
        Log::Error("AUDIO: clip '" + name + "': length must be 0 or more seconds, got " +
                   Format::Float(lengthSeconds));
        return {};
    }
    AudioClip clip;
    clip.data = std::make_shared<const Data>(Data{name, lengthSeconds, {}, 0});
    return clip;
}

AudioClip AudioClip::FromSamples(const std::string& name, std::vector<float> samples,
                                 int sampleRate) {
    if (sampleRate <= 0) {
        Log::Error("AUDIO: clip '" + name + "': sample rate must be positive, got " +
                   std::to_string(sampleRate));
        return {};
    }
    // 22050 samples at a rate of 44100 last 0.5 s.
    float length = static_cast<float>(static_cast<double>(samples.size()) / sampleRate);
    AudioClip clip;
    clip.data = std::make_shared<const Data>(Data{name, length, std::move(samples), sampleRate});
    return clip;
}

const std::string& AudioClip::Name() const {
    // The getter returns a reference, so an empty handle needs a string that outlives the call.
    static const std::string none;
    return data ? data->name : none;
}

const std::vector<float>& AudioClip::Samples() const {
    static const std::vector<float> none;
    return data ? data->samples : none;
}

}  // namespace platform
