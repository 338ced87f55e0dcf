// Audio sources reach SDL's sound device, mixed by the window's player. SDL's "disk" driver
// stands in for a sound card: it writes what the device plays to a file, in real time.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <fstream>
#include <thread>
#include <vector>

#include "platform/core/Builder.h"
#include "platform/core/Runtime.h"
#include "platform/present/AudioListener.h"
#include "platform/present/AudioSource.h"
#include "platform/window/SoundPlayer.h"
#include "tests/window/WindowFixture.h"

using namespace platform;

namespace {

// Plays clips of one constant value through the real player and checks either the recorded samples
// or the number of voices. A flat clip makes the mix easy to predict: value times volume should
// appear in the file. Each test runs frames in real time, first the runtime and then the player,
// since the device consumes sound by the clock. Played() closes the player, so it has to come
// after the last frame.
AudioClip Constant(float value, float seconds) {
    return AudioClip::FromSamples(
        "constant", std::vector<float>(static_cast<std::size_t>(seconds * 22050), value), 22050);
}

class WindowSoundTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Reset();
        // SDL reads these variables when the audio device opens, so they must be set before
        // Open().
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        if (!player.Open()) GTEST_SKIP() << "SDL's disk sound driver is not available";
        Build("Ears").Add<AudioListener>();
    }
    void TearDown() override {
        // Also runs after a skip, and a second time after Played(), so Close() has to accept a
        // player that is not open.
        player.Close();
        Runtime::Reset();
    }
    // One frame in real time, as the window runs it.
    void Frame() {
        Runtime::Frame();
        player.Update(1.0f / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    std::vector<float> Played() {
        // Closing first ends the writing, so the file is complete when it is read.
        player.Close();
        std::ifstream in(output, std::ios::binary);
        std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        // The bytes are taken as raw floats. Integer division drops an incomplete last sample: 10
        // bytes give 2.
        std::vector<float> samples(bytes.size() / sizeof(float));
        std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
        return samples;
    }

    platform::test::TempDir dir;
    // Needs dir, so it must stay declared after it; members are initialised in order of
    // declaration.
    std::string output = dir.File("played.raw");
    SoundPlayer player;
};

TEST_F(WindowSoundTest, ASourcePlaysThroughTheDeviceAtItsVolumeUntilMuted) {
    auto source = Build("Engine").Add<AudioSource>(
        AudioSourceSettings{.clip = Constant(0.5f, 1), .volume = 0.5f, .loop = true});
    source.Get<AudioSource>()->Play();
    for (int i = 0; i < 25; ++i) Frame();
    source.Get<AudioSource>()->SetMute(true);
    for (int i = 0; i < 25; ++i) Frame();
    std::vector<float> played = Played();

    int atVolume = 0;
    float peak = 0;
    for (float s : played) {
        // Clip value 0.5 at volume 0.5 gives 0.25.
        if (std::fabs(s - 0.25f) < 0.005f) ++atVolume;
        peak = std::max(peak, std::fabs(s));
    }
    EXPECT_GT(atVolume, 4410) << "expected a tenth of a second or more at 0.25, of "
                              << played.size() << " samples";
    EXPECT_LT(peak, 0.2501f);
    // Must come before the loop: with fewer samples the unsigned subtraction would wrap to a huge
    // index.
    ASSERT_GT(played.size(), 2000u);
    for (std::size_t i = played.size() - 2000; i < played.size(); ++i) {
        ASSERT_EQ(played[i], 0.0f)
            << "sample " << i << " of " << played.size() << " after the mute";
    }
}

TEST_F(WindowSoundTest, OneShotsPlayOnceEachAndOutliveAStop) {
    auto object = Build("Horn").Add<AudioSource>(AudioSourceSettings{.clip = Constant(0.1f, 5)});
    AudioSource& source = *object.Get<AudioSource>();
    // A second long each, so a loaded machine's slow frames cannot play them out before the
    // checks below.
    source.PlayOneShot(Constant(0.2f, 1));
    source.PlayOneShot(Constant(0.3f, 1));
    Frame();
    EXPECT_EQ(player.VoiceCount(), 2);
    Frame();
    EXPECT_EQ(player.VoiceCount(), 2) << "a one-shot seen again is not played again";
    // The source's own clip adds a third voice beside the two one-shots.
    source.Play();
    Frame();
    EXPECT_EQ(player.VoiceCount(), 3);
    source.Stop();
    Frame();
    EXPECT_EQ(player.VoiceCount(), 2) << "stopping the source's clip leaves its one-shots playing";
    // At 16 ms or more a frame, 300 frames give at least 4.8 seconds for one-second sounds, and
    // the limit keeps a stuck voice from hanging the test.
    for (int i = 0; i < 300 && player.VoiceCount() > 0; ++i) Frame();
    EXPECT_EQ(player.VoiceCount(), 0) << "the one-shots should have played out";
}

}  // namespace
