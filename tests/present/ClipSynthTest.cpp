// The synthesised clips the game can use: audible, bounded, as long as asked, seamless loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/present/ClipSynth.h"

using namespace platform;

namespace {

// Root mean square, a measure of loudness. An empty clip gives 0 instead of a division by zero,
// and so fails the loudness check. The sum is a double because a clip has many thousands of small
// squares to add.
double Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float x : s) sum += static_cast<double>(x) * x;
    return s.empty() ? 0 : std::sqrt(sum / static_cast<double>(s.size()));
}

TEST(WindowSynthTest, SynthesisedClipsAreAudibleBoundedAndAsLongAsAsked) {
    // The third note has frequency 0 but still takes its time: 0.15 + 0.15 + 0.05 + 0.3 gives the
    // 0.65 s expected of the jingle.
    const Note tune[] = {{523.3f, 0.15f}, {659.3f, 0.15f}, {0, 0.05f}, {784.0f, 0.3f}};
    struct Case {
        AudioClip clip;
        float seconds;
    };
    for (const Case& c :
         {Case{ClipSynth::EngineHum("hum", 55, 4), 2.0f},
          Case{ClipSynth::BrakeHiss("brake", 1.5f), 1.5f},
          Case{ClipSynth::Horn("horn", 1.2f), 1.2f}, Case{ClipSynth::Crash("crash", 2), 2.0f},
          Case{ClipSynth::Jingle("jingle", tune), 0.65f}}) {
        ASSERT_TRUE(c.clip) << c.clip.Name();
        EXPECT_EQ(c.clip.SampleRate(), ClipSynth::SampleRate);
        EXPECT_NEAR(c.clip.Length(), c.seconds, 0.001) << c.clip.Name();
        EXPECT_GT(Rms(c.clip.Samples()), 0.03) << c.clip.Name() << " is too quiet to hear";
        float peak = 0;
        for (float s : c.clip.Samples()) peak = std::max(peak, std::fabs(s));
        EXPECT_LE(peak, 1.0f) << c.clip.Name() << " would clip";
    }
    // The samples are compared exactly, so neither the name nor anything that changes between
    // calls may affect them.
    EXPECT_EQ(ClipSynth::Horn("a", 1).Samples(), ClipSynth::Horn("b", 1).Samples())
        << "the same every time";
}

// A loop that does not end where it began clicks at every wrap.
TEST(WindowSynthTest, TheEngineHumLoopsWithoutAJump) {
    for (const AudioClip& clip :
         {ClipSynth::EngineHum("hum", 47.3f, 3.3f), ClipSynth::EngineHum("fast", 113.7f, 7.9f)}) {
        const auto& s = clip.Samples();
        float largestStep = 0;
        for (std::size_t i = 1; i < s.size(); ++i)
            largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
        // When looping, the first sample follows the last, so the two need not be equal. Their
        // difference may only be as large as a normal step inside the clip, plus 1% for rounding.
        EXPECT_LE(std::fabs(s.front() - s.back()), largestStep * 1.01f)
            << clip.Name() << ": the seam jumps";
    }
}

}  // namespace
