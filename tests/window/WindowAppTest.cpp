// Opening and keeping the window: headless without a display, silent without a sound device,
// and drawing again after the runtime is reset.
#include <stdlib.h>

#include <string>

#include "platform/core/Builder.h"
#include "platform/present/Camera.h"
#include "platform/present/Screen.h"
#include "tests/window/WindowFixture.h"

using namespace platform;

namespace {

class WindowAppTest : public windowtest::WindowTest {};

// Unsets an environment variable while it lives.
class Unset {
  public:
    explicit Unset(const char* n) : name(n) {
        if (const char* v = getenv(n)) saved = v;
        unsetenv(n);
    }
    ~Unset() {
        if (!saved.empty()) setenv(name, saved.c_str(), 1);
    }
    Unset(const Unset&) = delete;
    Unset& operator=(const Unset&) = delete;

  private:
    const char* name;
    std::string saved;
};

TEST(WindowAppHeadlessTest, WithoutADisplayNoWindowOpensAndTheGameRunsOn) {
    Unset display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    Runtime::Reset();
    LogCapture log;
    EXPECT_FALSE(WindowApp::Open(320, 240));
    EXPECT_FALSE(WindowApp::IsOpen());
    EXPECT_TRUE(log.Has(LogLevel::Info, "no display")) << log.Dump();
    WindowApp::PollEvents();
    Runtime::Frame();
    EXPECT_FALSE(WindowApp::SaveScreenshot("never.png"));
    EXPECT_TRUE(log.HasError("no window is open")) << log.Dump();
}

TEST_F(WindowAppTest, WithoutASoundDeviceTheWindowOpensSilentAndSaysSo) {
    WindowApp::Close();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture log;
    ASSERT_TRUE(WindowApp::Open(windowtest::Width, windowtest::Height));
    EXPECT_FALSE(WindowApp::HasSound());
    EXPECT_TRUE(log.Has(LogLevel::Error, "AUDIO:")) << log.Dump();
    Frame();
    EXPECT_EQ(WindowApp::FramesDrawn(), 1);
}

TEST_F(WindowAppTest, AfterARuntimeResetTheWindowDrawsAgainAtItsSize) {
    Frame();
    EXPECT_EQ(WindowApp::FramesDrawn(), 1);
    Runtime::Reset();  // drops every system and sets the screen back to its default
    Frame();
    EXPECT_EQ(WindowApp::FramesDrawn(), 2);
    EXPECT_EQ(Screen::Width(), windowtest::Width);
    EXPECT_EQ(Screen::Height(), windowtest::Height);
}

}  // namespace
