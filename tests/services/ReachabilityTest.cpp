// Reachability from the setting, and the machine's interfaces for "auto".
#include <gtest/gtest.h>

#include "platform/services/Reachability.h"
#include "tests/services/ServicesFixture.h"

namespace platform {
namespace {

using ReachabilityTest = test::ServicesTest;

// The loop sets each fixed value and reads it straight back, so a change to the setting must take
// effect on the next Current() call. Case values are built in place, and the setting text is
// streamed into the failure message to show which row broke.
TEST_F(ReachabilityTest, TheSettingDecides) {
    struct Case {
        const char* setting;
        NetworkReachability expected;
    };
    for (const Case& c : {Case{"none", NetworkReachability::NotReachable},
                          Case{"carrier", NetworkReachability::ViaCarrierData},
                          Case{"lan", NetworkReachability::ViaLocalAreaNetwork}}) {
        Settings::Set("reachability", c.setting);
        EXPECT_EQ(Reachability::Current(), c.expected) << c.setting;
    }
    Settings::Set("reachability", "none");
    EXPECT_FALSE(Reachability::IsReachable());
}

TEST_F(ReachabilityTest, AnUnknownSettingIsAnErrorOnceAndCountsAsAuto) {
    Settings::Set("reachability", "auto");
    // The result for "auto" depends on the machine running the test, so it is read first as the
    // baseline and not hard-coded.
    NetworkReachability automatic = Reachability::Current();
    LogCapture log;
    Settings::Set("reachability", "wifi");
    EXPECT_EQ(Reachability::Current(), automatic);
    // The second read of the same bad value checks that the error is logged once, not per call.
    EXPECT_EQ(Reachability::Current(), automatic);
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Dump();
    EXPECT_TRUE(log.HasError("use auto, none, carrier or lan")) << log.Dump();
}

}  // namespace
}  // namespace platform
