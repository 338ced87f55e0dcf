#include <gtest/gtest.h>

#include "platform/core/Resources.h"
#include "platform/core/Scenes.h"
#include "tests/core/CoreFixture.h"

using namespace platform;
using namespace coretest;

namespace {

// Activates another object from inside Awake.
class Activator : public Behaviour {
  public:
    Ref<SceneObject> target;
    void Awake() override {
        Journal().push_back("act.Awake");
        target->SetActive(true);
        Journal().push_back("act.Awake.done");
    }
};

class Spawner : public Behaviour {
  public:
    void Start() override {
        Journal().push_back("spawn.Start");
        Instantiate(Resources::Load("Thing"), {}, {});
        Journal().push_back("spawn.Start.done");
    }
};

class LifecycleTest : public CoreTest {};

}  // namespace

TEST_F(LifecycleTest, CallbacksRunInTheDocumentedOrder) {
    struct Case {
        const char* name;
        std::function<void()> act;
        const char* expected;
    };
    std::vector<Case> cases = {
        {"creation then enable then start at the first frame",
         [] {
             {
                 BuildScope scope;
                 auto b = Build("a");
                 AddRecorder(b, "a");
             }
             Journal().push_back("|");
             Runtime::Frame();
         },
         "a.Awake a.OnEnable | a.Start"},
        {"start priority before creation order",
         [] {
             auto a = Build("a");
             AddRecorder(a, "late", 5);
             auto b = Build("b");
             AddRecorder(b, "early", -10);
             auto c = Build("c");
             AddRecorder(c, "mid");
             Journal().clear();
             Runtime::Frame();
         },
         "early.Start mid.Start late.Start"},
        {"inactive object is created only at its first activation",
         [] {
             auto a = Build("a").Active(false);
             AddRecorder(a, "a");
             Journal().push_back("|");
             a.Object()->SetActive(true);
             a.Object()->SetActive(false);
             a.Object()->SetActive(true);
         },
         "| a.Awake a.OnEnable a.OnDisable a.OnEnable"},
        {"activation inside a callback runs creation before the call returns",
         [] {
             auto t = Build("t").Active(false);
             AddRecorder(t, "t");
             auto a = Build("a").Active(false);
             a.With<Activator>([&](Activator& x) { x.target = t.Object(); });
             a.Object()->SetActive(true);
         },
         "act.Awake t.Awake t.OnEnable act.Awake.done"},
        {"instantiate inside a callback creates the copy before the call returns",
         [] {
             Resources::Register("Thing", [] {
                 auto b = Build("thing");
                 AddRecorder(b, "thing");
                 auto c = b.Child("child");
                 AddRecorder(c, "child");
                 return b.Object();
             });
             Build("s").Add<Spawner>();
             Runtime::Frame();
         },
         "spawn.Start thing.Awake thing.OnEnable child.Awake child.OnEnable spawn.Start.done "
         "thing.Start "
         "child.Start"},
        {"destroy is deferred to the end of the frame and disables first",
         [] {
             auto a = Build("a");
             AddRecorder(a, "a");
             auto c = a.Child("c");
             AddRecorder(c, "c");
             Runtime::Frame();
             Journal().clear();
             SceneObject::Destroy(a.Object());
             Journal().push_back(a.Object() ? "still-there" : "gone");
             Runtime::Frame();
             Journal().push_back(a.Object() ? "still-there" : "gone");
             Journal().push_back(c.Object() ? "child-there" : "child-gone");
         },
         "still-there a.OnDisable c.OnDisable a.OnDestroy c.OnDestroy gone child-gone"},
        {"nothing is created while a build scope is open",
         [] {
             BuildScope scope;
             auto a = Build("a");
             Recorder& r = AddRecorder(a, "a");
             Journal().push_back(r.IsLive() ? "live" : "waiting");
             r.SetEnabled(false);
             r.SetEnabled(true);
             Runtime::Frame();
         },
         "waiting a.Awake a.OnEnable"},
        {"a behaviour disabled and re-enabled keeps its creation",
         [] {
             auto a = Build("a");
             Recorder& r = AddRecorder(a, "a");
             r.tag = "b";
             r.SetEnabled(false);
             r.SetEnabled(true);
             Runtime::Frame();
         },
         "r.Awake r.OnEnable b.OnDisable b.OnEnable b.Start"},
    };
    for (auto& c : cases) {
        Runtime::Reset();
        Resources::Clear();
        Journal().clear();
        c.act();
        EXPECT_EQ(Joined(), c.expected) << c.name;
    }
}

TEST_F(LifecycleTest, DisabledBehaviourIsNotStartedOrUpdated) {
    auto a = Build("a");
    Recorder& r = AddRecorder(a, "a");
    r.SetEnabled(false);
    Runtime::RunFrames(3);
    EXPECT_FALSE(r.IsStarted());
    EXPECT_EQ(r.updates, 0);
    r.SetEnabled(true);
    Runtime::RunFrames(2);
    EXPECT_TRUE(r.IsStarted());
    EXPECT_EQ(r.updates, 2);
}

TEST_F(LifecycleTest, ReferencesReadAsGoneAfterRemovalAndThrowWhenUsed) {
    auto a = Build("a");
    Ref<Recorder> rec = a.Object()->GetComponent<Recorder>();
    EXPECT_FALSE(rec);
    AddRecorder(a, "a");
    rec = a.Object()->GetComponent<Recorder>();
    Ref<Behaviour> asBase = rec;
    ASSERT_TRUE(rec);
    SceneObject::Destroy(a.Object());
    Runtime::Frame();
    EXPECT_FALSE(rec);
    EXPECT_FALSE(asBase);
    EXPECT_THROW(rec->Ping(), MissingReference);
    EXPECT_EQ(rec, nullptr);
}

TEST_F(LifecycleTest, AnExceptionInUpdateIsLoggedAndTheNextBehaviourStillRuns) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    LogCapture log;
    Log::SetEcho(false);
    Build("bad").Add<Thrower>();
    auto good = Build("good");
    Recorder& r = AddRecorder(good, "good");
    Runtime::RunFrames(2);
    EXPECT_EQ(r.updates, 2);
    EXPECT_TRUE(log.HasError("Thrower.Update on 'bad' failed: boom")) << log.Dump();
}

TEST_F(LifecycleTest, UsingAGoneReferenceInsideACallbackEndsOnlyThatCall) {
    struct User : Behaviour {
        Ref<SceneObject> other;
        int after = 0;
        void Update() override {
            other->SetName("x");
            ++after;
        }
    };
    LogCapture log;
    Log::SetEcho(false);
    auto victim = Build("victim");
    Ref<User> u = Build("user").Object()->AddComponent<User>();
    u->other = victim.Object();
    Runtime::Frame();
    SceneObject::Destroy(victim.Object());
    Runtime::Frame();  // still there during this frame
    Runtime::Frame();
    EXPECT_EQ(u->after, 2);
    EXPECT_TRUE(log.HasError("MissingReference")) << log.Dump();
}

TEST_F(LifecycleTest, FindSeesActiveObjectsOnlyButComponentLookupSeesAll) {
    auto root = Build("root");
    auto hidden = root.Child("hidden").Tag("Secret").Active(false);
    AddRecorder(hidden, "h");
    EXPECT_FALSE(SceneObject::Find("hidden"));
    EXPECT_FALSE(SceneObject::FindWithTag("Secret"));
    EXPECT_FALSE(root.Object()->GetComponentInChildren<Recorder>());
    EXPECT_TRUE(root.Object()->GetComponentInChildren<Recorder>(true));
    EXPECT_TRUE(root.GetTransform().Find("hidden"));
    hidden.Object()->SetActive(true);
    EXPECT_TRUE(SceneObject::FindWithTag("Secret"));
}

TEST_F(LifecycleTest, UnknownMethodNameLogsAnErrorAndDoesNothing) {
    LogCapture log;
    Log::SetEcho(false);
    auto a = Build("a");
    Recorder& r = AddRecorder(a, "a");
    EXPECT_FALSE(r.Invoke("Nope"));
    a.Object()->SendMessage("Nope");
    a.Object()->SendMessage("PingWith", 7);
    EXPECT_TRUE(log.HasError("has no method 'Nope'")) << log.Dump();
    EXPECT_TRUE(log.HasError("SendMessage 'Nope'")) << log.Dump();
    EXPECT_NE(Joined().find("a.PingWith7"), std::string::npos);
}
