#include "platform/window/AudioOutput.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace platform {

AudioOutput::~AudioOutput() {
    Close();
}

bool AudioOutput::Open(int sampleRate) {
    if (IsOpen()) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Error(std::string("AUDIO: cannot start SDL audio: ") + SDL_GetError() +
                   "; the game goes on without sound");
        return false;
    }
    started = true;
    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // The device may pick its own rate; SDL converts the format and channels for us.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        Log::Error(std::string("AUDIO: no sound device (") + SDL_GetError() +
                   "); the game goes on without sound");
        Close();
        return false;
    }
    rate = have.freq;
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void AudioOutput::Close() {
    if (device != 0) SDL_CloseAudioDevice(device);
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    device = 0;
    rate = 0;
    started = false;
}

int AudioOutput::Queued() const {
    if (!IsOpen()) return 0;
    return static_cast<int>(SDL_GetQueuedAudioSize(device) / sizeof(float));
}

int AudioOutput::SamplesWanted(double aheadSeconds) const {
    if (!IsOpen()) return 0;
    int target = static_cast<int>(aheadSeconds * rate);
    return std::max(0, target - Queued());
}

void AudioOutput::Queue(std::span<const float> samples) {
    if (!IsOpen() || samples.empty()) return;
    if (SDL_QueueAudio(device, samples.data(), static_cast<Uint32>(samples.size_bytes())) != 0) {
        Log::Warning(std::string("AUDIO: cannot queue sound: ") + SDL_GetError());
    }
}

}  // namespace platform
