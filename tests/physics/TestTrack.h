#pragma once
// A test railway as the track builder would lay one: a route of straights and curves with
// frictionless guide walls on both sides, on a frictionless floor, and a train of hinged boxes.
// The measures are those that held a train in our trials: 3 × 4 × 12 bodies of mass 1000 whose
// centre of mass (height 2) is below the top of walls 0.4 thick and 3 high, 0.3 of play per side,
// one box per straight (up to 100 long) and 2-unit boxes on curves.
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Builder.h"
#include "platform/core/Mathf.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"

namespace physicstest {

using namespace platform;

struct TrackSize {
    static constexpr float BodyWidth = 3, BodyHeight = 4, BodyLength = 12, BodyMass = 1000;
    static constexpr float Play = 0.3f, WallThickness = 0.4f, WallHeight = 3;
    static constexpr float WallOffset =
        BodyWidth / 2 + Play + WallThickness / 2;  // centre line to wall centre
    static constexpr float Coupling = 1;           // gap between two bodies
};

// The centre line of a route on the ground, from the origin heading +z.
class Route {
  public:
    struct Piece {
        Vector3 start, heading;
        float length;
        float radius = 0;  // 0: straight
        float sign = 0;    // +1 turns right, -1 left
    };

    Route& Straight(float length) {
        pieces.push_back({end, heading, length});
        end += heading * length;
        return *this;
    }
    // Positive degrees turn right, negative left.
    Route& Curve(float radius, float degrees) {
        Piece p{end, heading, radius * std::fabs(degrees) * Mathf::Deg2Rad, radius,
                degrees > 0 ? 1.0f : -1.0f};
        pieces.push_back(p);
        end = At(p, p.length);
        heading = HeadingAt(p, p.length);
        return *this;
    }
    // A branch leaving this route's end at a yaw (degrees) from it.
    [[nodiscard]] Route Branch(float degrees) const {
        Route r;
        r.end = end;
        r.heading = Quaternion::AngleAxis(degrees, Vector3::Up()) * heading;
        return r;
    }

    static Vector3 Right(Vector3 heading) {
        return Quaternion::AngleAxis(90, Vector3::Up()) * heading;
    }
    static Vector3 HeadingAt(const Piece& p, float s) {
        if (p.radius == 0) return p.heading;
        return Quaternion::AngleAxis(p.sign * s / p.radius * Mathf::Rad2Deg, Vector3::Up()) *
               p.heading;
    }
    static Vector3 At(const Piece& p, float s) {
        if (p.radius == 0) return p.start + p.heading * s;
        Vector3 centre = p.start + Right(p.heading) * (p.sign * p.radius);
        return centre - Right(HeadingAt(p, s)) * (p.sign * p.radius);
    }

    [[nodiscard]] float Length() const {
        float l = 0;
        for (const Piece& p : pieces) l += p.length;
        return l;
    }
    // Points along the centre line, `spacing` apart.
    [[nodiscard]] std::vector<Vector3> Samples(float spacing) const {
        std::vector<Vector3> out;
        for (const Piece& p : pieces) {
            for (float s = 0; s < p.length; s += spacing) out.push_back(At(p, s));
        }
        out.push_back(end);
        return out;
    }

    std::vector<Piece> pieces;
    Vector3 end;
    Vector3 heading = Vector3::Forward();
};

// Guide walls along a route, as children of `parent`. `from` and `to` (distance along the route)
// limit them, and `sides` picks the walls: -1 left, +1 right, 0 both. Returns the walls made.
inline std::vector<Ref<BoxCollider>> LayGuides(const Route& route, Transform& parent, int sides = 0,
                                               float from = 0, float to = 1e9f,
                                               const std::string& name = "Guide") {
    std::vector<Ref<BoxCollider>> walls;
    auto wall = [&](Vector3 a, Vector3 b) {
        Vector3 d = b - a;
        constexpr float overlap = 0.1f;
        auto w = Build(name + "_" + std::to_string(walls.size()), &parent)
                     .At((a + b) * 0.5f + Vector3{0, TrackSize::WallHeight / 2, 0})
                     .Euler({0, std::atan2(d.x, d.z) * Mathf::Rad2Deg, 0});
        w.Add<BoxCollider>(BoxColliderDef{
            .size = {TrackSize::WallThickness, TrackSize::WallHeight, d.Magnitude() + overlap},
            .isGuide = true,
            .friction = 0});
        walls.push_back(w.Get<BoxCollider>());
    };
    float base = 0;
    for (const Route::Piece& p : route.pieces) {
        float s0 = std::max(from - base, 0.0f), s1 = std::min(to - base, p.length);
        float step = p.radius == 0 ? 100.0f : 2.0f;
        for (float side : {-1.0f, 1.0f}) {
            if (sides != 0 && side != static_cast<float>(sides)) continue;
            for (float s = s0; s < s1 - 1e-3f; s += step) {
                float e = std::min(s + step, s1);
                float o = side * TrackSize::WallOffset;
                wall(Route::At(p, s) + Route::Right(Route::HeadingAt(p, s)) * o,
                     Route::At(p, e) + Route::Right(Route::HeadingAt(p, e)) * o);
            }
        }
        base += p.length;
    }
    return walls;
}

// An engine and `coaches` coaches on the ground at the route's start, facing along it, each coach
// hinged to the body ahead of it. Element 0 is the engine.
inline std::vector<Ref<RigidBody>> BuildTrain(int coaches, float startZ) {
    std::vector<Ref<RigidBody>> bodies;
    auto root = Build("Train");
    for (int i = 0; i <= coaches; ++i) {
        float z = startZ - static_cast<float>(i) * (TrackSize::BodyLength + TrackSize::Coupling);
        auto b =
            Build(i == 0 ? "Engine" : "Coach" + std::to_string(i), &root.GetTransform())
                .At({0, TrackSize::BodyHeight / 2, z})
                .Add<RigidBody>(RigidBodyDef{.mass = TrackSize::BodyMass})
                .Add<BoxCollider>(BoxColliderDef{
                    .size = {TrackSize::BodyWidth, TrackSize::BodyHeight, TrackSize::BodyLength}});
        if (i > 0) {
            float front = (TrackSize::BodyLength + TrackSize::Coupling) / 2;
            b.Add<HingeJoint>(
                HingeJointDef{.anchor = {0, 0, front}, .connectedBody = bodies.back()});
        }
        bodies.push_back(b.Get<RigidBody>());
    }
    return bodies;
}

}  // namespace physicstest
