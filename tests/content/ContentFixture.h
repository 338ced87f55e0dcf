#pragma once
// A fresh runtime for each content test, one fixed step per frame, and the bundled content
// folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/core/Runtime.h"
#include "platform/physics/Physics.h"

namespace contenttest {

class ContentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Runtime::Reset();
        platform::Runtime::SetFrameTime(platform::Physics::FixedStep);
    }
    void TearDown() override { platform::Runtime::Reset(); }

    static std::string ContentDir() {
        const char* root = std::getenv("RAILGAME_SOURCE_DIR");
        return std::string(root ? root : ".") + "/content";
    }
};

}  // namespace contenttest
