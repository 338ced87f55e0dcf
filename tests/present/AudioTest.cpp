/*
 * Plays AudioSources through frames of 1/60 s and reads back their state, position, clip and
 * settings. Nearly all clips are made from just a name and a length, since the tests look at time
 * and not at sound. Playback follows real time, so an expected position is a count of frames: 45
 * frames are 0.75 s. EngineSound adds a behaviour that joins playback to a named-method timer.
 */
#include <gtest/gtest.h>

#include "platform/present/AudioSource.h"
#include "tests/present/PresentFixture.h"

using namespace platform;
using namespace presenttest;

namespace {

// Chains two clips the way the train's engine does: the second starts by a named-method timer
// after the first clip's length.
class EngineSound : public Behaviour {
  public:
    AudioClip startup = AudioClip::Create("Startup", 0.5f);
    AudioClip fullSpeed = AudioClip::Create("FullSpeed", 2);
    // Must be set before the first frame, because Start uses it unchecked. The chaining test fills
    // it in through With.
    Ref<AudioSource> source;
    void DeclareMethods(MethodTable& t) override {
        // CallLater finds the method by this string, so the name here and the one in Start must
        // stay the same.
        t.Add("PlayFullspeedsound", &EngineSound::PlayFullspeedsound);
    }
    void Start() override {
        source->SetClip(startup);
        source->Play();
        // The length is read from the clip now in the source, so this has to follow SetClip. For
        // the startup clip it gives 0.5 s.
        CallLater("PlayFullspeedsound", source->Clip().Length());
    }
    void PlayFullspeedsound() {
        source->SetClip(fullSpeed);
        source->Play();
    }
};

class AudioSourceTest : public PresentTest {
  protected:
    static Ref<AudioSource> MakeSource(const AudioSourceSettings& s = {}) {
        return Build("Speaker").Add<AudioSource>(s).Get<AudioSource>();
    }
};

}  // namespace

TEST_F(AudioSourceTest, AClipThatDoesNotLoopStopsAfterItsLengthInRealTime) {
    Ref<AudioSource> source = MakeSource({.clip = AudioClip::Create("Horn", 0.5f)});
    Time::SetTimeScale(0);  // a paused game does not hold sounds
    source->Play();
    Runtime::RunFrames(29);
    EXPECT_TRUE(source->IsPlaying()) << "after 29 frames of 1/60 s";
    EXPECT_NEAR(source->Time(), 29.0f / 60, 1e-5f);
    // The 30th frame brings the position to the clip's full 0.5 s. The source then stops by itself
    // and its position goes back to 0.
    Runtime::Frame();
    EXPECT_FALSE(source->IsPlaying()) << "0.5 s have played";
    EXPECT_EQ(source->Time(), 0);

    source->SetLoop(true);
    source->Play();
    // 45 frames are 0.75 s, one whole pass of 0.5 s and 0.25 s of the next.
    Runtime::RunFrames(45);
    EXPECT_TRUE(source->IsPlaying()) << "a looping clip goes on";
    EXPECT_NEAR(source->Time(), 0.25f, 1e-5f);
}

TEST_F(AudioSourceTest, PlayWhilePlayingRestartsAndAnotherClipStopsTheSource) {
    AudioClip idle = AudioClip::Create("Idle", 3);
    Ref<AudioSource> source = MakeSource({.clip = idle});
    source->Play();
    Runtime::RunFrames(60);
    EXPECT_NEAR(source->Time(), 1, 1e-5f);
    source->Play();
    EXPECT_EQ(source->Time(), 0) << "play restarts a playing clip";
    Runtime::RunFrames(30);
    // The position, 0.5 s here, has to survive this call as well, because the sum after the pause
    // builds on it.
    source->SetClip(idle);
    EXPECT_TRUE(source->IsPlaying()) << "setting the clip it has changes nothing";
    source->Pause();
    Runtime::RunFrames(30);
    EXPECT_FALSE(source->IsPlaying());
    source->UnPause();
    // 0.5 s before the pause and 0.5 s after it make 1. Counting the paused frames would give 1.5.
    Runtime::RunFrames(30);
    EXPECT_NEAR(source->Time(), 1, 1e-5f) << "paused time does not count";
    source->SetClip(AudioClip::Create("Brake", 1));
    EXPECT_FALSE(source->IsPlaying()) << "another clip stops the source";
}

TEST_F(AudioSourceTest, SoundsChainOnClipLengthsThroughNamedMethodTimers) {
    auto speaker = Build("Engine").Add<AudioSource>().With<EngineSound>(
        [](EngineSound& e) { e.source = e.GetComponent<AudioSource>(); });
    Ref<AudioSource> source = speaker.Get<AudioSource>();
    Runtime::Frame();
    EXPECT_EQ(source->Clip().Name(), "Startup");
    // Start ran in the frame before, so its 0.5 s timer is due 30 frames later. After 29 of them
    // the first clip must still be in place.
    Runtime::RunFrames(29);
    EXPECT_EQ(source->Clip().Name(), "Startup");
    EXPECT_TRUE(source->IsPlaying());
    Runtime::Frame();
    EXPECT_EQ(source->Clip().Name(), "FullSpeed")
        << "the timer fires when the startup clip has played";
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, SettingsAreKeptAsWrittenWithinTheirRanges) {
    LogCapture log;
    Ref<AudioSource> source = MakeSource();
    source->SetVolume(0.95f);
    EXPECT_EQ(source->Volume(), 0.95f);
    // Finite values outside 0 to 1 are clamped without an error; the count below covers only the
    // two calls that follow.
    source->SetVolume(1.5f);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-2);
    EXPECT_EQ(source->Volume(), 0.0f);
    // NaN cannot be clamped and a pitch of 0 is not accepted. Both calls log an error and leave
    // the old value: volume 0 from the clamp above, and pitch at its default of 1.
    source->SetVolume(NAN);
    source->SetPitch(0);
    EXPECT_EQ(source->Volume(), 0.0f);
    EXPECT_EQ(source->Pitch(), 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2) << log.Dump();

    source->Play();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "has no clip to play"));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(AudioClip::Create("Bad", -1).IsValid());
    // 22050 samples at 44100 per second last 0.5 s.
    EXPECT_NEAR(AudioClip::FromSamples("Beep", std::vector<float>(22050), 44100).Length(), 0.5f,
                1e-6f);
}

TEST_F(AudioSourceTest, MutedSourcesPlayOnAndInactiveOnesStop) {
    Ref<AudioSource> source = MakeSource({.clip = AudioClip::Create("Crash", 2), .mute = true});
    source->Play();
    source->PlayOneShot(AudioClip::Create("Click", 0.1f));
    // The one-shot lasts 0.1 s, or six frames, so it is still listed after three and gone after
    // six. The main clip of 2 s plays on beside it.
    Runtime::RunFrames(3);
    EXPECT_TRUE(source->IsPlaying()) << "muted, but playing";
    EXPECT_EQ(source->OneShots().size(), 1u);
    Runtime::RunFrames(3);
    EXPECT_TRUE(source->OneShots().empty()) << "a one-shot ends after its length";
    // No frame runs before the check, so the source has to stop within this call.
    source->Object().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
}

// The audio pass looks only at the sources that sound: one played while off holds until it is
// live, one destroyed while playing leaves the pass, one stopped and played again advances again.
TEST_F(AudioSourceTest, SourcesThatStartOrStopSoundingJoinAndLeaveTheAudioPass) {
    const AudioClip bell = AudioClip::Create("Bell", 2);
    Ref<AudioSource> waiting = MakeSource({.clip = bell});
    Ref<AudioSource> doomed = MakeSource({.clip = bell});
    Ref<AudioSource> again = MakeSource({.clip = bell});
    // The order matters: switching a playing source off stops it, as the test above shows, while
    // Play on a source already off is remembered until it is live.
    waiting->Object().SetActive(false);
    waiting->Play();
    doomed->Play();
    again->Play();
    Runtime::RunFrames(3);
    EXPECT_EQ(waiting->Time(), 0) << "a source that is not live holds its time";
    EXPECT_NEAR(again->Time(), 3.0f / 60, 1e-5f);
    // The object goes while its source is sounding, so the two frames below must run without
    // touching it. The Ref then tests false.
    SceneObject::Destroy(Ref<SceneObject>(&doomed->Object()));
    again->Stop();
    Runtime::RunFrames(2);
    EXPECT_FALSE(doomed);
    // Play starts from 0, so the three frames before the stop do not count: 30/60 is expected, not
    // 33/60.
    again->Play();
    waiting->Object().SetActive(true);
    Runtime::RunFrames(30);
    EXPECT_NEAR(again->Time(), 30.0f / 60, 1e-5f) << "played again after it stopped";
    EXPECT_NEAR(waiting->Time(), 30.0f / 60, 1e-5f) << "live since 30 frames";
    EXPECT_TRUE(waiting->IsPlaying() && again->IsPlaying());
}
