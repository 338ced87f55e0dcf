// The level scene: building it, tearing it down, a frame that destroys one object, and one
// frame while a coupled train runs at full speed round the
// network, against the same world's physics alone (the track and four hinged bodies pushed by
// the game's force model, without the game's classes).
#include <benchmark/benchmark.h>

#include <chrono>

#include "content/Content.h"
#include "content/ContentData.h"
#include "content/network/TrackBuilder.h"
#include "content/train/TrainMeasures.h"
#include "level/UIcontrols.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RigidBody.h"
#include "sim/AllstationsContainer.h"
#include "sim/Controlsdrag.h"
#include "sim/Engine.h"

using namespace platform;

namespace {

void Fresh() {
    Runtime::Reset();
    Runtime::SetFrameTime(Physics::FixedStep);
    Log::SetEcho(false);
    content::RegisterAll();
}

void LoadLevel(int n) {
    UIcontrols::LevelNumber = n;
    AllstationsContainer::MainstationNumber = (n - 1) / 10;
    AllstationsContainer::DestinationStationNumber =
        content::ContentData::Levels().config->LevelIndexes[n - 1];
    Scenes::Load(content::ContentData::Levels().snm.LevelName);
    Runtime::RunFrames(1);
}

void BuildLevelScene(benchmark::State& state) {
    Fresh();
    for (auto _ : state) LoadLevel(9);
    Runtime::Reset();
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

// From an empty scene to the level scene and back, each half timed on its own in every round,
// so the two figures and their ratio come from one run. Each half is a function of its own, so
// that an instruction profile (callgrind's --toggle-collect) can count each alone.
[[gnu::noinline]] void BuildLevel() {
    LoadLevel(9);
}
[[gnu::noinline]] void TearDownTo(int scene) {
    Scenes::Load(scene);
    Runtime::RunFrames(1);
}

void LevelSceneBuildAndTeardown(benchmark::State& state) {
    Fresh();
    int empty = Scenes::Add("BenchEmpty", [] {});
    // The first build also reads the content's data files; rounds measure the builds after it.
    BuildLevel();
    TearDownTo(empty);
    double build = 0, teardown = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        BuildLevel();
        Clock::time_point built = Clock::now();
        TearDownTo(empty);
        Clock::time_point gone = Clock::now();
        build += Seconds(start, built);
        teardown += Seconds(built, gone);
        state.SetIterationTime(Seconds(start, gone));
    }
    auto rounds = static_cast<double>(state.iterations());
    state.counters["build_ms"] = build / rounds * 1e3;
    state.counters["teardown_ms"] = teardown / rounds * 1e3;
    state.counters["teardown_per_build"] = teardown / build;
    Runtime::Reset();
}

class Idle : public Behaviour {};

// Apart, so that an instruction profile (callgrind's --toggle-collect) can count each alone.
[[gnu::noinline]] void PlainFrame() {
    Runtime::Frame();
}
[[gnu::noinline]] void FrameDestroying(const Ref<SceneObject>& doomed) {
    SceneObject::Destroy(doomed);
    Runtime::Frame();
}

// The level scene standing still: a plain frame, then a frame that destroys one small object
// (made and started in an untimed frame before), in turns.
void LevelFrameDestroyingOneObject(benchmark::State& state) {
    Fresh();
    LoadLevel(12);
    Runtime::RunFrames(300);
    double plain = 0, destroying = 0;
    for (auto _ : state) {
        Ref<SceneObject> doomed = Build("Doomed").Add<Idle>();
        Build("Part", &doomed->GetTransform());
        Runtime::Frame();
        Clock::time_point start = Clock::now();
        PlainFrame();
        Clock::time_point mid = Clock::now();
        FrameDestroying(doomed);
        Clock::time_point end = Clock::now();
        plain += Seconds(start, mid);
        destroying += Seconds(mid, end);
        state.SetIterationTime(Seconds(start, end));
    }
    auto rounds = static_cast<double>(state.iterations());
    state.counters["plain_us"] = plain / rounds * 1e6;
    state.counters["destroying_us"] = destroying / rounds * 1e6;
    state.counters["destroying_per_plain"] = destroying / plain;
    state.counters["objects"] = Runtime::ObjectCount();
    Runtime::Reset();
}

// Couples, boards, then runs at full throttle with the stations' stops off, so the train laps
// the ring for as long as the benchmark runs.
void FrameAtFullSpeed(benchmark::State& state) {
    Fresh();
    LoadLevel(12);
    AllstationsContainer& stations = *AllstationsContainer::Obj;
    for (auto& f : stations._AllstationFinishpoints) f->SetActive(false);
    for (auto& m : stations._Allmiddlestations) m->SetActive(false);
    UIcontrols::Obj->Targetseconds = 1000000;
    Controlsdrag::Dragvalue = 2;
    Runtime::RunUntil([] { return Engine::Obj->isEngineattached; }, 3000);
    Runtime::RunFrames(300);
    Engine::Obj->Moveforward();
    Controlsdrag::Dragvalue = 2;
    Runtime::RunFrames(1500);
    for (auto _ : state) Runtime::Frame();
    state.counters["speed"] = Engine::Obj->_Enginebodies[0]->Velocity().Magnitude();
    Runtime::Reset();
}

class Push : public Behaviour {
  public:
    std::vector<Ref<RigidBody>> bodies;
    void FixedUpdate() override {
        for (size_t i = 0; i + 1 < bodies.size(); ++i) {
            RigidBody& b = *bodies[i];
            float v = b.Velocity().Magnitude();
            b.SetDrag(v >= content::train::Maxspeed ? b.Drag() + 1 : v / 500);
            if (v < content::train::Maxspeed)
                b.AddForce(b.GetTransform().Forward() * (b.Mass() * 8));
        }
    }
};

void PhysicsAlone(benchmark::State& state) {
    Fresh();
    const content::TrackNetwork& net = content::ContentData::Network();
    std::vector<Ref<RigidBody>> bodies;
    {
        BuildScope scope;
        content::TrackBuilder::Build(net);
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
    }
    Runtime::RunFrames(1500);
    for (auto _ : state) Runtime::Frame();
    state.counters["speed"] = bodies[0]->Velocity().Magnitude();
    Runtime::Reset();
}

}  // namespace

BENCHMARK(BuildLevelScene)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelSceneBuildAndTeardown)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(LevelFrameDestroyingOneObject)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameAtFullSpeed)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsAlone)->Unit(benchmark::kMicrosecond);
