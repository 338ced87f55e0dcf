#pragma once
// Four hinged bodies the size of an engine and three coaches, pushed round the track by the
// game's force model without the game's classes: the physics of a train, for the benchmarks that
// step the level's world alone.
#include <vector>

#include "content/network/TrackNetwork.h"
#include "content/train/TrainMeasures.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Builder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"

namespace bench {

class Push : public platform::Behaviour {
  public:
    std::vector<platform::Ref<platform::RigidBody>> bodies;
    void FixedUpdate() override {
        for (size_t i = 0; i + 1 < bodies.size(); ++i) {
            platform::RigidBody& b = *bodies[i];
            float v = b.Velocity().Magnitude();
            b.SetDrag(v >= content::train::Maxspeed ? b.Drag() + 1 : v / 500);
            if (v < content::train::Maxspeed)
                b.AddForce(b.GetTransform().Forward() * (b.Mass() * 8));
        }
    }
};

// Builds the bodies 2,000 units along the network's first line; call inside a BuildScope.
inline std::vector<platform::Ref<platform::RigidBody>> BuildTrainBodies(
    const content::TrackNetwork& net) {
    using namespace platform;
    std::vector<Ref<RigidBody>> bodies;
    content::TrackPose at = net.Lines()[0].path.PoseAt(2000);
    auto root = Build("Bodies").At(at.Position()).Euler({0, at.heading, 0});
    for (int i = 0; i < 4; ++i) {
        float z = i == 0 ? 0 : content::train::CoachZ(i - 1);
        auto b = root.Child("Body").At({0, 2, z});
        b.Add<RigidBody>(RigidBodyDef{.mass = 10})
            .Add<BoxCollider>(BoxColliderDef{.size = {3, 4, i == 0 ? 12.0f : 14.0f}});
        if (i > 0)
            b.Add<HingeJoint>(HingeJointDef{.anchor = {0, 0, i == 1 ? 15.0f : 7.75f},
                                            .connectedBody = bodies.back()});
        bodies.push_back(b.Get<RigidBody>());
    }
    root.With<Push>([&](Push& p) { p.bodies = bodies; });
    return bodies;
}

}  // namespace bench
