/*
 * Gives presentation tests a clean start and a shared record of what was called. SetUp resets the
 * runtime, fixes the screen at 1280 x 720 and empties the call list; probes and test lambdas then
 * append to that list, and Joined turns it into one string to compare. TearDown resets the runtime
 * again but leaves the list for the next SetUp to clear.
 */
#pragma once
// Fresh runtime and screen for each test, and a behaviour that records named calls.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/present/Screen.h"
#include "tests/support/Printers.h"

namespace presenttest {

// An inline function with a local static gives all source files that include this header the same
// list.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Declares methods callable by name and records each call as "<tag>.<method>[:<arg>]".
class Probe : public platform::Behaviour {
  public:
    std::string tag = "p";
    void DeclareMethods(platform::MethodTable& t) override {
        t.Add("Hit", &Probe::Hit);
        t.Add("HitWith", &Probe::HitWith);
        t.Add("Track", &Probe::Track);
        t.Add("Fail", &Probe::Fail);
    }
    void Hit() { Calls().push_back(tag + ".Hit"); }
    void HitWith(int v) { Calls().push_back(tag + ".HitWith:" + std::to_string(v)); }
    // Values stay on the probe and out of Calls(), so tests can compare them as numbers with a
    // tolerance.
    void Track(float v) { values.push_back(v); }
    void Fail() { throw std::runtime_error("boom"); }
    std::vector<float> values;
};

class PresentTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Runtime::Reset();
        platform::Screen::SetSize(1280, 720);
        Calls().clear();
    }
    void TearDown() override { platform::Runtime::Reset(); }

    static std::string Joined() {
        std::string s;
        // The space is added only once s has text: no calls give "", two give "a b".
        for (auto& c : Calls()) s += (s.empty() ? "" : " ") + c;
        return s;
    }
};

}  // namespace presenttest
