/*
 * Drives scene loading, deferred destruction and template copies through whole runtime frames. A
 * test asks for a load or a destroy, advances the runtime and then reads two records: the shared
 * journal, which behaviours append their lifecycle calls to, and the fixture's event list, filled
 * by the scene-loaded callback. Tests that compare the whole journal clear it just before the
 * action they examine, so the expected string holds that action alone.
 */
#include <gtest/gtest.h>

#include "platform/core/Resources.h"
#include "platform/core/Scenes.h"
#include "tests/core/CoreFixture.h"

using namespace platform;
using namespace coretest;

namespace {

// Destroys its targets when it goes itself.
class Wrecker : public Behaviour {
  public:
    // Refs rather than raw pointers, because a target may be gone before the wrecker is; a Ref to
    // a destroyed object tests false.
    std::vector<Ref<SceneObject>> objects;
    std::vector<Ref<Component>> components;
    // The journal entry is written before the requests, so the wrecker's own line precedes
    // whatever they cause.
    void OnDestroy() override {
        Journal().push_back("wrecker.OnDestroy");
        for (auto& o : objects) SceneObject::Destroy(o);
        for (auto& c : components) SceneObject::Destroy(c);
    }
};

class SceneTest : public CoreTest {
  protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Registration order gives the index: this scene is 0 and the next is 1, which Load(0) and
        // the "Second#1" event rely on.
        Scenes::Add("First", [] {
            auto b = Build("first-object");
            AddRecorder(b, "first");
        });
        Scenes::Add("Second", [] {
            auto b = Build("second-object");
            AddRecorder(b, "second");
        });
        Scenes::OnLoaded([this](const SceneInfo& info) {
            events.push_back(info.name + "#" + std::to_string(info.index));
        });
    }
    std::vector<std::string> events;
};

}  // namespace

TEST_F(SceneTest, ALoadHappensAtTheStartOfTheNextFrameAndTheLastRequestWins) {
    Scenes::Load("First");
    EXPECT_FALSE(SceneObject::Find("first-object"));
    Runtime::Frame();
    EXPECT_TRUE(SceneObject::Find("first-object"));
    EXPECT_EQ(events, std::vector<std::string>{"First#0"});
    Journal().clear();
    Scenes::Load(0);
    // Replaces the pending Load(0). Had both run, "First#0" would show up twice in the events.
    Scenes::Load("Second");
    Runtime::Frame();
    EXPECT_FALSE(SceneObject::Find("first-object"));
    EXPECT_TRUE(SceneObject::Find("second-object"));
    EXPECT_EQ(events, (std::vector<std::string>{"First#0", "Second#1"}));
    // The old scene is torn down completely before the first Awake of the new one, and the new
    // scene reaches Start within the same frame.
    EXPECT_EQ(Joined(),
              "first.OnDisable first.OnDestroy second.Awake second.OnEnable second.Start");
    EXPECT_EQ(Scenes::Active().name, "Second");
}

TEST_F(SceneTest, KeptAliveObjectsAndTheirTimersSurviveASwitch) {
    Scenes::Load("First");
    Runtime::Frame();
    auto keeper = Build("keeper");
    Recorder& r = AddRecorder(keeper, "keeper");
    auto child = keeper.Child("child");
    SceneObject::KeepAlive(child.Object());  // keeps the whole hierarchy
    // Set before the switch and due after it: the load happens in the first frame of the run and
    // the ping at 0.1 s, so its arrival shows that the pending timer was carried over.
    r.CallLater("Ping", 0.1f);
    Scenes::Load("Second");
    Runtime::RunSeconds(0.2);
    EXPECT_TRUE(keeper.Object());
    EXPECT_TRUE(child.Object());
    EXPECT_NE(Joined().find("keeper.Ping"), std::string::npos) << Joined();
    EXPECT_EQ(Joined().find("keeper.OnDisable"), std::string::npos);
}

// The switch tears the old scene down while destroys are pending: one asked for before it, whose
// object goes with the scene anyway, and those that the scene's own callbacks ask for, of
// objects and components that go with it and of a kept-alive object that stays otherwise.
TEST_F(SceneTest, DestroysPendingAtASwitchOrAskedForByTheTeardownGoOnce) {
    Scenes::Load("First");
    Runtime::Frame();
    auto keeper = Build("keeper");
    AddRecorder(keeper, "keeper");
    auto kept = Build("kept");
    AddRecorder(kept, "kept");
    Recorder& keptPart = AddRecorder(kept, "kept-part");
    auto plain = Build("plain");  // kept alive, with no behaviour, and many parts
    // These children leave no journal lines; only the object count at the end shows whether they
    // went with their parent.
    for (int i = 0; i < 20; ++i) Build("part", &plain.GetTransform());
    SceneObject::KeepAlive(keeper.Object());
    SceneObject::KeepAlive(kept.Object());
    SceneObject::KeepAlive(plain.Object());
    auto wreck = Build("wreck");
    auto victim = Build("victim");
    Recorder& victimPart = AddRecorder(victim, "victim");
    wreck.With<Wrecker>([&](Wrecker& w) {
        // The victim is named here and again through its component below, besides going with the
        // scene, yet the journal may hold just one OnDisable and OnDestroy pair for it.
        w.objects = {keeper.Object(), victim.Object(), plain.Object()};
        w.components = {Ref<Component>(&victimPart), Ref<Component>(&keptPart)};
    });
    // Lets the new behaviours get their start-up calls over with before the journal is cleared.
    Runtime::Frame();
    SceneObject::Destroy(SceneObject::Find("first-object"));
    Journal().clear();
    Scenes::Load("Second");
    Runtime::Frame();
    // The keeper is first in the wrecker's list but follows the victim here: objects that belong
    // to the scene go before the kept-alive ones whose destruction was asked for.
    EXPECT_EQ(Joined(),
              "first.OnDisable first.OnDestroy wrecker.OnDestroy victim.OnDisable "
              "victim.OnDestroy keeper.OnDisable keeper.OnDestroy kept-part.OnDisable "
              "kept-part.OnDestroy second.Awake second.OnEnable second.Start");
    EXPECT_FALSE(keeper.Object());
    EXPECT_FALSE(victim.Object());
    EXPECT_FALSE(plain.Object());
    ASSERT_TRUE(kept.Object());
    // Destroying one component leaves its object and the sibling recorder alone.
    EXPECT_EQ(kept.Object()->GetComponents<Recorder>().size(), 1u);
    // Had the 20 parts outlived their parent, the count would be 22.
    EXPECT_EQ(Runtime::ObjectCount(), 2);  // kept and second-object
    Runtime::RunFrames(3);
    EXPECT_TRUE(SceneObject::Find("second-object"));
}

TEST_F(SceneTest, UnknownScenesChangeNothing) {
    LogCapture log;
    Log::SetEcho(false);
    Scenes::Load("First");
    Runtime::Frame();
    Scenes::Load("Nowhere");
    Scenes::Load(7);
    Runtime::Frame();
    EXPECT_TRUE(SceneObject::Find("first-object"));
    // Still the one event of the first load, so neither bad request reloaded the active scene.
    EXPECT_EQ(events.size(), 1u);
    EXPECT_TRUE(log.HasError("no scene named 'Nowhere'")) << log.Dump();
    EXPECT_TRUE(log.HasError("no scene at index 7")) << log.Dump();
}

TEST_F(SceneTest, AMissingTemplateIsAnErrorAndMakesNothing) {
    LogCapture log;
    Log::SetEcho(false);
    // Nothing is registered under this name, so the template tests false; the error is expected
    // from Instantiate.
    Template t = Resources::Load("ThemePieces/PC99");
    EXPECT_FALSE(t);
    int before = Runtime::ObjectCount();
    EXPECT_FALSE(Instantiate(t, {}, {}));
    EXPECT_EQ(Runtime::ObjectCount(), before);
    EXPECT_TRUE(log.HasError("template is missing")) << log.Dump();
}

TEST_F(SceneTest, InstantiatePlacesTheCopyAtTheWorldPoseUnderItsParent) {
    // The far-off position would show up in the copy if the template's own pose were kept.
    Resources::Register("Box", [] { return Build("box").At({100, 100, 100}).Object(); });
    // A moved and turned parent tells world from local: a yaw of 45 taken as local would come out
    // as 135.
    auto parent = Build("parent").At({10, 0, 0}).Euler({0, 90, 0});
    Ref<SceneObject> copy = Instantiate(Resources::Load("Box"), {1, 2, 3},
                                        Quaternion::Euler(0, 45, 0), &parent.GetTransform());
    ASSERT_TRUE(copy);
    Vector3 p = copy->GetTransform().Position();
    EXPECT_NEAR(p.x, 1, 1e-4);
    EXPECT_NEAR(p.y, 2, 1e-4);
    EXPECT_NEAR(p.z, 3, 1e-4);
    EXPECT_NEAR(copy->GetTransform().EulerAngles().y, 45, 1e-3);
    EXPECT_EQ(copy->GetTransform().Parent(), &parent.GetTransform());
}
