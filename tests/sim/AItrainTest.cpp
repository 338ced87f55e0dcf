// AI trains (AItrain, AItrainhitcheck) met by a real train through its level triggers, and the
// looping background train (Trainpassound).
#include <memory>
#include <string>
#include <vector>

#include "platform/physics/Collision.h"
#include "platform/present/AnimatorController.h"
#include "sim/AItrain.h"
#include "sim/AItrainhitcheck.h"
#include "sim/Trainpassound.h"
#include "tests/sim/TrainFixture.h"

using namespace simtest;

namespace {

// The animator rests in the first state until the named trigger is set, so the current state tells
// whether the component under test fired it.
std::shared_ptr<AnimatorController> TwoStates(const std::string& from, const std::string& to,
                                              const std::string& trigger) {
    return std::make_shared<AnimatorController>(
        AnimatorController{.states = {{.name = from}, {.name = to}},
                           .defaultState = from,
                           .transitions = {{.from = from, .to = to, .trigger = trigger}}});
}

// Moves its kinematic body by writing its transform each frame, as an animation would.
class Slide : public Behaviour {
  public:
    // In units per second; Update scales it by the frame time.
    Vector3 velocity;
    void Update() override {
        GetTransform().SetPosition(GetTransform().Position() + velocity * Time::Delta());
    }
};

// An AI train: root with its animator (disabled until started), two bogies tagged "AITrain",
// a start trigger and two signal boards.
struct AIScene {
    Ref<SceneObject> root, startTrigger;
    Ref<AItrain> ai;
    std::vector<Ref<RigidBody>> bogies;
    std::vector<Ref<Animator>> boards;
};

// bogieX is an offset from the root, while startZ is a position in the world. A bogieX of 30 keeps
// the AI train clear of the track; 0 puts it in the way of the real train.
AIScene BuildAI(Vector3 at, float bogieX, float startZ) {
    AIScene s;
    // Creation of the components waits until this scope closes at the return, so AItrain is
    // created with its lists already filled in.
    BuildScope scope;
    auto root = Build("AITrain").At(at);
    root.Add<Animator>(TwoStates("Waiting", "Running", "Startnow"));
    root.Get<Animator>()->SetEnabled(false);
    // The bogies are 12 long and 14 apart, which leaves a gap of 2 between them. Being kinematic,
    // they stay in place until something releases them.
    for (int i = 0; i < 2; ++i) {
        auto bogie =
            root.Child("Bogie" + std::to_string(i)).Tag("AITrain").At({bogieX, 0, 14.0f * i});
        bogie.Add<RigidBody>(RigidBodyDef{.mass = 1000, .isKinematic = true})
            .Add<BoxCollider>(BoxColliderDef{.size = {3, 4, 12}});
        // Only the first bogie gets a source, because the pass sound is played from _Allbogies[0].
        if (i == 0) bogie.Add<AudioSource>();
        s.bogies.push_back(bogie.Get<RigidBody>());
    }
    // A child is placed relative to its root, so the root's z is taken off: for a root at 60 and a
    // startZ of 30 the offset is -30.
    auto trigger = root.Child("StartTrigger").Tag("AIStartTrigger").At({0, 0, startZ - at.z});
    trigger.Add<BoxCollider>(BoxColliderDef{.size = {8, 8, 2}, .isTrigger = true});
    for (int i = 0; i < 2; ++i) {
        // The boards are objects of their own and not children of the train, so hiding the train
        // does not hide them.
        auto board = Build("Signal" + std::to_string(i)).At({-10, 0, 20.0f * i});
        board.Add<Animator>(TwoStates("Down", "Up", "Shownow"));
        board.Get<Animator>()->SetEnabled(false);
        s.boards.push_back(board.Get<Animator>());
    }
    root.With<AItrain>([&](AItrain& a) {
        a._Allbogies = s.bogies;
        a._Passtrainclip = AudioClip::Create("Pass", 4);
        a._Thisanim = root.Get<Animator>();
        a._Signalboards = s.boards;
    });
    s.root = root;
    s.startTrigger = trigger;
    s.ai = root.Get<AItrain>();
    return s;
}

class AItrainTest : public TrainTest {};

}  // namespace

TEST_F(AItrainTest, CrossingTheStartTriggerStartsTheTrainItsSoundAndItsSignals) {
    TrainScene train = BuildTrain({.coaches = 1, .attached = true});
    AIScene ai = BuildAI({0, 0, 60}, 30, 30);
    Controlsdrag::Dragvalue = 2;
    // The start trigger switches itself off when it is crossed, which serves here as the sign that
    // the contact happened.
    ASSERT_TRUE(Runtime::RunUntil([&] { return !ai.startTrigger->ActiveSelf(); }, 600))
        << "the train reached the trigger";
    // One more frame lets the animators act on their triggers before their states are read.
    Runtime::Frame();
    EXPECT_TRUE(ai.ai->_Thisanim->IsEnabled());
    EXPECT_EQ(ai.ai->_Thisanim->CurrentState(), "Running");
    auto sound = ai.bogies[0]->GetComponent<AudioSource>();
    EXPECT_EQ(sound->Clip(), ai.ai->_Passtrainclip);
    EXPECT_TRUE(sound->IsLooping());
    EXPECT_TRUE(sound->IsPlaying());
    for (auto& board : ai.boards) {
        EXPECT_TRUE(board->IsEnabled());
        EXPECT_EQ(board->CurrentState(), "Up");
    }
    ai.ai->StopSoundNow();
    EXPECT_FALSE(sound->IsPlaying());
    EXPECT_TRUE(sound->IsLooping()) << "stopping leaves the loop flag on";
}

TEST_F(AItrainTest, AnEngineCrashLetsTheBogiesFallFreeAndHidesTheTrainThreeSecondsLater) {
    TrainScene train = BuildTrain({.coaches = 1, .attached = true});
    // The AI train stands on the track at 30 and its start trigger lies beyond it at 200, so the
    // engine hits the bogies before it could start them.
    AIScene ai = BuildAI({0, 0, 30}, 0, 200);
    Controlsdrag::Dragvalue = 2;
    ASSERT_TRUE(Runtime::RunUntil([] { return CheckTrigger::IsCrashed; }, 600))
        << "the engine hit the AI train";
    const double crash = Time::Now();
    const float y0 = ai.bogies[1]->GetTransform().Position().y;
    EXPECT_FALSE(ai.ai->_Thisanim->IsEnabled()) << "it stops where it is";
    for (auto& b : ai.bogies) EXPECT_FALSE(b->IsKinematic());
    ASSERT_TRUE(Runtime::RunUntil([&] { return !ai.root->ActiveSelf(); }, 400));
    // The hiding falls on a frame, not on an exact time, so the margin allows about one frame.
    EXPECT_NEAR(Time::Now() - crash, 3.0, 0.021);
    // A free fall of 3 s at 9.81 covers about 44 units, so a drop of more than 10 cannot be
    // mistaken for settling.
    EXPECT_LT(ai.bogies[1]->GetTransform().Position().y, y0 - 10)
        << "the bogies fell under gravity meanwhile";
}

TEST_F(AItrainTest, ACoachContactHidesTheTrainAndOpensTheResumePageAfterThePriorResumeDelay) {
    struct Case {
        const char* prior;
        double opensAfter;  // seconds from the contact to the resume page
    };
    // The page opens after the fixed 2 s plus a delay left over from the earlier crash: nothing
    // after none, 3 s after an obstacle (2 + 3 = 5) and 1 s after a missed station (2 + 1 = 3).
    for (Case c : {Case{"none", 2}, Case{"obstacle crash", 5}, Case{"missed station", 3}}) {
        // All cases share one test, so the fixture is set up again by hand to start each of them
        // from a fresh scene.
        SetUp();
        TrainScene train = BuildTrain({.coaches = 1, .attached = true});
        HudScene hud = BuildHud();
        train.bodies[1]->Object().SetTag("Playerbhogies");
        Runtime::Frame();
        const std::string prior = c.prior;
        if (prior != "none") {
            auto trigger = Build(prior == "obstacle crash" ? "Rock" : "StationNAME")
                               .Tag(prior == "obstacle crash" ? "Obstacle" : "FinishStation");
            // The trigger is built at the origin, on top of the train, so the contact comes at
            // once without driving.
            trigger.Add<BoxCollider>(BoxColliderDef{.size = {2, 2, 2}, .isTrigger = true});
            Runtime::RunFrames(2);
            if (prior == "missed station") {
                trigger.GetTransform().SetPosition({0, 0, 100});  // the train is now 100 away
            }
            ASSERT_TRUE(Runtime::RunUntil([] { return CheckTrigger::IsCrashed; }, 50)) << c.prior;
            Runtime::RunFrames(300);  // its resume page has come and gone; the player resumes
            // The earlier crash leaves its flags, its finish point and a stopped engine behind.
            // They are put back as after a resume; otherwise IsCrashed would already be true when
            // the coach is hit. The old trigger is destroyed so that it cannot cause another
            // crash.
            CheckTrigger::IsCrashed = CheckTrigger::IsStationSkipped = false;
            CheckTrigger::Finishpointobj = {};
            train.engine->SetIsKinematicFalse();
            SceneObject::Destroy(trigger.Object());
        }
        auto root = Build("AITrain").At({8, 0, -14}).Add<Animator>();
        auto hit = root.Child("Hit")
                       .Add<RigidBody>(RigidBodyDef{.isKinematic = true})
                       .Add<BoxCollider>(BoxColliderDef{.size = {3, 4, 12}});
        hit.Add<AudioSource>().Add<AItrainhitcheck>();
        // The box starts 8 units beside the track and moves sideways at 10 per second, so it would
        // reach the middle of the track in 0.8 s, well inside the 100 frames allowed below.
        hit.With<Slide>([](Slide& s) { s.velocity = {-10, 0, 0}; });
        ASSERT_TRUE(Runtime::RunUntil([&] { return !root.Object()->ActiveSelf(); }, 100))
            << c.prior << ": the coach was hit";
        // Hiding the train is the first visible effect of the contact, so this moment is the zero
        // point for the delays below.
        const double contact = Time::Now();
        EXPECT_FALSE(root.Get<Animator>()->IsEnabled()) << c.prior;
        EXPECT_FALSE(hit.Get<BoxCollider>()->IsEnabled()) << c.prior;
        EXPECT_EQ(hud.hud->_Resumepagetitletext->GetText(), "CRASHED!") << c.prior;
        // 95 frames end just short of the 2 s, so the engine must still be running and no crash
        // flagged; the wait that follows covers the remaining few frames.
        Runtime::RunFrames(95);
        EXPECT_FALSE(train.engine->IsEngingIdle)
            << c.prior << ": the train keeps running for the 2 s";
        EXPECT_FALSE(CheckTrigger::IsCrashed) << c.prior;
        ASSERT_TRUE(Runtime::RunUntil([&] { return hud.hud->IsCalling("Showsresumepagenow"); }, 20))
            << c.prior;
        EXPECT_NEAR(Time::Now() - contact, 2.0, 0.021)
            << c.prior << ": ShowResumepage 2 s after the contact";
        EXPECT_TRUE(CheckTrigger::IsCrashed);
        // IsCalling is true while the delayed call is pending, so its turning false marks the
        // moment the page opens.
        ASSERT_TRUE(
            Runtime::RunUntil([&] { return !hud.hud->IsCalling("Showsresumepagenow"); }, 400))
            << c.prior;
        // Two delays follow each other here, each ending on a frame, so the margin is twice the
        // one above.
        EXPECT_NEAR(Time::Now() - contact, c.opensAfter, 0.041)
            << c.prior << ": the resume page opens";
        EXPECT_FALSE(train.engine->_Crashsoundsource->IsPlaying())
            << "a coach contact plays no crash sound";
    }
}

TEST_F(AItrainTest, AHitColliderFollowsTheSettingsMute) {
    // Set before the object is built, so the component finds the mute when it starts.
    Settingspage::isMute = true;
    auto hit = Build("Hit").Add<AudioSource>().Add<AItrainhitcheck>();
    Runtime::Frame();
    EXPECT_TRUE(hit.Get<AudioSource>()->IsMuted());
}

TEST_F(AItrainTest, ABackgroundTrainSoundsOnEveryPassAndRestartsItsRunEvery45Seconds) {
    // The run: 20 s from x -50 to x 50; its front (x + 1.5) meets the sound trigger (x -1 .. 1)
    // after 9.5 s; then it waits at the end.
    auto run = std::make_shared<AnimationClip>(AnimationClip{
        .name = "Run", .tracks = {{.path = "Loco", .keys = {{0, {-50, 0, 0}}, {20, {50, 0, 0}}}}}});
    auto controller = std::make_shared<AnimatorController>(
        AnimatorController{.states = {{.name = "Run", .clip = run}}});
    auto root = Build("Background").Add<Animator>(controller);
    auto loco = root.Child("Loco").At({-50, 0, 0});
    loco.Add<RigidBody>(RigidBodyDef{.isKinematic = true})
        .Add<BoxCollider>(BoxColliderDef{.size = {3, 4, 12}});
    // The clip ends long before the next pass, so the source falls silent in between and each pass
    // shows as a new start.
    auto sound = root.Child("Sound").Add<AudioSource>(
        AudioSourceSettings{.clip = AudioClip::Create("Pass", 1)});
    loco.With<Trainpassound>([&](Trainpassound& t) {
        t.Passsoundsource = sound.Get<AudioSource>();
        t._Thisanimator = root.Get<Animator>();
    });
    // The sound trigger is known by its name. OtherTrigger at x -30 would be met after about 3.5
    // s, and a sound there would add a pass to the list.
    Build("Trainpasssoundtrigger")
        .Add<BoxCollider>(BoxColliderDef{.size = {2, 10, 10}, .isTrigger = true});
    Build("OtherTrigger")
        .At({-30, 0, 0})
        .Add<BoxCollider>(BoxColliderDef{.size = {2, 10, 10}, .isTrigger = true});
    std::vector<double> passes;
    bool was = false;
    double jumpedBackAt = -1;
    float lastX = -50;
    // The frames run past the third pass at 99.5 s but end before a fourth, due at 144.5 s.
    for (int i = 0; i < 5600; ++i) {
        Runtime::Frame();
        bool now = sound.Get<AudioSource>()->IsPlaying();
        // Counts only the change from silent to playing, not each frame in which the sound is
        // heard.
        if (now && !was) passes.push_back(Time::Now());
        was = now;
        float x = loco.GetTransform().LocalPosition().x;
        // The run moves forward in small steps, so a drop of more than 50 within one frame can
        // only be the jump from the end back to the start.
        if (x < lastX - 50 && jumpedBackAt < 0) jumpedBackAt = Time::Now();
        lastX = x;
    }
    ASSERT_EQ(passes.size(), 3u) << "passes at 9.5, 54.5 and 99.5 s";
    for (size_t k = 0; k < passes.size(); ++k) {
        EXPECT_NEAR(passes[k], 9.5 + 45.0 * k, 0.1) << "pass " << k;
    }
    EXPECT_NEAR(jumpedBackAt, 45.0, 0.05) << "the run restarts at 45 s though it ended at 20 s";
}

TEST_F(AItrainTest, AnAITrainWithoutBogiesOrWithAMissingBoardIsReportedAndRaisesTheRest) {
    AIScene ai = BuildAI({0, 0, 60}, 30, 30);
    // The components start with complete lists; the lists are broken afterwards, so the errors
    // come from the call below.
    Runtime::Frame();
    LogCapture log;
    ai.ai->_Allbogies.clear();
    // The empty entry goes in front, which moves the real boards to places 1 and 2. They rise only
    // if the loop goes on past the missing one.
    ai.ai->_Signalboards.insert(ai.ai->_Signalboards.begin(), Ref<Animator>());
    ai.ai->StartsoundNow();
    Runtime::Frame();
    EXPECT_TRUE(log.HasError("AItrain.StartsoundNow on 'AITrain': _Allbogies[0] is missing"))
        << log.Dump();
    EXPECT_TRUE(log.HasError("AItrain.ShowSignalnow on 'AITrain': _Signalboards[0] is missing"))
        << log.Dump();
    for (auto& board : ai.boards) {
        EXPECT_EQ(board->CurrentState(), "Up") << "the other boards still rise";
    }
}
