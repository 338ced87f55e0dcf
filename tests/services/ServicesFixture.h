#pragma once
// Fresh runtime and settings for each services test, with the data folder in a temporary
// folder, plus helpers that step frames while real time passes (for transfers and threads).
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/services/Settings.h"
#include "tests/services/TempDir.h"
#include "tests/support/Printers.h"

namespace platform::test {

class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Loopback servers only: no proxy may take the tests' requests elsewhere.
        for (const char* name :
             {"http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
            unsetenv(name);
        }
        Runtime::Reset();
        Settings::Reset();
        Settings::Set("data.folder", temp.path);
    }
    void TearDown() override {
        Runtime::Reset();
        Settings::Reset();
    }

    // Steps frames, letting real time pass, until `done` holds or `seconds` of wall time pass.
    static bool FramesUntil(const std::function<bool()>& done, double seconds = 5.0) {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Runtime::Frame();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    TempDir temp;
};

}  // namespace platform::test
