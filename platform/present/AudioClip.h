#pragma once
// A handle to a sound: a name, a length, and, when the window plays sound, its samples. Cheap
// to copy; an empty handle means "no clip".
#include <memory>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
  public:
    AudioClip() = default;

    // A clip known by its length only (headless runs and tests); seconds must be 0 or more,
    // else an error is logged and the handle is empty.
    static AudioClip Create(const std::string& name, float lengthSeconds);
    // A clip of mono samples (-1..1) at the sample rate (per second, positive); its length
    // follows from them.
    static AudioClip FromSamples(const std::string& name, std::vector<float> samples,
                                 int sampleRate);

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(data); }
    explicit operator bool() const { return IsValid(); }
    [[nodiscard]] const std::string& Name() const;
    [[nodiscard]] float Length() const { return data ? data->length : 0; }  // seconds
    [[nodiscard]] const std::vector<float>& Samples() const;                // may be empty
    [[nodiscard]] int SampleRate() const { return data ? data->sampleRate : 0; }
    // Two handles are equal when they share one clip.
    bool operator==(const AudioClip& o) const { return data == o.data; }

  private:
    struct Data {
        std::string name;
        float length = 0;
        std::vector<float> samples;
        int sampleRate = 0;
    };
    std::shared_ptr<const Data> data;
};

}  // namespace platform
