// The app: quitting after the frame, opening addresses safely, identity from the settings.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>

#include "platform/core/Behaviour.h"
#include "platform/core/Builder.h"
#include "platform/services/App.h"
#include "tests/services/ServicesFixture.h"

namespace platform {
namespace {

using AppTest = test::ServicesTest;

// Asks to quit in Update and counts both phases, which shows whether LateUpdate still runs in the
// frame that asked.
class Quitter : public Behaviour {
  public:
    int updates = 0;
    int lateUpdates = 0;
    void Update() override {
        ++updates;
        App::Quit();
    }
    void LateUpdate() override { ++lateUpdates; }
};

TEST_F(AppTest, QuitEndsTheLoopAfterTheCurrentFrame) {
    Ref<Quitter> q = ObjectBuilder("Quitter").Add<Quitter>().Get<Quitter>();
    // Ten frames are requested, so an ignored quit would show as ten updates instead of one.
    Runtime::RunFrames(10);
    EXPECT_TRUE(App::IsQuitting());
    EXPECT_EQ(q->updates, 1);
    EXPECT_EQ(q->lateUpdates, 1) << "the frame that asked runs to its end";
}

TEST_F(AppTest, OnlyHttpHttpsAndMarketAddressesOpen) {
    // The last entry pins that the scheme is matched without regard to case.
    for (const char* url :
         {"https://store.example.invalid/store/apps/details?id=a.b", "http://example.invalid/",
          "market://details?id=org.example.other", "HTTPS://EXAMPLE.INVALID/"}) {
        EXPECT_TRUE(App::OpenURL(url)) << url;
    }
    LogCapture log;
    // Besides foreign schemes, the list covers white space, a line break, an empty address, a
    // missing host, a missing double slash and a leading dash, which an opener could take for an
    // option.
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "intent://x", "https://a b", "https://a\nb",
          "", "https://", "market:details", "-https://x"}) {
        EXPECT_FALSE(App::OpenURL(url)) << url;
    }
    EXPECT_EQ(App::OpenedUrls().size(), 4u) << "refused addresses are not recorded as opened";
    EXPECT_EQ(log.Count(LogLevel::Error), 9) << log.Dump();
    EXPECT_FALSE(log.Has(LogLevel::Error, "a\nb")) << "control characters never reach the log";
}

TEST_F(AppTest, InAWindowTheAddressReachesTheOpenerAsOneArgumentWithoutAShell) {
    // A stand-in opener that writes what it was given.
    std::string fake = temp.File("xdg-open");
    // The script writes to a temporary name and then renames it, so the wait below cannot see a
    // half-written file.
    test::WriteFile(fake,
                    "#!/bin/sh\nprintf '%s' \"$1\" > \"$(dirname \"$0\")/got.tmp\"\n"
                    "mv \"$(dirname \"$0\")/got.tmp\" \"$(dirname \"$0\")/got\"\n");
    chmod(fake.c_str(), 0755);
    setenv("PATH", (temp.path + ":/usr/bin:/bin").c_str(), 1);
    App::SetDesktopOpening(true);
    // Holds command substitution, backticks, quotes and a semicolon. ${IFS} stands where a shell
    // command needs a space, since an address with a real space is refused. A shell would alter
    // the text or create the file checked below.
    std::string url = "https://example.invalid/?q=$(touch${IFS}pwned);x=`id`&y='z'";
    ASSERT_TRUE(App::OpenURL(url));
    ASSERT_TRUE(FramesUntil([&] { return std::filesystem::exists(temp.File("got")); }, 5.0));
    EXPECT_EQ(test::ReadFile(temp.File("got")), url);
    EXPECT_FALSE(std::filesystem::exists(temp.File("pwned")));
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST_F(AppTest, IdentityComesFromTheSettingsAndIsAndroidByDefault) {
    EXPECT_TRUE(App::IsAndroid());
    // Changed after the first question, so the answer has to follow the current setting and not a
    // remembered one.
    Settings::Set("android.useIdentity", false);
    EXPECT_FALSE(App::IsAndroid());
    Settings::Set("package.identifier", "org.example.train");
    Settings::Set("store.webHost", "store.example.invalid");
    EXPECT_EQ(App::PackageIdentifier(), "org.example.train");
    EXPECT_EQ(App::StoreWebHost(), "store.example.invalid");
}

}  // namespace
}  // namespace platform
