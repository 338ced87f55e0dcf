// The sound device without a sound card: one clear line of ours, none of the sound libraries'.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/window/AudioOutput.h"
#include "tests/services/TempDir.h"

using namespace platform;

TEST(AudioOutputTest, WithoutASoundDeviceOnlyOurLineIsPrinted) {
    // ALSA asked for a card that is not there prints its own page of errors.
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "hw:97,0", 1);
    test::TempDir dir;
    const std::string captured = dir.File("stderr.txt");
    std::fflush(stderr);
    int saved = dup(STDERR_FILENO);
    ASSERT_TRUE(std::freopen(captured.c_str(), "w", stderr));
    LogCapture log;
    AudioOutput out;
    bool opened = out.Open();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    if (opened) GTEST_SKIP() << "a sound device answered";
    std::ifstream in(captured);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str().find("ALSA lib"), std::string::npos) << text.str();
    EXPECT_TRUE(log.HasError("AUDIO: ")) << log.Dump();
}
