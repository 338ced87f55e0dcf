/*
 * Plays sound through one SDL device that is fed by queueing, not by a callback. Open starts the
 * audio subsystem, opens the device and sets it running; Close undoes as much of that as was done.
 * While no device is open, the queue methods do nothing or return 0. Sizes are worked out from the
 * rate the device chose, which may differ from the one asked for.
 */
#include "platform/window/AudioOutput.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "platform/core/Log.h"

namespace platform {

namespace {

// The sound libraries under SDL (ALSA, JACK) print their own error lines straight to standard
// error while SDL probes for a device; the one line we log says all a player needs.
class QuietStandardError {
  public:
    QuietStandardError() {
        // Sends text already buffered to the real standard error before descriptor 2 is pointed
        // elsewhere.
        std::fflush(stderr);
        saved = dup(STDERR_FILENO);
        int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
        if (null >= 0) close(null);
    }
    ~QuietStandardError() {
        // Flushed while descriptor 2 still leads to /dev/null, so text buffered meanwhile does not
        // appear after the restore.
        std::fflush(stderr);
        if (saved < 0) return;
        dup2(saved, STDERR_FILENO);
        close(saved);
    }
    // A copy would restore and close the same saved descriptor a second time.
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved = -1;
};

}  // namespace

AudioOutput::~AudioOutput() {
    Close();
}

bool AudioOutput::Open(int sampleRate) {
    if (IsOpen()) return true;
    std::optional<QuietStandardError> quiet(std::in_place);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        // Ends the redirection before logging, so a message written to standard error is not
        // swallowed.
        quiet.reset();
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
    quiet.reset();
    if (device == 0) {
        Log::Error(std::string("AUDIO: no sound device (") + SDL_GetError() +
                   "); the game goes on without sound");
        Close();
        return false;
    }
    rate = have.freq;
    // SDL opens a device paused; without this call the queued samples would never play.
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void AudioOutput::Close() {
    // The device is closed before its subsystem. The fields are then reset, so a second Close,
    // such as the destructor's, does nothing.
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
    // With 0.1 seconds wanted at 48000 Hz the target is 4800; if 3000 samples are waiting, 1800
    // are asked for. A queue already over the target gives 0.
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
