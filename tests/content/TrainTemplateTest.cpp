// The stored template "Train": what the game code finds on it, and how it drives on a built
// track with its Speed and Maxspeed: the lone engine reverses onto its coaches within its cap,
// couples, and the coupled train reaches its cap at full throttle and stops short when braked.
#include <cmath>
#include <cstdio>

#include "content/ContentLayers.h"
#include "content/network/NetworkReader.h"
#include "content/network/TrackBuilder.h"
#include "content/train/TrainMeasures.h"
#include "content/train/TrainTemplate.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Layers.h"
#include "sim/CheckJoint.h"
#include "sim/CheckTrigger.h"
#include "sim/Controls3d.h"
#include "sim/Controlsdrag.h"
#include "sim/Engine.h"
#include "tests/content/ContentFixture.h"
#include "tests/content/SmallNetwork.h"

using namespace content;
using namespace platform;

namespace {

class TrainTemplateTest : public contenttest::ContentTest {
  protected:
    // Goes through registration, Resources and Instantiate as a stored template does, not straight
    // to TrainTemplate::Build. The result is an empty Ref if nothing was instantiated or if the
    // root has no Engine, so callers assert on it before use.
    Ref<Engine> Spawn(Vector3 at) {
        TrainTemplate::Register();
        Template t = Resources::Load(TrainTemplate::Path);
        Ref<SceneObject> train = Instantiate(t, at, Quaternion::Identity());
        return train ? train->GetComponent<Engine>() : Ref<Engine>();
    }
};

}  // namespace

TEST_F(TrainTemplateTest, HoldsWhatTheTrainCodeLooksUp) {
    // Created before Spawn, so that errors logged while registering, loading or instantiating
    // count as well.
    LogCapture log;
    Ref<Engine> e = Spawn({});
    ASSERT_TRUE(e);
    // The engine and three coaches. The engine is body 0, and the loop below starts at 1 because
    // only the coaches carry the tag.
    ASSERT_EQ(e->_Enginebodies.size(), 4u);
    EXPECT_TRUE(e->_Enginebodies[0]->Object().GetComponent<CheckTrigger>())
        << "the first body reads the triggers";
    for (size_t i = 1; i < e->_Enginebodies.size(); ++i)
        EXPECT_EQ(e->_Enginebodies[i]->Object().Tag(), "Playerbhogies");
    Ref<CheckJoint> coupler = e->MainEngineJoint->GetComponent<CheckJoint>();
    ASSERT_TRUE(coupler);
    EXPECT_EQ(coupler->Jointobjs.size(), 2u);
    // Compares identity: the coupler has to point at the Engine of this very train.
    EXPECT_EQ(coupler->_Engineref.TryGet(), e.TryGet());
    EXPECT_TRUE(SceneObject::FindWithTag("AttachEngine"));
    EXPECT_GE(e->Paths.size(), 2u);
    EXPECT_EQ(e->PathSets.size(), 5u);
    EXPECT_EQ(e->_Allanimators.size(), 5u);
    EXPECT_GE(e->_Allsounds.size(), 11u);
    for (const auto& s :
         {e->_Enginsoundsource, e->_Bhogiesoundsource, e->_EngineIdlesoundsource,
          e->_Breaksoundsource, e->_Breaksoundtypesource, e->_HornSoundsource,
          e->_TrainTurnsoundsource, e->_Suddenbrakesoundsource, e->_Crashsoundsource}) {
        EXPECT_TRUE(s);
    }
    for (const auto& anchor :
         {e->Lookobj, e->Lookobj1, e->Campoint, e->Campoint2, e->Body_Target, e->Crashpos,
          e->Finishpos, e->InteriorObject, e->Interiorobjpos, e->InteriorCamera, e->Jointpos}) {
        EXPECT_TRUE(anchor);
    }
    const int controls = Layers::NameToLayer("Controls3d");
    // A negative layer means the name is unknown. Stopping here keeps the lever checks from
    // comparing against it.
    ASSERT_GE(controls, 0);
    // The object names are checked along with the references, so renaming a lever in the template
    // breaks this test even if the Engine still points at it.
    for (const auto& [lever, name] :
         {std::pair{e->_Accelarationobj, "Verticaldrag"}, std::pair{e->_Gearobj, "Gear"},
          std::pair{e->_Turnobj, "RightorLeft"}}) {
        ASSERT_TRUE(lever);
        EXPECT_EQ(lever->Name(), name);
        EXPECT_EQ(lever->Object().Layer(), controls);
        EXPECT_TRUE(lever->GetComponent<BoxCollider>());
        EXPECT_TRUE(lever->Cam && lever->Button);
    }
    EXPECT_FALSE(e->InteriorObject->ActiveSelf()) << "the cab shows only in the cab view";
    EXPECT_FALSE(log.HasError("")) << log.Dump();
}

// A small train as the unit tests use it, one without a coupler and one without a cab: what each
// definition field makes, and that the rest of the train is what the engine needs at its start.
TEST_F(TrainTemplateTest, ADefinitionMakesTheTrainItDescribes) {
    struct Case {
        const char* name;
        TrainDef def;
    };
    // Fields left out keep the defaults of TrainDef, so "stored" is the definition with nothing
    // changed, and each other case shows only what it varies.
    const Case cases[] = {
        {"stored", {}},
        {"small, frictionless, weightless",
         {.coaches = 2,
          .bodyMass = 1000,
          .useGravity = false,
          .friction = 0,
          .coachLength = 12,
          .gap = 2,
          .firstCoachZ = -14,
          .centreY = 0,
          .coupler = false}},
        {"without cab", {.coaches = 1, .cab = false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // GoogleTest calls SetUp once per test, but the cases share one test. Each needs a fresh
        // scene, because the search for "AttachEngine" below would otherwise find the coupler of
        // an earlier case's train.
        SetUp();
        LogCapture log;
        Ref<SceneObject> root;
        {
            BuildScope scope;
            root = TrainTemplate::Build(c.def);
        }
        Ref<Engine> e = root->GetComponent<Engine>();
        ASSERT_TRUE(e);
        const TrainDef& d = c.def;
        // An assertion, since the loop below indexes bodies 0 to d.coaches.
        ASSERT_EQ(e->_Enginebodies.size(), static_cast<size_t>(d.coaches + 1));
        EXPECT_EQ(e->_Enginebodies[0]->GetTransform().LocalPosition(), Vector3(0, d.centreY, 0));
        for (int i = 0; i <= d.coaches; ++i) {
            const RigidBody& b = *e->_Enginebodies[static_cast<size_t>(i)];
            EXPECT_FLOAT_EQ(b.Mass(), d.bodyMass) << "body " << i;
            EXPECT_EQ(b.UsesGravity(), d.useGravity) << "body " << i;
            EXPECT_FLOAT_EQ(b.GetComponent<BoxCollider>()->Friction(), d.friction) << "body " << i;
            // The engine's position is checked above, and the coach length and spacing do not
            // apply to it.
            if (i == 0) continue;
            // Coaches stand behind the engine, towards negative z, one length plus one gap apart.
            // In the small train the first is at -14 and the second at -14 - (12 + 2) = -28.
            const float z = d.firstCoachZ - static_cast<float>(i - 1) * (d.coachLength + d.gap);
            EXPECT_EQ(b.GetTransform().LocalPosition(), Vector3(0, d.centreY, z)) << "body " << i;
            EXPECT_FLOAT_EQ(b.GetComponent<BoxCollider>()->Size().z, d.coachLength);
        }
        // The joint sits in the middle of the gap in front of the first coach. For the small train
        // that is -14 + 12 / 2 + 2 / 2 = -7. World z can be compared with these local values
        // because the train is built at the origin.
        EXPECT_EQ(e->Jointpos->GetTransform().Position().z,
                  d.firstCoachZ + d.coachLength / 2 + d.gap / 2);
        EXPECT_EQ(static_cast<bool>(e->MainEngineJoint->GetComponent<CheckJoint>()), d.coupler);
        // MainEngineJoint exists with or without a coupler; leaving the coupler out removes the
        // CheckJoint and both hinges from it.
        EXPECT_EQ(e->MainEngineJoint->GetComponents<HingeJoint>().size(), d.coupler ? 2u : 0u);
        EXPECT_EQ(static_cast<bool>(SceneObject::FindWithTag("AttachEngine")), d.coupler);
        EXPECT_EQ(static_cast<bool>(e->InteriorCamera), d.cab);
        EXPECT_EQ(static_cast<bool>(e->_Accelarationobj), d.cab);
        // The interior object is there, inactive, even in a train without a cab; only its camera
        // and levers are missing.
        EXPECT_TRUE(e->InteriorObject && !e->InteriorObject->ActiveSelf());
        EXPECT_TRUE(e->MainEngineJoint->GetComponent<RigidBody>()->IsKinematic());
        EXPECT_EQ(e->PathSets.size(), 5u);
        EXPECT_EQ(e->_Allanimators.size(), 5u);
        EXPECT_EQ(e->_Allsounds.size(), 11u);
        // Runs a frame before looking at the log, so that errors from starting the train without a
        // coupler or a cab show up too.
        Runtime::Frame();
        EXPECT_FALSE(log.HasError("")) << log.Dump();
    }
}

TEST_F(TrainTemplateTest, DrivesWellOnTheTrackWithItsSpeedAndMaxspeed) {
    NetworkReadResult read = NetworkReader::ReadText(contenttest::SmallNetworkText(), "small.json");
    TrackNetwork net(read.network);
    Ref<Engine> e;
    {
        BuildScope scope;
        TrackBuilder::Build(net);
    }
    // Starting at z 700 leaves track behind the engine for reversing onto the coaches and more
    // than 1000 units ahead for reaching top speed.
    e = Spawn({0, 0, 700});
    ASSERT_TRUE(e);
    Runtime::RunFrames(1);
    RigidBody& engine = *e->_Enginebodies[0];
    // Reverse onto the coaches at full throttle.
    e->Movereverse();
    // Dragvalue is static, so it is set through the class and not on this engine. 2 is full
    // throttle here, and 0 further down is the brake.
    Controlsdrag::Dragvalue = 2;
    float loneTop = 0;
    int frames = 0;
    // Ends as soon as the engine couples. The limit of 1500 frames, 30 s at 0.02 s each, keeps a
    // train that never couples from looping forever.
    for (; frames < 1500 && !e->isEngineattached; ++frames) {
        Runtime::RunFrames(1);
        loneTop = std::max(loneTop, engine.Velocity().Magnitude());
    }
    ASSERT_TRUE(e->isEngineattached) << "the engine never coupled";
    // Local z is measured from the train's root at 700, so this is how far the engine had to back
    // up, as a negative number.
    float coupledAt = engine.GetTransform().LocalPosition().z;
    // Boarding holds the train for 5 s; the HUD then releases it.
    Runtime::RunFrames(250);
    e->Moveforward();
    Controlsdrag::Dragvalue = 2;
    e->ResetDragValues();
    // A to50 of -1 means that 50 has not been reached yet. If it never is, the value stays
    // negative and the check for more than 0 fails.
    float top = 0, to50 = -1, startZ = engine.GetTransform().Position().z;
    for (int i = 0; i < 2000 && engine.GetTransform().Position().z < 1800; ++i) {
        Runtime::RunFrames(1);
        float v = engine.Velocity().Magnitude();
        top = std::max(top, v);
        // Records only the first frame at 50 or more, and turns the frame number into seconds by
        // counting one fixed step per frame: frame 500 gives 10 s.
        if (to50 < 0 && v >= 50) to50 = static_cast<float>(i) * Physics::FixedStep;
    }
    float brakeFrom = engine.Velocity().Magnitude(), brakeZ = engine.GetTransform().Position().z;
    Controlsdrag::Dragvalue = 0;
    int brakeSteps = 0;
    // Anything at or below 0.5 counts as standing, so the loop does not wait for the speed to die
    // away completely.
    for (; brakeSteps < 1000 && engine.Velocity().Magnitude() > 0.5f; ++brakeSteps)
        Runtime::RunFrames(1);
    float stopping = engine.GetTransform().Position().z - brakeZ;
    // Speed can carry a minus sign, so its magnitude is printed.
    std::printf(
        "[ train ] Speed %.0f, Maxspeed %.0f: lone engine top %.1f, coupled at local z %.1f; "
        "coupled top %.1f, "
        "0 to 50 in %.1f s over %.0f units; braking from %.1f stops in %.0f units, %.1f s\n",
        e->Speed < 0 ? -e->Speed : e->Speed, e->Maxspeed, loneTop, coupledAt, top, to50,
        brakeZ - startZ, brakeFrom, stopping, brakeSteps * Physics::FixedStep);
    EXPECT_LE(loneTop, 0.25f * train::Maxspeed + 0.5f)
        << "the lone engine keeps to a quarter of Maxspeed";
    EXPECT_GT(coupledAt, -60) << "the coaches stand within the lone engine's reach";
    // With the next check this leaves a band from 3 below Maxspeed to 2 above it: the train has to
    // reach its cap as well as respect it.
    EXPECT_GT(top, train::Maxspeed - 3);
    EXPECT_LT(top, train::Maxspeed + 2) << "Maxspeed caps the coupled train";
    EXPECT_GT(to50, 0);
    EXPECT_LT(to50, 20) << "full throttle should get the train going within a few hundred units";
    // Makes the stopping distance meaningful, as a train that was already slow would meet the
    // 150-unit limit without good brakes.
    EXPECT_GT(brakeFrom, 50);
    EXPECT_LT(stopping, 150) << "a braked train must stop within a station's approach";
}
