// The mixer's output for known clips.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/window/AudioMixer.h"

using namespace platform;

namespace {

// Keeps six characters and cuts rather than rounds: 0.4 prints as "0.4000" and -0.5 as "-0.500".
// The texts serve both failure messages and whole-buffer comparisons.
std::string Joined(const std::vector<float>& v) {
    std::string s;
    for (float x : v) s += (s.empty() ? "" : " ") + std::to_string(x).substr(0, 6);
    return s;
}

Voice VoiceOf(std::vector<float> samples, int rate, float volume = 1, bool loop = false) {
    Voice v{.clip = AudioClip::FromSamples("test", std::move(samples), rate)};
    v.volume = volume;
    v.loop = loop;
    return v;
}

struct MixCase {
    const char* what;
    std::vector<Voice> voices;
    int outputRate;
    std::size_t frames;
    std::vector<float> expected;
    float master = 1;
};

TEST(WindowMixerTest, MixesKnownClipsByVolumeLoopMutePitchAndRate) {
    Voice muted = VoiceOf({0.5f, 0.5f}, 100, 1, true);
    muted.mute = true;
    Voice fast = VoiceOf({0.0f, 0.1f, 0.2f, 0.3f, 0.4f}, 100);
    fast.pitch = 2;
    // Each output frame advances a voice by clip rate / output rate x pitch. At 50 into 100 the
    // positions are 0, 0.5, 1, 1.5 and 2: the second is a blend, the fourth holds the last sample,
    // and the fifth is past the end and silent. At pitch 2 they are 0, 2, 4 and 6.
    const std::vector<MixCase> cases = {
        {"a clip at half volume, then silence",
         {VoiceOf({0.5f, -0.5f, 0.25f, 1.0f}, 100, 0.5f)},
         100,
         6,
         {0.25f, -0.25f, 0.125f, 0.5f, 0, 0}},
        {"a loop wraps",
         {VoiceOf({0.1f, 0.2f, 0.3f}, 100, 1, true)},
         100,
         7,
         {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f}},
        {"mute is silent", {muted}, 100, 3, {0, 0, 0}},
        {"voices add and clip at 1",
         {VoiceOf({0.8f, -0.8f}, 100), VoiceOf({0.7f, -0.7f}, 100)},
         100,
         2,
         {1, -1}},
        {"a volume above 1 counts as 1", {VoiceOf({0.4f}, 100, 3)}, 100, 1, {0.4f}},
        {"a clip of half the rate is stretched between its samples",
         {VoiceOf({0, 1}, 50)},
         100,
         5,
         {0, 0.5f, 1, 1, 0}},
        {"pitch 2 plays every other sample", {fast}, 100, 4, {0, 0.2f, 0.4f, 0}},
        {"master volume 0 is silent", {VoiceOf({0.5f}, 100, 1, true)}, 100, 2, {0, 0}, 0.0f},
    };
    // Taken by value because Mix moves the voices' positions, while the table is const.
    for (MixCase c : cases) {
        // The 9 lies outside the output range, so a frame that Mix leaves alone shows up at once.
        std::vector<float> out(c.frames, 9.0f);  // overwritten, never added to
        AudioMixer::Mix(c.voices, out, c.outputRate, c.master);
        ASSERT_EQ(out.size(), c.expected.size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            EXPECT_NEAR(out[i], c.expected[i], 1e-5)
                << c.what << ": expected " << Joined(c.expected) << ", got " << Joined(out);
        }
    }
}

TEST(WindowMixerTest, VoicesCarryTheirPlaceFromOneBufferToTheNext) {
    std::vector<Voice> voices = {VoiceOf({0.1f, 0.2f, 0.3f, 0.4f, 0.5f}, 100),
                                 VoiceOf({0.5f, 0.5f}, 100, 1, true)};
    voices[1].mute = true;
    // Three frames each: the five-sample voice plays three in the first buffer and its last two in
    // the second, so that one ends with a silent frame.
    std::vector<float> first(3), second(3);
    AudioMixer::Mix(voices, first, 100);
    EXPECT_FALSE(voices[0].finished);
    AudioMixer::Mix(voices, second, 100);
    EXPECT_EQ(Joined(second), Joined({0.4f, 0.5f, 0}));
    EXPECT_TRUE(voices[0].finished);
    EXPECT_FALSE(voices[1].finished) << "a muted loop plays on";
    // Position must advance even while muted: 6 frames over 2 samples is three full rounds, back
    // at 0.
    EXPECT_DOUBLE_EQ(voices[1].position, 0)
        << "six samples of a two-sample loop end where it began";
}

}  // namespace
