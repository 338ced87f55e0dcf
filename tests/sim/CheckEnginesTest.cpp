/*
 * Checks that CheckEngines leaves active only the model whose 1-based position equals
 * UIcontrols::Engineselected. Make builds the numbered models and the component that holds them,
 * and Shown turns their active flags into a string with one digit per model, so choice 3 of 5
 * reads "00100". The choice has to be set before Make, because the models are first switched while
 * the component is being built.
 */
#include <gtest/gtest.h>

#include "platform/present/InputFeed.h"
#include "sim/CheckEngines.h"
#include "tests/sim/TrainFixture.h"

using namespace platform;
using namespace simtest;

namespace {

class CheckEnginesTest : public TrainTest {
  protected:
    // Five engine models, all shown as the template stores them.
    Ref<CheckEngines> Make(int models = 5) {
        BuildScope scope;
        auto root = Build("Models");
        std::vector<Ref<SceneObject>> all;
        for (int i = 0; i < models; ++i) all.push_back(root.Child("Model" + std::to_string(i + 1)));
        root.With<CheckEngines>([&](CheckEngines& c) { c._Allobjects = all; });
        return root.Get<CheckEngines>();
    }
    static std::string Shown(const Ref<CheckEngines>& c) {
        std::string s;
        for (auto& m : c->_Allobjects) s += m->ActiveSelf() ? "1" : "0";
        return s;
    }
};

TEST_F(CheckEnginesTest, OnlyTheChosenTrainsModelIsShown) {
    UIcontrols::Engineselected = 3;
    Ref<CheckEngines> c = Make();
    EXPECT_EQ(Shown(c), "00100");
}

TEST_F(CheckEnginesTest, SpaceShowsTheModelChosenSinceUnlessDebugKeysAreOff) {
    for (bool debug : {true, false}) {
        SCOPED_TRACE(debug ? "debug keys on" : "debug keys off");
        // The second pass expects model 1 to be shown, so this has to undo the 4 that the first
        // pass chose.
        SetUp();
        Settings::Set("debug_keys", debug);
        Ref<CheckEngines> c = Make();
        Runtime::Frame();
        UIcontrols::Engineselected = 4;
        InputFeed::PressKey(Key::Space);
        Runtime::Frame();
        EXPECT_EQ(Shown(c), debug ? "00010" : "10000");
    }
}

TEST_F(CheckEnginesTest, AChoiceWithoutAModelIsLoggedAndHidesThemAll) {
    LogCapture log;
    UIcontrols::Engineselected = 5;
    // Position 5 lies past the end of three models, so no digit may be 1.
    Ref<CheckEngines> c = Make(3);
    EXPECT_TRUE(log.HasError("_Allobjects holds 3 models; train 5 has none")) << log.Dump();
    EXPECT_EQ(Shown(c), "000");
}

}  // namespace
