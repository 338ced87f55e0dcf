/*
 * Assembles a train as one object tree and hands its parts to an Engine on the root. Build makes
 * the engine body, the coaches, the coupler and the cab first, because Wire fills the engine's
 * fields from all of them. The coupler's CheckJoint and the body's CheckTrigger exist before the
 * Engine does, so they get their reference to it afterwards. Positions are local to the root or to
 * the body they hang on, with +z ahead, and the spacing of coaches, hinges and coupler is derived
 * from the TrainDef.
 */
#include "content/train/TrainTemplate.h"

#include <string>
#include <vector>

#include "content/ContentLayers.h"
#include "content/train/EngineModels.h"
#include "content/train/ModelMesh.h"
#include "content/train/TrainCab.h"
#include "content/train/TrainMeasures.h"
#include "content/train/TrainSounds.h"
#include "platform/core/Builder.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/RigidBody.h"
#include "platform/present/MeshRenderer.h"
#include "sim/CheckEngines.h"
#include "sim/CheckJoint.h"
#include "sim/CheckTrigger.h"
#include "sim/Engine.h"

namespace content {

using namespace platform;

namespace {

constexpr Color CoachColor{0.55f, 0.1f, 0.1f}, CoachRoof{0.8f, 0.8f, 0.75f},
    FireColor{1, 0.45f, 0.05f}, RunningGear{0.14f, 0.14f, 0.16f}, Glass{0.12f, 0.17f, 0.24f},
    DoorColour{0.85f, 0.78f, 0.6f};
constexpr int SeatsPerCoach = 4;

// The length goes into the collider and the object itself stays unscaled, so children can be
// placed on it in plain units.
ObjectBuilder Body(ObjectBuilder& parent, const TrainDef& d, const std::string& name, float z,
                   float length) {
    auto b = parent.Child(name).At({0, d.centreY, z});
    b.Add<RigidBody>(RigidBodyDef{.mass = d.bodyMass, .useGravity = d.useGravity})
        .Add<BoxCollider>(
            BoxColliderDef{.size = {train::Width, train::Height, length}, .friction = d.friction});
    return b;
}

// Local z of coach i's centre (0 = first coach).
float CoachZ(const TrainDef& d, int i) {
    // With the stored measures the step is 14 + 1.5 = 15.5, which puts the coaches at -30, -45.5
    // and -61.
    return d.firstCoachZ - static_cast<float>(i) * (d.coachLength + d.gap);
}

// A marker the cameras use, on the engine body: a local position and the angles it looks along.
Ref<SceneObject> Marker(ObjectBuilder& body, const std::string& name, Vector3 at,
                        Vector3 euler = {}) {
    return body.Child(name).At(at).Euler(euler);
}

// Bodies run from the front coach to the rear one. Seats follow in the same order, SeatsPerCoach
// at a time, so the second coach owns seats 4 to 7.
struct Coaches {
    ObjectBuilder parent;
    std::vector<Ref<RigidBody>> bodies;
    std::vector<Ref<SceneObject>> seats;
};

// A coach as a player knows one: the body over two bogies, a row of windows and a door at
// each end. The body's box (its collider) reaches the rails; the hull stands on the bogies.
// Running gear, windows and doors keep the stored coach's length.
void CoachLook(ObjectBuilder& coach, float length) {
    // The three meshes are made once, on the first call, and shared by the coaches of every train.
    // They must therefore not depend on the length argument.
    static const auto bogies = ModelMesh::Bogies(train::CoachLength, train::Height / 2);
    static const auto windows = ModelMesh::Windows(train::Width, -5, 5, 6, 0.85f, 0.95f);
    // The extra 0.04 of width keeps the door faces out of the plane of the hull's sides.
    static const auto doors = ModelMesh()
                                  .Box({0, 0.2f, -6.2f}, {train::Width + 0.04f, 2.5f, 1.0f})
                                  .Box({0, 0.2f, 6.2f}, {train::Width + 0.04f, 2.5f, 1.0f})
                                  .Make("CoachDoors");
    // The hull is 4 - 0.9 = 3.1 high and centred at 0.45, so it spans -1.1 to 2: level with the
    // top of the body's box and 0.9 clear of its bottom. The scale sits on this child so that the
    // coach's other children are not stretched.
    coach.Child("Hull")
        .At({0, 0.45f, 0})
        .Scale({train::Width, train::Height - 0.9f, length})
        .Add<MeshRenderer>(PrimitiveShape::Cube, CoachColor);
    coach.Child("Bogies").Add<MeshRenderer>(bogies, RunningGear);
    coach.Child("Windows").Add<MeshRenderer>(windows, Glass);
    coach.Child("Doors").Add<MeshRenderer>(doors, DoorColour);
}

// Each coach after the first hangs on the one ahead by a hinge in the gap between them.
Coaches MakeCoaches(ObjectBuilder& root, const TrainDef& d) {
    Coaches c{root.Child("Coaches")};
    for (int i = 0; i < d.coaches; ++i) {
        auto coach =
            Body(c.parent, d, "Coach" + std::to_string(i + 1), CoachZ(d, i), d.coachLength);
        coach.Tag("Playerbhogies");
        CoachLook(coach, d.coachLength);
        coach.Child("Roof")
            .At({0, train::Height / 2, 0})
            .Scale({train::Width * 0.9f, 0.3f, d.coachLength})
            .Add<MeshRenderer>(PrimitiveShape::Cube, CoachRoof);
        // Seats alternate left and right at z -4.5, -1.5, 1.5 and 4.5. These offsets do not follow
        // d.coachLength, so a much shorter coach would have seats outside its body.
        for (int s = 0; s < SeatsPerCoach; ++s) {
            c.seats.push_back(coach.Child("Seat").At(
                {s % 2 ? 0.7f : -0.7f, -0.6f, -4.5f + 3.0f * static_cast<float>(s)}));
        }
        if (i > 0) {
            // Half a coach plus half the gap: 7.75 ahead of the second coach's centre is -45.5 +
            // 7.75 = -37.75, midway between the first coach's rear at -37 and this one's front at
            // -38.5.
            float anchor = (d.coachLength + d.gap) / 2;
            coach.Add<HingeJoint>(
                HingeJointDef{.anchor = {0, 0, anchor}, .connectedBody = c.bodies.back()});
        }
        // Added only after the hinge is made, since the hinge takes bodies.back() as the coach
        // ahead.
        c.bodies.push_back(coach.Get<RigidBody>());
    }
    return c;
}

// The coupler waits in front of the first coach; its trigger meets the engine's "AttachEngine"
// trigger when the engine backs onto the coaches, and its hinges then join the two.
ObjectBuilder MakeCoupler(Coaches& coaches, const TrainDef& d, Ref<SceneObject>& jointpos) {
    // The middle of the gap in front of the first coach: -30 + 7 + 0.75 = -22.25.
    float z = d.firstCoachZ + d.coachLength / 2 + d.gap / 2;
    jointpos = coaches.parent.Child("Jointpos").At({0, d.centreY, z});
    auto coupler = coaches.parent.Child("Coupler").At({0, d.centreY, z});
    coupler
        .Add<RigidBody>(
            RigidBodyDef{.mass = d.bodyMass, .isKinematic = true, .useGravity = d.useGravity})
        .Add<BoxCollider>(BoxColliderDef{.size = {0.4f, 0.4f, 0.4f}});
    // Jointpos and the kinematic body are there in either case, because the engine is wired to
    // both.
    if (!d.coupler) return coupler;
    coupler.Add<BoxCollider>(BoxColliderDef{.size = {2.5f, 2, d.gap}, .isTrigger = true});
    // The anchors lie at the two ends of the gap, at z -21.5 and -23 in the stored train. Neither
    // hinge is given a connected body here.
    HingeJointDef front{.anchor = {0, 0, d.gap / 2}}, back{.anchor = {0, 0, -d.gap / 2}};
    coupler.Add<HingeJoint>(front).Add<HingeJoint>(back);
    auto joints = coupler.Object()->GetComponents<HingeJoint>();
    coupler.With<CheckJoint>([&](CheckJoint& j) { j.Jointobjs = {joints.at(0), joints.at(1)}; });
    return coupler;
}

// Per train, two walking paths from the platform (right of the track) to the first coach's door.
std::vector<Ref<SceneObject>> MakePaths(ObjectBuilder& root, const TrainDef& d) {
    std::vector<Ref<SceneObject>> sets;
    auto holder = root.Child("PathSets");
    for (int t = 0; t < EngineModels::Count; ++t) {
        const std::string number = std::to_string(t + 1);
        auto set = holder.Child("PathSet" + number);
        for (int p = 0; p < 2; ++p) {
            auto path = set.Child((p == 0 ? "WalkA" : "WalkB") + number);
            // The path number also picks the coach: WalkA ends beside the first and WalkB beside
            // the second. Every other train's doors are shifted by 2, so the first set aims at -30
            // and -45.5, the second at -28 and -43.5.
            float door = CoachZ(d, p) + 2.0f * static_cast<float>(t % 2);
            path.Child("P0").At({5, 0.5f, door - 6});
            path.Child("P1").At({3.2f, 0.5f, door});
            path.Child("P2").At({1.2f, 0.5f, door});
        }
        sets.push_back(set);
    }
    return sets;
}

void Wire(Engine& e, ObjectBuilder& body, Coaches& coaches, ObjectBuilder& coupler,
          const TrainCabParts& cab) {
    // The engine body is entry 0, and the coaches follow from front to rear.
    e._Enginebodies = {body.Get<RigidBody>()};
    for (auto& b : coaches.bodies) e._Enginebodies.push_back(b);
    e._Jointobjs = {coupler.Get<RigidBody>()};
    // Starts at the second coach, as the first has no hinge to a coach ahead. The range needs at
    // least one coach; with exactly one the list is empty.
    e._Allhingejointobjs = {coaches.bodies.begin() + 1, coaches.bodies.end()};
    e.Speed = train::Speed;
    e.Maxspeed = train::Maxspeed;
    e.MainEngineJoint = coupler;
    e.Parentobj = coaches.parent;
    e.InteriorObject = cab.interior;
    e.InteriorCamera = cab.camera;
    e._Accelarationobj = cab.throttle;
    e._Gearobj = cab.gear;
    e._Turnobj = cab.track;
    e.Seats = coaches.seats;
}

void Anchors(Engine& e, ObjectBuilder& body) {
    e.Interiorobjpos = Marker(body, "CabPose", {0, 0.2f, 3.2f});
    e.Lookobj = Marker(body, "Lookobj", {0, 1.2f, 3.5f});
    e.Lookobj1 = Marker(body, "Lookobj1", {0, 0, 40});
    e.Campoint = Marker(body, "Campoint", {0, 9, -34});
    e.Campoint2 = Marker(body, "Campoint2", {0, 6, -24});
    e.Body_Target = Marker(body, "Body_Target", {0, 1, 0});
    // Both poses look back at the engine from beside the track.
    e.Crashpos = Marker(body, "Crashpos", {10, 8, -18}, {21, -29, 0});
    // The angles belong to the position: 14 back and 12 across gives the yaw of 139, and 7 down
    // over about 18.4 the pitch of 21, so the view passes through the body's centre. Moving the
    // marker means working out new angles.
    e.Finishpos = Marker(body, "Finishpos", {-12, 7, 14}, {21, 139, 0});
    auto fire = body.Child("Crashparticle").Active(false).At({0, 2.5f, 5});
    fire.Scale({3, 3, 3}).Add<MeshRenderer>(PrimitiveShape::Sphere, FireColor);
    e.Crashparticle = fire;
}

// Without the cab the engine still has an interior to show and hide.
TrainCabParts MakeCab(ObjectBuilder& root, const TrainDef& d) {
    // The same place as the "CabPose" marker, which sits at {0, 0.2, 3.2} on a body centred at
    // centreY. Change both together, or the cab starts away from its marker.
    const Vector3 at{0, d.centreY + 0.2f, 3.2f};
    if (d.cab) return TrainCab::Build(root, at);
    // The camera and the lever references keep their default values, and Wire passes them on to
    // the engine as they are.
    return {.interior = root.Child("CabInterior").At(at).Active(false)};
}

}  // namespace

Ref<SceneObject> TrainTemplate::Build(const TrainDef& d) {
    layers::Prepare();
    auto root = platform::Build("Train");
    auto body = Body(root, d, "EngineBody", 0, train::EngineLength);
    body.Add<CheckTrigger>();
    if (d.coupler) {
        // The trigger box spans z -7 to -6, just behind the engine's rear face. The coupler's
        // trigger begins at -21.5, so in the stored train the engine backs 14.5 units before the
        // two touch.
        auto attach = body.Child("AttachEngine")
                          .Tag("AttachEngine")
                          .At({0, 0, -train::EngineLength / 2 - 0.5f});
        attach.Add<BoxCollider>(BoxColliderDef{.size = {2.5f, 2, 1}, .isTrigger = true});
    }
    EngineModelSet models = EngineModels::Build(body);
    Coaches coaches = MakeCoaches(root, d);
    Ref<SceneObject> jointpos;
    auto coupler = MakeCoupler(coaches, d, jointpos);
    TrainCabParts cab = MakeCab(root, d);
    root.With<Engine>([&](Engine& e) {
        Wire(e, body, coaches, coupler, cab);
        Anchors(e, body);
        e.Jointpos = jointpos;
        e.PathSets = MakePaths(root, d);
        // The walks start out as those of the first set. This relies on MakePaths adding WalkA and
        // WalkB as children 0 and 1.
        e.Paths = {e.PathSets[0]->GetTransform().Child(0).Object(),
                   e.PathSets[0]->GetTransform().Child(1).Object()};
        e._Allanimators = models.doors;
        TrainSounds::Build(body, e);
    });
    Ref<Engine> engine = root.Get<Engine>();
    // CheckJoint is only added along with the coupler's hinges, hence the same condition as in
    // MakeCoupler.
    if (d.coupler) coupler.Set<CheckJoint>([&](CheckJoint& j) { j._Engineref = engine; });
    body.Set<CheckTrigger>([&](CheckTrigger& t) { t._Engineref = engine; });
    root.With<CheckEngines>([&](CheckEngines& c) { c._Allobjects = models.models; });
    return root;
}

void TrainTemplate::Register() {
    // The lambda is needed because a plain pointer to Build would lose its default argument.
    Resources::Register(Path, [] { return Build(); });
}

}  // namespace content
