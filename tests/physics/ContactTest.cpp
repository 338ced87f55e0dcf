/*
 * Lets bodies meet triggers and colliders and checks which callbacks come, to whom, in what order
 * and with what contact data. ContactLog behaviours write entries such as "Gate.TriggerEnter:Car"
 * into one shared journal, receiver first and the other side after the colon; tests count these
 * entries and compare their positions. Since the journal is shared between tests, SetUp empties
 * it. Small helper behaviours act from inside a callback, switching off, destroying or freezing
 * things while the step's events are still being handed out.
 */
#include <algorithm>
#include <cmath>

#include "tests/physics/PhysicsFixture.h"

using namespace physicstest;

namespace {

class ContactTest : public PhysicsTest {
  protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        ContactLog::Journal().clear();
    }
    // A static trigger box with a ContactLog.
    static ObjectBuilder Trigger(const std::string& name, Vector3 at, Vector3 size = {2, 2, 2}) {
        auto t =
            Build(name).At(at).Add<BoxCollider>(BoxColliderDef{.size = size, .isTrigger = true});
        t.Add<ContactLog>();
        return t;
    }
    // A logged body drifting along +x at `speed`, without gravity.
    static Ref<RigidBody> Drifter(const std::string& name, Vector3 at, float speed,
                                  Vector3 size = {0.5f, 0.5f, 0.5f}) {
        auto b = Build(name)
                     .At(at)
                     .Add<RigidBody>(RigidBodyDef{.useGravity = false})
                     .Add<BoxCollider>(BoxColliderDef{.size = size});
        b.Add<ContactLog>();
        b.Get<RigidBody>()->SetVelocity({speed, 0, 0});
        return b.Get<RigidBody>();
    }
    // Entries match as whole strings. A test that expects 0 therefore needs the exact spelling, or
    // it passes for the wrong reason.
    static int Count(const std::string& entry) {
        auto& j = ContactLog::Journal();
        return static_cast<int>(std::count(j.begin(), j.end(), entry));
    }
    // Gives the first match, or -1 if there is none. As -1 is below every real index, a missing
    // entry would pass as "earlier"; callers first make sure that the entries exist.
    static long IndexOf(const std::string& entry) {
        auto& j = ContactLog::Journal();
        auto it = std::find(j.begin(), j.end(), entry);
        return it == j.end() ? -1 : it - j.begin();
    }
};

// Switches a collider off (or destroys an object) from inside its trigger enter.
class Sabotage : public Behaviour {
  public:
    // Both references are optional: a test sets the one it needs, and an unset one tests false and
    // is skipped.
    Ref<Collider> disable;
    Ref<SceneObject> destroy;
    void OnTriggerEnter(Collider&) override {
        // Logged before anything is switched off or destroyed, so the journal shows that the
        // callback ran.
        ContactLog::Journal().push_back(Name() + ".Sabotage");
        if (disable) disable->SetEnabled(false);
        if (destroy) SceneObject::Destroy(destroy);
    }
};

// Freezes another body from inside its own collision stay, once.
class Freezer : public Behaviour {
  public:
    Ref<RigidBody> target;
    void OnCollisionStay(const Collision&) override {
        // Stays repeat step after step; the check for an already kinematic target makes the switch
        // happen once and also covers a target that is gone.
        if (target && !target->IsKinematic()) target->SetKinematic(true);
    }
};

// Keeps the points of every collision stay it gets.
class PointKeeper : public Behaviour {
  public:
    std::vector<std::vector<ContactPoint>> stays;
    void OnCollisionStay(const Collision& c) override {
        // Copies the points, one inner list per call, so that the test can read them after the
        // step is over.
        stays.emplace_back(c.contacts.begin(), c.contacts.end());
    }
};

// Takes enters only: its stay is the default, which nobody needs to call twice.
class EnterCounter : public Behaviour {
  public:
    int enters = 0;
    void OnCollisionEnter(const Collision&) override { ++enters; }
};

}  // namespace

TEST_F(ContactTest, ATriggerGivesEnterStayAndExitToBothSidesInCreationOrder) {
    Trigger("Gate", {0, 0, 0});
    // The gate spans -1 to 1 and the car is 0.5 wide, so they overlap while its centre goes from
    // -1.25 to 1.25. At 0.1 per step that is about 25 steps, well above the 10 stays asked for.
    Drifter("Car", {-3, 0, 0}, 5);
    Steps(60);  // 6 units: in and out again
    ASSERT_EQ(Count("Gate.TriggerEnter:Car"), 1) << ContactLog::Joined();
    EXPECT_EQ(Count("Car.TriggerEnter:Gate"), 1);
    EXPECT_EQ(Count("Gate.TriggerExit:Car"), 1);
    EXPECT_EQ(Count("Car.TriggerExit:Gate"), 1);
    EXPECT_GT(Count("Car.TriggerStay:Gate"), 10) << "stay comes every step while inside";
    // The + 1 demands that the two sides of a pair are told directly after one another. The gate
    // was built first, so its collider is the older one.
    EXPECT_EQ(IndexOf("Gate.TriggerEnter:Car") + 1, IndexOf("Car.TriggerEnter:Gate"))
        << "the older collider's side first: " << ContactLog::Joined();
    EXPECT_LT(IndexOf("Car.TriggerEnter:Gate"), IndexOf("Car.TriggerStay:Gate"));
    EXPECT_LT(IndexOf("Car.TriggerStay:Gate"), IndexOf("Car.TriggerExit:Gate"));
    EXPECT_EQ(Count("Car.CollisionEnter:Gate"), 0) << "a trigger never collides";
}

TEST_F(ContactTest, LeavingOneTriggerIsToldBeforeEnteringTheNext) {
    Trigger("First", {0, 0, 0}, {1, 1, 1});
    // Second spans 0.55 to 1.55 and First ends at 0.5. At 40 units/s the car moves 0.8 per step,
    // from 0.2 to 1.0, and so is never found in the gap.
    Trigger("Second", {1.05f, 0, 0}, {1, 1, 1});
    // Small and fast: in one step it goes from inside the first to inside the second.
    Drifter("Car", {0.2f, 0, 0}, 40, {0.1f, 0.1f, 0.1f});
    Steps(2);
    long exit = IndexOf("Car.TriggerExit:First");
    long enter = IndexOf("Car.TriggerEnter:Second");
    // Both entries must be present before they are compared, since a missing exit would give -1
    // and look early.
    ASSERT_GE(exit, 0) << ContactLog::Joined();
    ASSERT_GE(enter, 0) << ContactLog::Joined();
    EXPECT_LT(exit, enter) << ContactLog::Joined();
}

TEST_F(ContactTest, AColliderSwitchedOffInsideEnterEndsThePairWithoutExit) {
    auto gate = Trigger("Gate", {0, 0, 0});
    // The gate's side is called first because it is older, so the car's enter for the same pair is
    // still to come when the collider goes off.
    gate.With<Sabotage>([&](Sabotage& s) { s.disable = gate.Get<BoxCollider>(); });
    // At 0.04 per step the car touches the gate after about 6 steps and is near -0.7 after 20,
    // still inside. The second half of the test relies on that overlap.
    Drifter("Car", {-1.5f, 0, 0}, 2);
    Steps(20);
    EXPECT_EQ(Count("Gate.Sabotage"), 1) << ContactLog::Joined();
    EXPECT_EQ(Count("Car.TriggerEnter:Gate"), 0)
        << "nothing more of the pair is delivered: " << ContactLog::Joined();
    EXPECT_EQ(Count("Gate.TriggerStay:Car") + Count("Car.TriggerStay:Gate"), 0)
        << ContactLog::Joined();
    EXPECT_EQ(Count("Gate.TriggerExit:Car") + Count("Car.TriggerExit:Gate"), 0)
        << ContactLog::Joined();

    ContactLog::Journal().clear();
    // Sabotage goes off before the collider comes on, or the new enter would switch the collider
    // off again.
    gate.Get<Sabotage>()->SetEnabled(false);
    gate.Get<BoxCollider>()->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(Count("Car.TriggerEnter:Gate"), 1)
        << "switched on again while overlapping: a new enter. " << ContactLog::Joined();
}

TEST_F(ContactTest, DestroyingAnObjectInsideACallbackBreaksNothing) {
    auto gate = Trigger("Gate", {0, 0, 0});
    Drifter("Car", {-1.5f, 0, 0}, 2);
    // Both bodies are 0.5 wide and 0.6 apart in z, so they do not touch each other, yet they reach
    // the gate together. That way one is destroyed while the other's pair with the gate is alive
    // too.
    Ref<RigidBody> other = Drifter("Other", {-1.5f, 0, 0.6f}, 2);
    gate.With<Sabotage>([&](Sabotage& s) { s.destroy = Ref<SceneObject>(&other->Object()); });
    // 120 steps carry the car 4.8 units, from -1.5 to 3.3, so it also leaves the gate and its exit
    // can be checked.
    Steps(120);
    EXPECT_FALSE(other) << "the destroyed object is gone";
    EXPECT_EQ(Count("Car.TriggerEnter:Gate"), 1) << ContactLog::Joined();
    EXPECT_EQ(Count("Car.TriggerExit:Gate"), 1) << "the others go on: " << ContactLog::Joined();
    EXPECT_EQ(Count("Gate.TriggerExit:Other"), 0) << "the destroyed one ends without an exit";
}

TEST_F(ContactTest, ACollisionReportsTheImpactVelocityAndPoints) {
    auto floor = Build("Floor")
                     .At({0, -1, 0})
                     .Add<BoxCollider>(BoxColliderDef{.size = {20, 2, 20}})
                     .Add<ContactLog>();
    auto ball =
        Build("Ball").At({0, 5.5f, 0}).Add<RigidBody>().Add<SphereCollider>().Add<ContactLog>();
    // The fall takes about 1 s, or 50 of the 80 steps; the rest give the stays counted below.
    Steps(80);
    ASSERT_EQ(Count("Ball.CollisionEnter:Floor"), 1) << ContactLog::Joined();
    EXPECT_EQ(Count("Floor.CollisionEnter:Ball"), 1);
    EXPECT_GT(Count("Ball.CollisionStay:Floor"), 10);
    // Falling 5 units: about sqrt(2 g h) = 9.9 units/s, seen as the floor rising toward the ball.
    Vector3 rv = ball.Get<ContactLog>()->last;
    EXPECT_NEAR(rv.y, 9.9f, 0.4f) << "relative velocity on the ball's side";
    // Both sides get the same impact, each seen from its own side, so the values differ in sign
    // alone. The same holds for the contact normals further down.
    EXPECT_NEAR(floor.Get<ContactLog>()->last.y, -rv.y, 1e-4f) << "and the opposite on the floor's";
    const auto& points = ball.Get<ContactLog>()->lastContacts;
    ASSERT_FALSE(points.empty());
    EXPECT_NEAR(points[0].normal.y, 1, 1e-3f) << "the normal points at the receiving side";
    EXPECT_NEAR(points[0].point.y, 0, 0.1f);
    EXPECT_NEAR(floor.Get<ContactLog>()->lastContacts[0].normal.y, -1, 1e-3f);
}

TEST_F(ContactTest, EventsReachTheColliderObjectAndTheBodyObjectOnce) {
    Build("Floor").At({0, -1, 0}).Add<BoxCollider>(BoxColliderDef{.size = {20, 2, 20}});
    // This object has a body but no collider of its own. The wheel below it has the collider, so
    // one contact has to reach two objects.
    auto body = Build("Body").At({0, 2, 0}).Add<RigidBody>().Add<ContactLog>();
    body.Child("Wheel").At({0, -1, 0}).Add<SphereCollider>().Add<ContactLog>();
    // Here collider and body share one object, which would be called twice if the two were
    // notified separately.
    auto solo = Build("Solo").At({5, 2, 0}).Add<RigidBody>().Add<BoxCollider>().Add<ContactLog>();
    Steps(60);
    EXPECT_EQ(Count("Wheel.CollisionEnter:Floor"), 1) << ContactLog::Joined();
    EXPECT_EQ(Count("Body.CollisionEnter:Floor"), 1) << ContactLog::Joined();
    EXPECT_EQ(Count("Solo.CollisionEnter:Floor"), 1) << "collider and body on one object: one call";
}

TEST_F(ContactTest, AFrozenBodyStaysInsideItsTrigger) {
    Trigger("Junction", {0, 0, 0}, {4, 4, 4});
    Ref<RigidBody> car = Drifter("Car", {0, 0, 0}, 0);
    Steps(2);
    ASSERT_EQ(Count("Car.TriggerEnter:Junction"), 1);
    car->SetKinematic(true);
    Steps(20);
    car->SetKinematic(false);
    Steps(20);
    EXPECT_EQ(Count("Car.TriggerEnter:Junction"), 1) << ContactLog::Joined();
    EXPECT_EQ(Count("Car.TriggerExit:Junction"), 0) << "freezing and releasing is no exit";
    // 42 steps are run in all, 20 of them frozen. More than 35 stays can be reached only if they
    // keep coming while the body is kinematic.
    EXPECT_GT(Count("Car.TriggerStay:Junction"), 35);
}

TEST_F(ContactTest, KinematicAgainstStaticIsNoCollision) {
    auto wall = Build("Wall").At({2, 0, 0}).Add<BoxCollider>().Add<ContactLog>();
    auto ghost = Build("Ghost")
                     .Add<RigidBody>(RigidBodyDef{.isKinematic = true})
                     .Add<BoxCollider>()
                     .Add<ContactLog>();
    for (int i = 0; i < 30; ++i) {
        // 30 moves of 0.1 take the ghost from 0 to 3, right through the wall, which spans 1.5 to
        // 2.5.
        ghost.GetTransform().Translate({0.1f, 0, 0});
        Steps(1);
    }
    // An empty journal rules out any kind of event on either side, not just an enter.
    EXPECT_EQ(ContactLog::Joined(), "");
    // The rock spans 2.7 to 3.7: it overlaps the ghost at 3.0 from the start but stays clear of
    // the wall's face at 2.5.
    Ref<RigidBody> rock = Drifter("Rock", {3.2f, 0, 0}, -1, {1, 1, 1});
    Steps(5);
    EXPECT_GE(Count("Ghost.CollisionEnter:Rock"), 1)
        << "a dynamic body does collide with it: " << ContactLog::Joined();
    (void)rock;
}

// Freezing a body takes it out of Bullet's world and back, which frees its manifolds while the
// step's contacts are still being delivered: its stay later in the same dispatch keeps its points.
TEST_F(ContactTest, ABodyFrozenByAnEarlierCallbackStillGetsItsPointsThatStep) {
    Floor();
    auto first = Build("First").At({-3, 0.5f, 0}).Add<RigidBody>().Add<BoxCollider>();
    auto second = Build("Second").At({3, 0.5f, 0}).Add<RigidBody>().Add<BoxCollider>();
    // The raw pointer is good for as long as the second object lives, which here is the whole
    // test.
    auto* keeper = second.Add<PointKeeper>().Get<PointKeeper>().TryGet();
    Steps(20);
    ASSERT_FALSE(keeper->stays.empty());
    // Marks the last ordinary stay, at index before - 1; the freezing step must add exactly one
    // more, with as many points.
    size_t before = keeper->stays.size();
    // The first body's pair comes first (older collider): its callback freezes the second.
    first.Add<Freezer>().Get<Freezer>()->target = second.Get<RigidBody>();
    Steps(1);
    ASSERT_TRUE(second.Get<RigidBody>()->IsKinematic());
    ASSERT_EQ(keeper->stays.size(), before + 1) << "the stay of the freezing step still comes";
    const auto& points = keeper->stays.back();
    ASSERT_EQ(points.size(), keeper->stays[before - 1].size()) << "with all its points";
    for (const ContactPoint& p : points) {
        EXPECT_NEAR(p.point.y, 0, 0.05f);
        // The box is 1 wide and centred at x 3, so its corners are at 2.5 and 3.5, both 0.5 from
        // the centre.
        EXPECT_NEAR(std::abs(p.point.x - 3), 0.5f, 0.05f) << "a corner of the second box";
        EXPECT_NEAR(p.normal.y, 1, 1e-3f);
    }
}

// The dispatch remembers which callbacks an object's behaviours take; a behaviour added while
// touching is asked at once, and gets stays (the pair is not new to it).
TEST_F(ContactTest, ABehaviourAddedWhileTouchingGetsTheStaysOthersLack) {
    Floor();
    auto box = Build("Box").At({0, 0.5f, 0}).Add<RigidBody>().Add<BoxCollider>();
    // This behaviour takes no stays. For as long as it is alone, the box has nobody to deliver a
    // stay to, which is the state the later addition has to change.
    auto* counter = box.Add<EnterCounter>().Get<EnterCounter>().TryGet();
    Steps(20);
    EXPECT_EQ(counter->enters, 1);
    box.Add<ContactLog>();
    Steps(5);
    // Five stays in five steps: the very first step after the addition must already deliver one.
    EXPECT_EQ(Count("Box.CollisionStay:Floor"), 5) << ContactLog::Joined();
    EXPECT_EQ(Count("Box.CollisionEnter:Floor"), 0) << ContactLog::Joined();
    EXPECT_EQ(counter->enters, 1);
}
