/*
 * Builds small scenes, runs whole frames and compares what the behaviours recorded with the
 * expected order. Recorders and the helper behaviours write to one shared journal, which Joined()
 * turns into a single space-separated string, so a test that reuses the journal clears it between
 * phases. The helpers change other objects from inside their own callbacks, which is where order
 * matters most. Later tests check removal, gone references, exceptions, lookups and calls by name
 * through counters, Ref state and captured log lines.
 */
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
    // Must be set before the owner is activated, because Awake dereferences it.
    Ref<SceneObject> target;
    void Awake() override {
        Journal().push_back("act.Awake");
        // The nested activation is bracketed by two journal entries, so the target's own callbacks
        // show up between them only if they run before SetActive returns.
        target->SetActive(true);
        Journal().push_back("act.Awake.done");
    }
};

// Instantiates the resource "Thing" from inside Start. The test must register that name before the
// frame in which this behaviour starts.
class Spawner : public Behaviour {
  public:
    void Start() override {
        Journal().push_back("spawn.Start");
        Instantiate(Resources::Load("Thing"), {}, {});
        Journal().push_back("spawn.Start.done");
    }
};

// Logs its own Update, then switches others on or off, or destroys one.
class Switcher : public Behaviour {
  public:
    std::string tag;
    // Work for the next Update only; the lists are filled between frames by the test.
    std::vector<Ref<Behaviour>> enable, disable, destroy;
    void Update() override {
        Journal().push_back(tag);
        for (auto& b : enable) b->SetEnabled(true);
        for (auto& b : disable) b->SetEnabled(false);
        // Destroys the whole object that carries the behaviour, not just the component.
        for (auto& b : destroy) SceneObject::Destroy(Ref<SceneObject>(&b->Object()));
        // The lists are one-shot. Left in place, the next Update would switch the same behaviours
        // again, and b-> on a destroyed one would throw.
        enable.clear();
        disable.clear();
        destroy.clear();
    }
};

class LifecycleTest : public CoreTest {};

}  // namespace

// Each case acts on a fresh runtime and is judged by the whole journal, so an extra callback fails
// it just as a missing or misplaced one does. A "|" entry marks a point in time: what stands
// before it happened without a frame or an activation.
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
                 // The inner block closes the scope before "|" is written, which is what puts
                 // Awake and OnEnable ahead of the frame and leaves only Start to it.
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
             // No priority is given here, and the recorder starts between -10 and 5: lower numbers
             // go first, whatever the creation order.
             AddRecorder(c, "mid");
             // Drops the creation callbacks, so the case compares Start order alone.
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
             // Switching off and on again adds OnDisable and OnEnable but no second Awake, since
             // creation happens once per behaviour.
             a.Object()->SetActive(false);
             a.Object()->SetActive(true);
         },
         "| a.Awake a.OnEnable a.OnDisable a.OnEnable"},
        {"activation inside a callback runs creation before the call returns",
         [] {
             auto t = Build("t").Active(false);
             AddRecorder(t, "t");
             // The activator's object stays inactive until its target is filled in; the SetActive
             // call below is then what triggers Awake.
             auto a = Build("a").Active(false);
             a.With<Activator>([&](Activator& x) { x.target = t.Object(); });
             a.Object()->SetActive(true);
         },
         "act.Awake t.Awake t.OnEnable act.Awake.done"},
        {"instantiate inside a callback creates the copy before the call returns",
         [] {
             // The factory builds a parent and a child, so the case also shows that a copy is
             // created parent first, each object getting Awake and OnEnable before the next. Both
             // copies still get their Start within the frame that instantiated them, after the
             // spawner's Start has returned.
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
             // Destroy only marks the object: the reference still reads as live until the next
             // frame has finished.
             Journal().push_back(a.Object() ? "still-there" : "gone");
             Runtime::Frame();
             Journal().push_back(a.Object() ? "still-there" : "gone");
             // The child was never destroyed by name; it goes with its parent. The whole subtree
             // is disabled before the first OnDestroy.
             Journal().push_back(c.Object() ? "child-there" : "child-gone");
         },
         "still-there a.OnDisable c.OnDisable a.OnDestroy c.OnDestroy gone child-gone"},
        {"objects destroyed in one frame go in creation order, then single components",
         [] {
             auto a = Build("a");
             AddRecorder(a, "a");
             auto b = Build("b");
             Recorder& extra = AddRecorder(b, "b");
             auto c = Build("c");
             AddRecorder(c, "c");
             Runtime::Frame();
             Journal().clear();
             // Requested first but carried out last, because single components go after whole
             // objects. Object b itself stays.
             SceneObject::Destroy(Ref<Component>(&extra));
             SceneObject::Destroy(c.Object());
             // Requested after c yet removed before it, since a was created earlier.
             SceneObject::Destroy(a.Object());
             SceneObject::Destroy(c.Object());  // asked twice: goes once
             Runtime::Frame();
             Journal().push_back(b.Object() ? "b-there" : "b-gone");
             // A further frame shows that the double request for c leaves nothing behind to run
             // later.
             Runtime::Frame();
         },
         "a.OnDisable a.OnDestroy c.OnDisable c.OnDestroy b.OnDisable b.OnDestroy b-there"},
        {"a child and its parent destroyed in one frame go once, with the parent",
         [] {
             auto p = Build("p");
             AddRecorder(p, "p");
             auto c = p.Child("c");
             AddRecorder(c, "c");
             Runtime::Frame();
             Journal().clear();
             // The child is requested first, yet the result is the same as destroying the parent
             // alone: one OnDisable and one OnDestroy each, parent before child.
             SceneObject::Destroy(c.Object());
             SceneObject::Destroy(p.Object());
             Runtime::Frame();
         },
         "p.OnDisable c.OnDisable p.OnDestroy c.OnDestroy"},
        {"nothing is created while a build scope is open",
         [] {
             // This scope stays open to the end of the lambda, so even the frame below creates
             // nothing. Awake and OnEnable come when the scope closes, too late for that frame,
             // which is why no a.Start is expected.
             BuildScope scope;
             auto a = Build("a");
             Recorder& r = AddRecorder(a, "a");
             Journal().push_back(r.IsLive() ? "live" : "waiting");
             // Toggling a behaviour that is not yet live records neither OnDisable nor OnEnable.
             r.SetEnabled(false);
             r.SetEnabled(true);
             Runtime::Frame();
         },
         "waiting a.Awake a.OnEnable"},
        {"a behaviour disabled and re-enabled keeps its creation",
         [] {
             auto a = Build("a");
             // The object is already live, so Awake and OnEnable run while the recorder is being
             // added and are journaled as "r", before the tag "a" is in place.
             Recorder& r = AddRecorder(a, "a");
             // A new tag separates the callbacks caused by the toggle from those of creation; no
             // b.Awake may appear.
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
        // Cleared after the resets, so nothing recorded while the previous case is torn down
        // counts towards this one.
        Journal().clear();
        c.act();
        EXPECT_EQ(Joined(), c.expected) << c.name;
    }
}

// Removal takes objects out of the middle of the scene's list: the rest keep their creation
// order, which the queries follow. A few destroys among many objects and many at once are
// removed in different ways; both are here.
TEST_F(LifecycleTest, ObjectsLeftAfterDestroysKeepTheirCreationOrder) {
    std::vector<Ref<SceneObject>> made;
    // The test's own model of what should be left; check compares the runtime with it.
    std::vector<bool> gone(100, false);
    std::vector<Ref<Recorder>> recorders;
    for (int i = 0; i < 100; ++i) {
        auto b = Build("thing" + std::to_string(i)).Tag(i % 3 == 0 ? "T0" : "T1");
        recorders.emplace_back(&AddRecorder(b, "r"));
        made.push_back(b.Object());
    }
    // Compares the tag query by name and order, then each of the 100 references by whether it
    // still reads as live. Tag T0 covers every third object, so the query has to skip others and
    // still follow creation order.
    auto check = [&](const char* when) {
        std::vector<std::string> expected, left;
        for (int i = 0; i < 100; ++i) {
            if (i % 3 == 0 && !gone[static_cast<size_t>(i)])
                expected.push_back("thing" + std::to_string(i));
        }
        for (const auto& o : SceneObject::FindAllWithTag("T0")) left.push_back(o->Name());
        EXPECT_EQ(left, expected) << when;
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(static_cast<bool>(made[static_cast<size_t>(i)]),
                      !gone[static_cast<size_t>(i)])
                << when << ": thing" << i;
        }
    };
    Runtime::Frame();
    // Covers the first and last objects and two neighbours, requested out of creation order.
    for (int i : {3, 17, 18, 99, 0}) {
        SceneObject::Destroy(made[static_cast<size_t>(i)]);
        gone[static_cast<size_t>(i)] = true;
    }
    Runtime::Frame();
    EXPECT_EQ(Runtime::ObjectCount(), 95);
    check("after a few");
    // thing0 carries T0, so the first T1 object is thing1, which is still there.
    EXPECT_EQ(SceneObject::FindWithTag("T1")->Name(), "thing1");
    for (int i = 1; i < 100; i += 2) {
        // Of the 50 odd indices, 3, 17 and 99 went earlier, so 47 are destroyed now and 95 - 47 =
        // 48 remain.
        if (gone[static_cast<size_t>(i)]) continue;
        SceneObject::Destroy(made[static_cast<size_t>(i)]);
        gone[static_cast<size_t>(i)] = true;
    }
    Runtime::Frame();
    EXPECT_EQ(Runtime::ObjectCount(), 48);
    check("after many");
    EXPECT_EQ(SceneObject::FindWithTag("T1")->Name(), "thing2");
    // Only the behaviours left are updated, each once a frame.
    int before = recorders[2]->updates;
    Runtime::Frame();
    for (int i = 0; i < 100; ++i) {
        // A recorder that went with its object must be skipped, because using its reference would
        // throw.
        if (gone[static_cast<size_t>(i)]) continue;
        EXPECT_EQ(recorders[static_cast<size_t>(i)]->updates, before + 1) << "thing" << i;
    }
}

TEST_F(LifecycleTest, DisabledBehaviourIsNotStartedOrUpdated) {
    auto a = Build("a");
    Recorder& r = AddRecorder(a, "a");
    r.SetEnabled(false);
    Runtime::RunFrames(3);
    EXPECT_FALSE(r.IsStarted());
    EXPECT_EQ(r.updates, 0);
    // Start was held back, not lost: the first enabled frame runs both Start and Update, so two
    // frames give two updates.
    r.SetEnabled(true);
    Runtime::RunFrames(2);
    EXPECT_TRUE(r.IsStarted());
    EXPECT_EQ(r.updates, 2);
}

// A pass reaches each behaviour as it is when its turn comes, in the order they were added: one
// switched on by an earlier one runs in the same pass when it comes later, not when it came
// before; one switched off by an earlier one does not run, and one destroyed runs to the end of
// that frame.
TEST_F(LifecycleTest, AnUpdatePassSeesBehavioursSwitchedOnAndOffByEarlierOnes) {
    // Raw pointers, indexed in creation order: 0 early, 1 a, 2 b, 3 c, 4 late, 5 doomed. They do
    // not notice removal, so s[5] is not touched once it has been destroyed.
    std::vector<Switcher*> s;
    for (const char* tag : {"early", "a", "b", "c", "late", "doomed"}) {
        Build(tag).With<Switcher>([&](Switcher& w) {
            w.tag = tag;
            s.push_back(&w);
        });
    }
    Runtime::RunFrames(1);
    EXPECT_EQ(Joined(), "early a b c late doomed");
    s[0]->SetEnabled(false);
    s[4]->SetEnabled(false);
    Runtime::RunFrames(1);
    // The journal was not cleared, so this is the first pass followed by the second.
    EXPECT_EQ(Joined(), "early a b c late doomed a b c doomed");
    Journal().clear();
    s[1]->enable = {Ref<Behaviour>(s[0]), Ref<Behaviour>(s[4])};
    s[1]->disable = {Ref<Behaviour>(s[2])};
    s[1]->destroy = {Ref<Behaviour>(s[5])};
    Runtime::RunFrames(1);
    // early's turn had passed when a switched it on, so it waits a frame; late's was still to
    // come. b is off before its turn, and doomed runs because removal waits for the end of the
    // frame.
    EXPECT_EQ(Joined(), "a c late doomed");
    Journal().clear();
    s[3]->enable = {Ref<Behaviour>(s[2])};
    Runtime::RunFrames(2);
    // c switches b on after b's turn, so b is missing from the first pass and back in its place
    // between a and c in the second.
    EXPECT_EQ(Joined(), "early a c late early a b c late");
}

TEST_F(LifecycleTest, ReferencesReadAsGoneAfterRemovalAndThrowWhenUsed) {
    auto a = Build("a");
    // Looking up a component the object lacks gives an empty reference, not an exception.
    Ref<Recorder> rec = a.Object()->GetComponent<Recorder>();
    EXPECT_FALSE(rec);
    AddRecorder(a, "a");
    rec = a.Object()->GetComponent<Recorder>();
    // Converted to the base type while live; it must notice the removal just as the original does.
    Ref<Behaviour> asBase = rec;
    ASSERT_TRUE(rec);
    SceneObject::Destroy(a.Object());
    Runtime::Frame();
    EXPECT_FALSE(rec);
    EXPECT_FALSE(asBase);
    EXPECT_THROW(rec->Ping(), MissingReference);
    // A gone reference also compares equal to nullptr, although it once pointed at a recorder.
    EXPECT_EQ(rec, nullptr);
}

TEST_F(LifecycleTest, AnExceptionInUpdateIsLoggedAndTheNextBehaviourStillRuns) {
    struct Thrower : Behaviour {
        void Update() override { throw std::runtime_error("boom"); }
    };
    LogCapture log;
    Log::SetEcho(false);
    // Created first, so its exception comes before the good recorder's turn in both frames.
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
        // Counts the updates that got past the use of the reference.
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
    // The first two frames each add one. In the third, SetName is called through a gone reference,
    // which throws before the increment.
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
    // Passing true includes inactive objects; the default skips them.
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
    // Searches rather than compares, because the journal also holds the recorder's creation
    // callbacks.
    EXPECT_NE(Joined().find("a.PingWith7"), std::string::npos);
}

// The frame's passes skip a callback once its default ran; one a class has runs every frame.
TEST_F(LifecycleTest, APassSkipsTheCallbacksAClassLacksAndRunsTheOnesItHas) {
    auto a = Build("a");
    Recorder& r = AddRecorder(a, "a");
    Ref<Behaviour> plain = Build("b").Add<Behaviour>().Get<Behaviour>();
    Runtime::RunFrames(3);
    EXPECT_EQ(r.updates, 3);
    EXPECT_FALSE(r.Lacks(Behaviour::Step::Update));
    EXPECT_TRUE(r.Lacks(Behaviour::Step::LateUpdate));
    EXPECT_TRUE(plain->Lacks(Behaviour::Step::Update));
    // Lacks turns true only once the default body has run. No collision happens here, so
    // CollisionStay is still undecided even on a plain Behaviour.
    EXPECT_FALSE(plain->Lacks(Behaviour::Step::CollisionStay));
}
