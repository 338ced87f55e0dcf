/*
 * Checks the maths that transforms rest on: Euler angles to quaternions and back, world rotations
 * along a parent chain, scalar helpers and number text. Some results only need to be near, while
 * others must match exactly because remembered values stand in for computed ones. The tests that
 * build objects use no fixture, so they reset the runtime themselves at both ends.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Builder.h"
#include "platform/core/Format.h"
#include "platform/core/Mathf.h"
#include "platform/core/Quaternion.h"
#include "platform/core/Runtime.h"
#include "tests/support/Printers.h"

using namespace platform;

namespace {

// Compares each component on its own with an absolute tolerance; what labels the failure.
void ExpectNear(Vector3 a, Vector3 b, float eps, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, eps) << what;
    EXPECT_NEAR(a.y, b.y, eps) << what;
    EXPECT_NEAR(a.z, b.z, eps) << what;
}

}  // namespace

TEST(MathTest, EulerAnglesRoundTripThroughQuaternions) {
    Vector3 cases[] = {{0, 0, 0},      {10, 20, 30}, {350, 170, 5},
                       {80, 200, 300}, {45, 315, 0}, {0, 90, 0}};
    for (Vector3 e : cases) {
        Vector3 back = Quaternion::Euler(e).EulerAngles();
        ExpectNear(Quaternion::Euler(back) * Vector3::Forward(),
                   Quaternion::Euler(e) * Vector3::Forward(), 1e-4f, "forward");
        // The forward check cannot see roll, which turns about forward itself; comparing the
        // angles does. It works because the inputs lie in 0 to 360 with pitch short of straight up
        // or down, so the same triple comes back.
        ExpectNear(back, e, 2e-3f, "angles");
    }
    // A yaw of +90 turns forward (+z) into +x; roll is applied first, then pitch, then yaw.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), {1, 0, 0}, 1e-6f, "yaw");
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Forward(), {0, -1, 0}, 1e-6f, "pitch");
    // The rightmost factor acts first: roll 10, then pitch 20, then yaw 30.
    Quaternion composed =
        Quaternion::Euler(0, 30, 0) * Quaternion::Euler(20, 0, 0) * Quaternion::Euler(0, 0, 10);
    // Right is used because roll would leave Forward unmoved and a wrong place for it would go
    // unseen.
    ExpectNear(composed * Vector3::Right(), Quaternion::Euler(20, 30, 10) * Vector3::Right(), 1e-6f,
               "order");
}

// Rotations made from angles are remembered by the angles' bits: asked again, in any order and
// past the memory's size, each must be what the three axis turns compose to, signed zeros too.
TEST(MathTest, EulerAnglesAskedAgainGiveTheSameRotationBitForBit) {
    // Builds the rotation from the three axis turns without going through Euler, so remembered
    // results have something independent to match.
    auto composed = [](Vector3 d) {
        return Quaternion::AngleAxis(d.y, Vector3::Up()) *
               Quaternion::AngleAxis(d.x, Vector3::Right()) *
               Quaternion::AngleAxis(d.z, Vector3::Forward());
    };
    // Plain float comparison treats 0 and -0 as equal and would hide a lost sign, so the raw bits
    // are compared.
    auto bits = [](Quaternion q) {
        return std::vector<std::uint32_t>{
            std::bit_cast<std::uint32_t>(q.x), std::bit_cast<std::uint32_t>(q.y),
            std::bit_cast<std::uint32_t>(q.z), std::bit_cast<std::uint32_t>(q.w)};
    };
    // The first four are equal by value and differ only in the sign of a zero; the last four
    // differ by one degree in one angle. A lookup that confuses neighbours returns the wrong
    // rotation.
    const Vector3 cases[] = {{0, 0, 0},    {-0.0f, 0, 0}, {0, -0.0f, 0}, {0, 0, -0.0f},
                             {10, 20, 30}, {10, 20, 31},  {10, 21, 30},  {11, 20, 30}};
    for (int round = 0; round < 3; ++round) {
        for (Vector3 d : cases) {
            EXPECT_EQ(bits(Quaternion::Euler(d)), bits(composed(d)))
                << d.x << " " << d.y << " " << d.z << " round " << round;
        }
        // Asked out of turn, right after the last case, and again at the start of the next round.
        EXPECT_EQ(bits(Quaternion::Euler(cases[1])), bits(composed(cases[1])));
    }
}

TEST(MathTest, WrittenEulerAnglesReadBackExactlyUntilTheRotationChanges) {
    Runtime::Reset();
    auto o = Build("o");
    Transform& t = o.GetTransform();
    t.SetLocalEulerAngles({0, 180, 0});
    EXPECT_EQ(t.LocalEulerAngles(), Vector3(0, 180, 0));
    t.SetEulerAngles({12.3f, -90, 0});
    // A written -90 reads back as 270: written angles are kept exactly but brought into the 0 to
    // 360 range.
    EXPECT_EQ(t.EulerAngles(), Vector3(12.3f, 270, 0));
    t.Rotate({0, 10, 0});
    // The turn must drop the remembered angles, or the old 270 would still be read.
    EXPECT_NE(t.EulerAngles().y, 270.0f);
    auto child = o.Child("c");
    // The parent is already turned here, so world angles must read back exactly even though the
    // local rotation differs from them.
    child.GetTransform().SetEulerAngles({0, 180, 0});
    EXPECT_EQ(child.GetTransform().EulerAngles(), Vector3(0, 180, 0));
    Runtime::Reset();
}

// World rotations read between writes are kept; every write or re-parenting above a transform
// must show in its next read, exactly as composing its chain would give.
TEST(MathTest, AWorldRotationFollowsEveryChangeAboveIt) {
    Runtime::Reset();
    auto root = Build("root"), other = Build("other");
    auto mid = root.Child("mid");
    auto leaf = mid.Child("leaf");
    Transform &r = root.GetTransform(), &o = other.GetTransform(), &m = mid.GetTransform(),
              &l = leaf.GetTransform();
    r.SetLocalEulerAngles({0, 30, 0});
    o.SetLocalEulerAngles({0, 0, 45});
    m.SetLocalEulerAngles({10, 0, 0});
    l.SetLocalEulerAngles({0, 0, 20});
    // What Rotation() computes, parent first, without anything kept.
    auto expected = [](const Transform& t) {
        // Collected from the transform up to its root, then multiplied from the back, so the leaf
        // gives root * mid * leaf.
        std::vector<const Transform*> chain;
        for (const Transform* p = &t; p; p = p->Parent()) chain.push_back(p);
        Quaternion q = chain.back()->LocalRotation();
        for (auto it = chain.rbegin() + 1; it != chain.rend(); ++it)
            q = (q * (*it)->LocalRotation()).Normalized();
        return q;
    };
    // The cases build on one another in order: each starts from the hierarchy and rotations the
    // previous one left.
    struct Case {
        const char* change;
        std::function<void()> apply;
    } cases[] = {
        {"the root turns", [&] { r.SetLocalRotation(Quaternion::Euler(0, 80, 0)); }},
        {"the middle turns in world space", [&] { m.SetRotation(Quaternion::Euler(5, 5, 5)); }},
        {"the middle turns by Euler angles",
         [&] {
             m.SetEulerAngles({0, 200, 0});
         }},
        {"the leaf moves under another root", [&] { l.SetParent(&o, false); }},
        {"the leaf comes back", [&] { l.SetParent(&m, false); }},
        {"the middle becomes a root", [&] { m.SetParent(nullptr, false); }},
        {"the leaf turns itself",
         [&] {
             l.Rotate({0, 15, 0});
         }},
    };
    for (const Case& c : cases) {
        // This read also makes the transform keep a world rotation; without it, a change that
        // fails to discard the kept value would go unnoticed.
        Quaternion before = l.Rotation();
        c.apply();
        Quaternion after = l.Rotation(), want = expected(l);
        EXPECT_TRUE(after == want)
            << c.change << ": expected " << Format::Float(want.y) << ", " << Format::Float(want.w)
            << ", got " << Format::Float(after.y) << ", " << Format::Float(after.w);
        // Guards the test itself: a change that left the leaf's rotation alone would let a stale
        // value pass the check above.
        EXPECT_FALSE(after == before) << c.change << ": the rotation did not change";
    }
    Runtime::Reset();
}

TEST(MathTest, ScalarHelpers) {
    // The factor is clamped to 0..1, so 1.5 gives 10 rather than 15, and -1 gives 0 rather than
    // -10.
    EXPECT_EQ(Mathf::Lerp(0, 10, 1.5f), 10);
    EXPECT_EQ(Mathf::Lerp(0, 10, -1), 0);
    EXPECT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    // 9 + 3 would pass the target, so the result stops at 10.
    EXPECT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
    // Halves round to the even neighbour: 2.5 down to 2, 3.5 up to 4.
    EXPECT_EQ(Mathf::Round(2.5f), 2);
    EXPECT_EQ(Mathf::Round(3.5f), 4);
    EXPECT_EQ(Mathf::Round(-2.5f), -2);
    float v = 0, x = 0;
    // v carries the speed from one step to the next. 200 steps of 1/60 s are about 3.3 s, some
    // eleven times the smoothing time.
    for (int i = 0; i < 200; ++i) x = Mathf::SmoothDamp(x, 10, v, 0.3f, 1.0f / 60);
    EXPECT_NEAR(x, 10, 1e-3);
    EXPECT_LE(x, 10.0f) << "smooth damp overshot";
}

TEST(MathTest, TextFormats) {
    struct Case {
        std::string got, expected;
    };
    Case cases[] = {
        {Format::Bool(true), "True"},      {Format::Bool(false), "False"},
        {Format::Float(0.1f), "0.1"},      {Format::Float(12.5f), "12.5"},
        {Format::Float(3.0f), "3"},        {Format::Float(-0.25f), "-0.25"},
        {Format::Float(1e-5f), "0.00001"}, {Format::Float(1.5e20f), "1.5E+20"},
        {Format::Pad2(7), "07"},           {Format::Pad2(12), "12"},
        {Format::Int(-42), "-42"},
    };
    for (auto& c : cases) EXPECT_EQ(c.got, c.expected);
    // This sum is the float just above the one nearest 0.9, so text shortened to "0.9" would read
    // back as a different number.
    float tricky = 0.3f + 0.6f;
    EXPECT_EQ(std::stof(Format::Float(tricky)), tricky) << "shortest text must read back";
}
