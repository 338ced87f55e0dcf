/*
 * Gives tests a way to check the order of lifecycle callbacks as plain text. Recorders append to
 * one journal shared by the whole program, and Joined turns it into a single string to compare.
 * The fixture resets the runtime around each test and empties the journal before it, so entries do
 * not carry over.
 */
#pragma once
// Fresh runtime for each test, plus a behaviour that records its callbacks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "tests/support/Printers.h"

namespace coretest {

// A static inside an inline function is one object for all source files that include this header.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Records "<tag>.<callback>" for each lifecycle callback.
class Recorder : public platform::Behaviour {
  public:
    std::string tag = "r";
    int priority = 0;
    void Awake() override { Journal().push_back(tag + ".Awake"); }
    void OnEnable() override { Journal().push_back(tag + ".OnEnable"); }
    void Start() override { Journal().push_back(tag + ".Start"); }
    // Counted and not journalled, so the journal does not grow with the number of frames run.
    void Update() override { ++updates; }
    void OnDisable() override { Journal().push_back(tag + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(tag + ".OnDestroy"); }
    int StartPriority() const override { return priority; }
    // Makes both methods callable by name.
    void DeclareMethods(platform::MethodTable& t) override {
        t.Add("Ping", &Recorder::Ping);
        t.Add("PingWith", &Recorder::PingWith);
    }
    void Ping() {
        // The frame number shows when a call arrived, as in "r.Ping@3".
        Journal().push_back(tag + ".Ping@" + std::to_string(platform::Time::FrameCount()));
    }
    void PingWith(int v) { Journal().push_back(tag + ".PingWith" + std::to_string(v)); }
    int updates = 0;
};

class CoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::Runtime::Reset();
        // Cleared after the reset, so that anything the reset itself journals is dropped too.
        Journal().clear();
    }
    void TearDown() override { platform::Runtime::Reset(); }

    static Recorder& AddRecorder(platform::ObjectBuilder& b, const std::string& tag,
                                 int priority = 0) {
        b.With<Recorder>([&](Recorder& r) {
            r.tag = tag;
            r.priority = priority;
        });
        // The last Recorder is the one just added, even if the object already had others.
        return *b.Object()->GetComponents<Recorder>().back();
    }
    static std::string Joined() {
        std::string s;
        for (auto& e : Journal()) s += (s.empty() ? "" : " ") + e;
        return s;
    }
};

}  // namespace coretest
