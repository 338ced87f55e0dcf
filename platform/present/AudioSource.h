#pragma once
// Plays clips on its object. There is no sound device in this model: a source keeps the state
// (clip, playing, time) that the window's sound output reads. Playing time runs on real time,
// so pauses of the game (time scale 0) do not hold sounds; it advances in the animation phase,
// starting with the frame after Play, and a clip that does not loop stops once its length has
// played. A source that stops being live (disabled, object off) stops.
//
//   engine.SetClip(clips[1]); engine.SetLoop(true); engine.Play();
//   CallLater("PlayFullspeedsound", engine.Clip().Length());
#include <vector>

#include "platform/present/AudioClip.h"
#include "platform/present/LiveComponent.h"

namespace platform {

struct AudioSourceSettings {
    AudioClip clip;
    float volume = 1;  // 0..1
    float pitch = 1;   // playback speed, above 0 up to 3
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;  // plays each time it goes live
};

struct OneShot {
    AudioClip clip;
    float volumeScale = 1;
    double time = 0;  // seconds played
};

class AudioSource : public LiveComponent<AudioSource> {
  public:
    explicit AudioSource(AudioSourceSettings settings = {});
    ~AudioSource() override;
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    // ---- Settings ----
    [[nodiscard]] const AudioClip& Clip() const { return s.clip; }
    // Changing to another clip stops the source; setting the clip it has changes nothing.
    void SetClip(AudioClip clip);
    [[nodiscard]] float Volume() const { return s.volume; }
    // Clamped to 0..1 and otherwise kept exactly as given (0.95 reads back 0.95).
    void SetVolume(float volume);
    [[nodiscard]] float Pitch() const { return s.pitch; }
    void SetPitch(float pitch);  // above 0 up to 3, else logged and ignored
    [[nodiscard]] bool IsLooping() const { return s.loop; }
    void SetLoop(bool on) { s.loop = on; }
    [[nodiscard]] bool IsMuted() const { return s.mute; }  // a muted source still plays, silently
    void SetMute(bool on) { s.mute = on; }
    [[nodiscard]] bool PlaysOnAwake() const { return s.playOnAwake; }
    void SetPlayOnAwake(bool on) { s.playOnAwake = on; }

    // ---- Playing ----
    void Play();  // from the start, also when already playing; no clip: a warning, nothing plays
    void Stop();
    void Pause();                                                        // keeps the time
    void UnPause();                                                      // goes on from the time
    [[nodiscard]] bool IsPlaying() const { return playing && !paused; }  // the clip, not one-shots
    [[nodiscard]] bool IsPaused() const { return paused; }
    [[nodiscard]] float Time() const { return static_cast<float>(time); }  // seconds into the clip

    // Plays a clip over whatever plays, once, without touching the clip, time or playing state.
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    [[nodiscard]] const std::vector<OneShot>& OneShots() const { return oneShots; }

  protected:
    void OnLive() override;
    void OnDead() override;

  private:
    friend void detail::AdvanceAudio();
    void Advance(double seconds);
    // Joins the sources the audio pass looks at: those that play or have one-shots.
    void Sound();

    AudioSourceSettings s;
    bool playing = false;
    bool paused = false;
    double time = 0;
    long long startFrame = -1;
    std::vector<OneShot> oneShots;
    bool sounding = false;  // in the audio pass's list
};

}  // namespace platform
