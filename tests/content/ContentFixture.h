#pragma once
// A fresh runtime for each content test, one fixed step per frame, the bundled content folder
// and its default settings.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/ContentData.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Physics.h"
#include "platform/services/Settings.h"
#include "tests/support/Printers.h"

namespace contenttest {

class ContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Runtime::Reset();
        platform::Runtime::SetFrameTime(platform::Physics::FixedStep);
        platform::Settings::Reset();
        ASSERT_TRUE(
            platform::Settings::LoadDefaults(content::ContentData::Folder() + "/settings.json"));
    }
    void TearDown() override {
        platform::Runtime::Reset();
        platform::Settings::Reset();
    }

    static std::string ContentDir() {
        const char* root = std::getenv("RAILGAME_SOURCE_DIR");
        return std::string(root ? root : ".") + "/content";
    }
};

}  // namespace contenttest
