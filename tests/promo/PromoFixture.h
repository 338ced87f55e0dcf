#pragma once
// A fresh runtime and settings for each library test, with the store host, package and host
// player class of the tests, and a few helpers for the library's screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/services/App.h"
#include "platform/services/HostUiThread.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "tests/support/Printers.h"

namespace promotest {

inline const std::string Store = "https://store.test/store/apps/";

class PromoTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Log::SetEcho(false);
        platform::Runtime::Reset();
        platform::Settings::Reset();
        platform::Prefs::DeleteAll();
        platform::Settings::Set("store.webHost", "store.test");
        platform::Settings::Set("package.identifier", "com.example.thisgame");
        platform::Settings::Set("developer.name", "Halvend+Game+Studio");
        platform::Settings::Set("android.useIdentity", true);
        platform::Settings::Set("host.playerClass", "test.HostPlayer");
        platform::Settings::Set("ads.interstitialUnit", "test-interstitial");
        platform::Settings::Set("ads.rewardedUnit", "test-rewarded");
        platform::Settings::Set("ads.bannerUnit", "test-banner");
        platform::Settings::Set("ads.videoGameId", "1234567");
    }
    void TearDown() override {
        platform::HostUiThread::Stop();
        platform::Runtime::Reset();
        platform::Settings::Reset();
    }
    static std::vector<std::string> Opened() { return platform::App::OpenedUrls(); }
};

}  // namespace promotest
