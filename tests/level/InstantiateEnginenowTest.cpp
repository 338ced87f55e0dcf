/*
 * Checks that a level's train is made from the template registered as "Train" before any Start
 * runs. LoadLevel adds a scene with a probe, two markers and a spawner, loads it and runs one
 * frame; the probe's Start then notes what Engine::Obj offers. Cases with bad scene data read the
 * log and look at what the scene still holds. The last case covers the save defaults written by a
 * theme holder.
 */
#include <gtest/gtest.h>

#include "frontend/Upgradepage.h"
#include "level/InstantiateEnginenow.h"
#include "level/InstantiateThemePieces.h"
#include "platform/core/Resources.h"
#include "platform/core/Scenes.h"
#include "platform/services/Prefs.h"
#include "tests/level/TrainSceneFixture.h"

using namespace platform;
using leveltest::TrainSceneTest;

namespace {

// Notes at its start what a HUD or camera would find.
class StartProbe : public Behaviour {
  public:
    // Static, so a test can read the result without a handle to the probe, which is built inside
    // the scene's lambda. SetUp clears both flags, or one test's result would carry over to the
    // next.
    static inline bool sawTrain = false;
    static inline bool sawMarker = false;
    void Start() override {
        sawTrain = static_cast<bool>(Engine::Obj);
        sawMarker = Engine::Obj && Engine::Obj->MainEnginepositionobject;
    }
};

class TrainCreationTest : public TrainSceneTest {
  protected:
    void SetUp() override {
        TrainSceneTest::SetUp();
        StartProbe::sawTrain = StartProbe::sawMarker = false;
    }
    // A level scene: the probe is made first, so only the creation order can hand it the train.
    void LoadLevel(bool withInstancepos = true) {
        // The scene count goes into the name because one test loads several levels, each with its
        // own lambda.
        std::string name = "Level" + std::to_string(Scenes::Count());
        Scenes::Add(name, [withInstancepos] {
            Build("Hud").Add<StartProbe>();
            auto at = Build("Instancepos").At({100, 0, -2000}).Euler({0, 90, 0});
            auto marker = Build("MainEnginepos").At({120, 0, -2000});
            Build("Spawner").With<InstantiateEnginenow>([&](InstantiateEnginenow& s) {
                if (withInstancepos) s.Instancepos = at;
                s.MainEnginepos = marker;
            });
        });
        Scenes::Load(name);
        Runtime::Frame();
    }
    static void RegisterTrain() {
        Resources::Register("Train", [] { return BuildTrain().root; });
    }
};

}  // namespace

TEST_F(TrainCreationTest, TheTrainIsMadeWhileTheSceneIsBuiltSoEveryStartFindsIt) {
    RegisterTrain();
    LoadLevel();
    EXPECT_TRUE(StartProbe::sawTrain) << log.Dump();
    EXPECT_TRUE(StartProbe::sawMarker) << "the start marker is handed over before any start";
    ASSERT_TRUE(Engine::Obj);
    const Transform& t = Engine::Obj->GetTransform();
    // The marker stands 20 units further along x, so this position shows that Instancepos, not the
    // marker, places the train.
    EXPECT_EQ(t.Position(), Vector3(100, 0, -2000));
    EXPECT_NEAR(t.EulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(t.Parent(), nullptr);
    EXPECT_EQ(Engine::Obj->MainEnginepositionobject->Name(), "MainEnginepos");
}

TEST_F(TrainCreationTest, BadSceneDataIsReportedAndTheSceneStillLoads) {
    LoadLevel();  // no template at "Train"
    EXPECT_TRUE(log.HasError("no stored template at \"Train\"")) << log.Dump();
    EXPECT_FALSE(Engine::Obj);
    EXPECT_TRUE(SceneObject::Find("Spawner"));

    // The same path is registered again with a root that has no Engine, and later with a real
    // train. The log is not cleared between the loads, so each check looks for a message of its
    // own.
    Resources::Register("Train", [] { return Build("Wagon").Object(); });
    LoadLevel();
    EXPECT_TRUE(log.HasError("the root of \"Train\" carries no Engine")) << log.Dump();

    RegisterTrain();
    LoadLevel(false);
    EXPECT_TRUE(log.HasError("Instancepos is not set")) << log.Dump();
    EXPECT_TRUE(Engine::Obj) << "the train is still made, where its template puts it";
}

TEST_F(TrainCreationTest, AThemePiecesHolderWritesTheSaveDefaultsAtCreation) {
    // The store is emptied first, and the fallbacks -1 and "" differ from the expected values, so
    // a default that was not written fails the check.
    Prefs::DeleteAll();
    Build("Themes").Add<InstantiateThemePieces>();
    EXPECT_EQ(Prefs::GetInt(Upgradepage::TotalCash, -1), 1000);
    EXPECT_EQ(Prefs::GetString(Upgradepage::Totallevelsunlocked, "").substr(0, 2), "10");
    EXPECT_FALSE(InstantiateThemePieces::Obj) << "nothing assigns the record's singleton";
}
