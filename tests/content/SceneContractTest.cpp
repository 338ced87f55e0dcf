// The level scenes against what the game code looks up in them: the HUD's names and layout, the
// tags and what carries them, the level groups, the station set-up and its tables, the
// templates, and the tutorial's help triggers.
#include <functional>
#include <set>
#include <string>

#include "content/Content.h"
#include "content/ContentData.h"
#include "level/Camfollow.h"
#include "level/Enableallnow.h"
#include "level/InstantiateEnginenow.h"
#include "level/MouseOrbitImproved.h"
#include "level/UIcontrols.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scenes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/present/Animator.h"
#include "platform/present/AudioClip.h"
#include "platform/present/Screen.h"
#include "promo/QuorvelSdk.h"
#include "sim/AItrain.h"
#include "sim/AllstationsContainer.h"
#include "sim/CheckJunction.h"
#include "sim/CheckStation.h"
#include "sim/Engine.h"
#include "sim/SetTrackStatus.h"
#include "tests/content/ContentFixture.h"

using namespace platform;

namespace {

// Loads a level scene for a chosen level and looks up in it the names, tags, tables and templates
// that the game code relies on. Load registers the content, sets the level number, loads the scene
// and runs two frames, in that order. Each, Walk and Under then search the object tree through
// transforms, so they also reach inactive objects, such as the groups of levels not chosen.
// Expected values come from the same content tables that the scenes are checked against.
class SceneContractTest : public contenttest::ContentTest {
  protected:
    void Load(const std::string& scene, int level) {
        content::RegisterAll();
        // The level number is set before the scene loads, so that objects starting up with the
        // scene already find the chosen level.
        UIcontrols::LevelNumber = level;
        Scenes::Load(scene);
        Runtime::RunFrames(2);
    }
    // Every object under the named active roots, inactive ones included.
    static void Each(std::initializer_list<const char*> roots,
                     const std::function<void(SceneObject&)>& f) {
        for (const char* r : roots) {
            Ref<SceneObject> root = SceneObject::Find(r);
            // A failed ASSERT here returns from Each only, skipping the remaining roots; the
            // calling test is marked as failed but runs on.
            ASSERT_TRUE(root) << "no root object " << r;
            Walk(*root, f);
        }
    }
    // Visits an object before its children, depth first. The child count is read anew at each
    // step, so a visitor should not add or remove children.
    static void Walk(SceneObject& o, const std::function<void(SceneObject&)>& f) {
        f(o);
        for (int i = 0; i < o.GetTransform().ChildCount(); ++i)
            Walk(o.GetTransform().Child(i).Object(), f);
    }
    static Ref<SceneObject> Under(const char* root, const std::string& name) {
        Ref<SceneObject> found;
        // The walk has no early exit, so the test on found keeps the first match when several
        // objects share a name. The result stays null when none matches.
        Each({root}, [&](SceneObject& o) {
            if (!found && o.Name() == name) found = Ref<SceneObject>(&o);
        });
        return found;
    }
    std::string LevelScene() const { return content::ContentData::Levels().snm.LevelName; }
};

const char* const HudNames[] = {
    "Camview", "Reverse", "Retry",     "Next",           "LevelfailRetry", "LevelfailHome",
    "Pause",   "Resume",  "PauseHome", "Horn",           "Showmap",        "Closemap",
    "Zoomin",  "Zoomout", "Diskbrake", "Verticalbutton", "Horizontaltrack"};

}  // namespace

TEST_F(SceneContractTest, TheHudHoldsEveryTapNameFarFromTheWorld) {
    // The tutorial and the level scene each have to carry a complete HUD, so both go through the
    // same checks, with SCOPED_TRACE naming the scene in a failure.
    for (auto [scene, level] : {std::pair{std::string("LEVEL1"), 1}, std::pair{LevelScene(), 12}}) {
        SCOPED_TRACE(scene);
        LogCapture log;
        // The reset stands before each load so that the second scene is not checked against
        // objects left by the first.
        Runtime::Reset();
        Load(scene, level);
        EXPECT_FALSE(log.HasError("")) << log.Dump();
        EXPECT_TRUE(QuorvelSdk::Instance()) << "the scene carries the video-ad library object";
        for (const char* name : HudNames) {
            Ref<SceneObject> o = Under("HudFrame", name);
            ASSERT_TRUE(o) << "the HUD has no " << name;
            EXPECT_TRUE(o->GetComponent<Collider>())
                << name << " must carry a collider for the tap ray";
            // HUD objects lie beyond x = 45000, while colliders under Track must stay below 44000.
            // The gap of 1000 units keeps track colliders away from the HUD's tap targets.
            EXPECT_GT(o->GetTransform().Position().x, 45000) << name;
        }
        ASSERT_TRUE(UIcontrols::Obj);
        EXPECT_NEAR(SceneObject::Find("Verticalbutton")->GetTransform().Position().y, -4.12f, 1e-4f)
            << "throttle home";
        Each({"Track"}, [](SceneObject& o) {
            if (o.GetComponent<Collider>()) {
                EXPECT_LT(o.GetTransform().Position().x, 45000 - 1000) << o.Name();
            }
        });
        Ref<SceneObject> rig = SceneObject::FindWithTag("MainCamera");
        ASSERT_TRUE(rig && rig->GetComponent<Camfollow>() &&
                    rig->GetComponent<MouseOrbitImproved>());
        Ref<Camera> map = rig->GetComponent<Camfollow>()->Mapcamera;
        ASSERT_TRUE(map && map->IsOrthographic());
        EXPECT_GE(map->OrthographicSize(), 3000);
        EXPECT_LE(map->OrthographicSize(), 7000);
        EXPECT_LT(Vector3::Distance(map->GetTransform().Forward(), {0, -1, 0}), 1e-3f)
            << "the map looks straight down";
        // Looking straight down leaves the turn about the view axis open, so the up vector is
        // checked as well. With up along -x, the map could otherwise be rotated and still pass the
        // check above.
        EXPECT_LT(Vector3::Distance(map->GetTransform().Up(), {-1, 0, 0}), 1e-3f)
            << "screen-up along world -x";
    }
}

TEST_F(SceneContractTest, EveryTaggedObjectCarriesWhatItsTagPromises) {
    Load(LevelScene(), 45);
    std::set<std::string> tags;
    // The tags met are collected during the walk, because each check below applies only to objects
    // that carry its tag and would pass unnoticed if there were none.
    Each({"Track", "Levels", "BackgroundTrain"}, [&](SceneObject& o) {
        const std::string& tag = o.Tag();
        tags.insert(tag);
        Transform* parent = o.GetTransform().Parent();
        if (tag == "Turntrigger") {
            EXPECT_TRUE(o.GetComponent<CheckJunction>() &&
                        o.GetComponent<BoxCollider>()->IsTrigger());
        }
        if (tag == "SetorReset") {
            EXPECT_TRUE(o.GetComponent<SetTrackStatus>()) << o.Name();
        }
        // The tagged trigger is a child, and the station component sits on its parent, so a finish
        // trigger at the root or under another object fails.
        if (tag == "FinishStation") {
            EXPECT_TRUE(parent && parent->Object().GetComponent<CheckStation>()) << o.Name();
        }
        if (tag == "AIStartTrigger" || tag == "AITrain") {
            // Inside the visitor, ASSERT ends only the visit to this object, which is enough to
            // keep the null parent from being dereferenced.
            ASSERT_TRUE(parent);
            EXPECT_TRUE(parent->Object().GetComponent<Animator>()) << o.Name();
            EXPECT_TRUE(parent->Object().GetComponent<AItrain>()) << o.Name();
        }
        if (tag == "Obstacle") {
            EXPECT_NE(o.Layer(), 15) << o.Name();
        }
        if (tag == "FinishTrigger") {
            EXPECT_TRUE(parent && parent->Object().GetComponent<Behaviour>()) << o.Name();
        }
        EXPECT_NE(o.Layer(), 8) << o.Name();
    });
    // FinishTrigger is checked above where it occurs but is not demanded here.
    for (const char* tag : {"Turntrigger", "SetorReset", "Savepoint", "StationReach",
                            "FinishStation", "Obstacle", "AIStartTrigger", "AITrain"}) {
        EXPECT_EQ(tags.count(tag), 1u) << "level 45's scene has nothing tagged " << tag;
    }
    EXPECT_TRUE(Under("Levels", "Trainpasssoundtrigger") ||
                Under("BackgroundTrain", "Trainpasssoundtrigger"));
}

TEST_F(SceneContractTest, EachLevelHasOneGroupWithItsTrainSpawnAndOnlyTheChosenOneIsOn) {
    Load(LevelScene(), 37);
    Ref<SceneObject> levels = SceneObject::Find("Levels");
    ASSERT_TRUE(levels);
    const Transform& t = levels->GetTransform();
    // Levels 2 to 90 make 89 groups; the tutorial's level 1 has none.
    ASSERT_EQ(t.ChildCount(), 89);
    const auto& tables = content::ContentData::Levels();
    for (int i = 0; i < t.ChildCount(); ++i) {
        const SceneObject& group = t.Child(i).Object();
        // "Level" has five letters, so the number starts at position 5. Child 35 must be called
        // Level37, as the groups stand in level order from 2.
        int n = std::stoi(group.Name().substr(5));
        EXPECT_EQ(group.Name(), "Level" + std::to_string(n));
        EXPECT_EQ(n, i + 2);
        EXPECT_EQ(group.ActiveSelf(), n == 37) << group.Name();
        // Inactive children are included because all groups but one are switched off, and each
        // must still hold exactly one spawn.
        auto spawns = group.GetComponentsInChildren<InstantiateEnginenow>(true);
        ASSERT_EQ(spawns.size(), 1u) << group.Name();
        ASSERT_TRUE(spawns[0]->Instancepos && spawns[0]->MainEnginepos);
        // The spawn stands on the start station's track, just past its stop point.
        const auto* start =
            &content::ContentData::Network()
                 .Stations()[static_cast<size_t>(tables.config->Startpointindexes[n - 1])];
        // The distance to the stop point must be less than 20 units. For level 37 the start
        // station is read from index 36 of the table.
        EXPECT_LT(Vector3::Distance(spawns[0]->Instancepos->GetTransform().Position(),
                                    start->stop.Position()),
                  20)
            << group.Name();
    }
    ASSERT_TRUE(Engine::Obj) << "the chosen level's train was made";
}

TEST_F(SceneContractTest, TheStationSetUpHasItsStationsTablesAndHints) {
    Load(LevelScene(), 9);
    ASSERT_TRUE(AllstationsContainer::Obj);
    const AllstationsContainer& a = *AllstationsContainer::Obj;
    ASSERT_EQ(a._Allstations.size(), 10u);
    ASSERT_EQ(a._AllstationFinishpoints.size(), 10u);
    EXPECT_GE(a._Allmiddlestations.size(), 12u);
    EXPECT_EQ(a._Allstationanouncements.size(), 10u);
    ASSERT_TRUE(a.gameData && a.Peopleobj && a.Mapcamera && a.Station && a.Substaion && a.Mapobjs);
    EXPECT_EQ(a.gameData->StationTimervalues.size(), 90u);
    EXPECT_EQ(a.gameData->StationRotationValues.size(), 100u);
    for (size_t i = 0; i < 10; ++i) {
        Vector3 p = a._Allstations[i]->GetTransform().Position();
        // The box is 10000 units wide along x and 8000 along z; a station outside it would not
        // appear where the map expects it.
        EXPECT_TRUE(p.x > -5000 && p.x < 5000 && p.z > -9000 && p.z < -1000)
            << "station " << i << " outside the map box";
        // The name after the seven letters of "Station" must match the destination table at the
        // same index, so "StationBIHAR" belongs to the entry BIHAR. Reordering only one of the two
        // lists breaks the match.
        EXPECT_EQ(a._AllstationFinishpoints[i]->Name().substr(7),
                  a.gameData->DestinationStationName[i]);
    }
    ASSERT_TRUE(a.Level2help && a.Level3help);
    EXPECT_TRUE(a.Level2help->ActiveInHierarchy()) << "level 9 shows its junction hints";
    EXPECT_GT(a.Level2help->GetTransform().ChildCount(), 0);
    EXPECT_EQ(a.Level2help->GetTransform().Child(0).Name(), "Level2help");
    EXPECT_EQ(a.Level3help->GetTransform().Child(0).Name(), "Level3help");
    ASSERT_TRUE(UIcontrols::Obj);
    EXPECT_EQ(UIcontrols::Obj->LevelTarget.size(), 90u);
}

TEST_F(SceneContractTest, EveryTemplateAndClipPathLoadsAndPiece76StandsOn) {
    Load(LevelScene(), 2);
    EXPECT_TRUE(Resources::Load("Train"));
    for (int n = 1; n <= 77; ++n)
        EXPECT_TRUE(Resources::Load("ThemePieces/PC" + std::to_string(n))) << n;
    for (const auto& s : content::ContentData::Network().Stations()) {
        // Clips are found by the station's name, so renaming a station in the network also needs a
        // clip with the new name.
        EXPECT_TRUE(Resources::LoadAsset<AudioClip>("StationSounds/" + s.site.name)) << s.site.name;
    }
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(Resources::LoadAsset<AudioClip>("StationAmbienceSounds/STATIONAMBIENCE" +
                                                    std::to_string(n)));
    for (int n = 1; n <= 6; ++n)
        EXPECT_TRUE(Resources::LoadAsset<AudioClip>("StationAmbienceSounds/SWACHBHARATAD" +
                                                    std::to_string(n)));
    ASSERT_TRUE(Enableallnow::Instanceobj);
    const auto& pieces = Enableallnow::Instanceobj->obj;
    ASSERT_GE(pieces.size(), 77u);
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i]->Name(), "PC" + std::to_string(i + 1));
        // Piece PC76, at index 75, is the only one switched on at this point. Entries beyond 77
        // are allowed but must follow the same naming and start switched off.
        EXPECT_EQ(pieces[i]->ActiveSelf(), i + 1 == 76) << "before the staged enabling begins";
    }
}

TEST_F(SceneContractTest, TheTutorialsHelpTriggersComeInTheOrderTheTutorialsNeed) {
    Load("LEVEL1", 1);
    const char* order[] = {"HelpTurnTrigger", "HelpFinishTrigger", "HelpTurnTrigger2",
                           "HelpFinishTriggerFinal"};
    // The first comparison uses this point as the one before, so the first hint must lie beyond z
    // = -5200 + 250 = -4950. Afterwards last moves along and ends at the final hint, from which
    // the distance to the station is measured below.
    Vector3 last{-4000, 0, -5200};
    for (const char* name : order) {
        Ref<SceneObject> t = SceneObject::Find(name);
        ASSERT_TRUE(t) << name;
        Vector3 p = t->GetTransform().Position();
        EXPECT_GT(p.z, last.z + 250)
            << name << " comes after the one before, with room to stop between";
        last = p;
    }
    // The two turn hints lie inside a junction's request window.
    for (const char* name : {"HelpTurnTrigger", "HelpTurnTrigger2"}) {
        Vector3 p = SceneObject::Find(name)->GetTransform().Position();
        bool inside = false;
        for (const auto& j : SceneObject::FindAllWithTag("Turntrigger")) {
            // In the trigger's own frame the window is centred on 0, so the hint must lie less
            // than 5 units to either side and within half the length, whichever way the track
            // runs.
            Vector3 local = j->GetTransform().InverseTransformPoint(p);
            inside |= std::abs(local.x) < 5 &&
                      std::abs(local.z) < j->GetComponent<BoxCollider>()->Size().z / 2;
        }
        EXPECT_TRUE(inside) << name;
    }
    Ref<SceneObject> bihar = SceneObject::Find("StationBIHAR");
    ASSERT_TRUE(bihar);
    // With the station stop at z = 1000, the last hint would have to lie between 970 and 990:
    // nearer leaves too little room to brake, farther stops the train short.
    float toStop = bihar->GetTransform().Position().z - last.z;
    EXPECT_GT(toStop, 10) << "braking at the last hint stops the train at BIHAR";
    EXPECT_LT(toStop, 30);
}

TEST_F(SceneContractTest, OnANarrowerScreenTheHudKeepsItsSideControlsOnScreen) {
    // The size is set before the scene loads, so the HUD is laid out for this screen from its
    // first frame. The expected scale is (4/3) / (16/9) = 0.75.
    Screen::SetSize(960, 720);  // 4:3 against the 16:9 layout
    Load("LEVEL1", 1);
    Ref<SceneObject> root = SceneObject::Find("HudRoot");
    ASSERT_TRUE(root);
    EXPECT_NEAR(root->GetTransform().LocalScale().x, 0.75f, 0.01f);
    for (const char* name : {"Pause", "Camview", "Verticalbutton", "Horn"}) {
        // Projecting through the HUD's own camera tests where the control appears, which the scale
        // alone does not show.
        Vector3 p = UIcontrols::Obj->Cam->WorldToScreenPoint(
            SceneObject::Find(name)->GetTransform().Position());
        EXPECT_GT(p.x, 0) << name;
        EXPECT_LT(p.x, 960) << name;
    }
}
