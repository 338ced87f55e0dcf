#pragma once
// The sound device, on SDL: mono float samples queued from the main thread. Without a device
// (no sound card, no sound server) Open logs one error and the game goes on silent.
#include <span>

namespace platform {

class AudioOutput {
  public:
    AudioOutput() = default;
    ~AudioOutput();
    AudioOutput(const AudioOutput&) = delete;
    AudioOutput& operator=(const AudioOutput&) = delete;

    // Opens the default device at about this rate (the device may choose another; see
    // SampleRate). False, with the reason logged, when there is none.
    bool Open(int sampleRate = 44100);
    void Close();
    [[nodiscard]] bool IsOpen() const { return device != 0; }
    [[nodiscard]] int SampleRate() const { return rate; }

    // Samples to queue now so that about `aheadSeconds` of sound is waiting in the device.
    [[nodiscard]] int SamplesWanted(double aheadSeconds) const;
    // Queues samples (mono, at SampleRate) after those already waiting.
    void Queue(std::span<const float> samples);
    // Samples waiting in the device.
    [[nodiscard]] int Queued() const;

  private:
    unsigned device = 0;  // SDL_AudioDeviceID
    int rate = 0;
    bool started = false;
};

}  // namespace platform
