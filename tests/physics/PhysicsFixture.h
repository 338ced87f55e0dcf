#pragma once
// A fresh runtime and physics world for each test, one fixed step per frame, and helpers that
// build the usual props with the builder API.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/Printers.h"

namespace physicstest {

using namespace platform;

class PhysicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Runtime::Reset();
        // One frame is exactly one fixed step.
        Runtime::SetFrameTime(Physics::FixedStep);
    }
    void TearDown() override { Runtime::Reset(); }

    static void Steps(int n) { Runtime::RunFrames(n); }

    // A static, frictionless floor whose top is at y = 0.
    static Ref<SceneObject> Floor(float friction = 0, float size = 400) {
        return Build("Floor")
            .At({0, -1, 0})
            .Add<BoxCollider>(BoxColliderDef{.size = {size, 2, size}, .friction = friction});
    }
    // A box body centred at `at`.
    static Ref<RigidBody> BoxBody(const std::string& name, Vector3 at, Vector3 size = {1, 1, 1},
                                  RigidBodyDef def = {}, BoxColliderDef box = {}) {
        box.size = size;
        auto b = Build(name).At(at).Add<RigidBody>(def).Add<BoxCollider>(box);
        return b.Get<RigidBody>();
    }
    // A body that floats: no gravity, no drag.
    static Ref<RigidBody> FreeBody(const std::string& name, Vector3 at, float mass = 1) {
        return BoxBody(name, at, {1, 1, 1}, {.mass = mass, .angularDrag = 0, .useGravity = false});
    }
};

// Writes "<object>.<callback>:<other object>" for every contact callback it gets.
class ContactLog : public Behaviour {
  public:
    static std::vector<std::string>& Journal() {
        static std::vector<std::string> journal;
        return journal;
    }
    static std::string Joined() {
        std::string s;
        for (const auto& e : Journal()) s += (s.empty() ? "" : " ") + e;
        return s;
    }
    void OnTriggerEnter(Collider& other) override { Note("TriggerEnter", other.Name()); }
    void OnTriggerStay(Collider& other) override { Note("TriggerStay", other.Name()); }
    void OnTriggerExit(Collider& other) override { Note("TriggerExit", other.Name()); }
    void OnCollisionEnter(const Collision& c) override {
        last = c.relativeVelocity;
        lastContacts = std::vector<ContactPoint>(c.contacts.begin(), c.contacts.end());
        Note("CollisionEnter", c.object->Name());
    }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c.object->Name()); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.object->Name()); }

    Vector3 last;
    std::vector<ContactPoint> lastContacts;

  private:
    void Note(const char* what, const std::string& other) {
        Journal().push_back(Name() + "." + what + ":" + other);
    }
};

}  // namespace physicstest
