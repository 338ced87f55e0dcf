// The level scene: building it, tearing it down, a frame that destroys one object, and one
// frame while a coupled train runs at full speed round the
// network, against the same world's physics alone (the track and four hinged bodies pushed by
// the game's force model, without the game's classes).
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/LevelRun.h"
#include "bench/TrainBodies.h"
#include "content/ContentData.h"
#include "content/network/TrackBuilder.h"
#include "platform/core/Builder.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/physics/RigidBody.h"
#include "sim/Engine.h"

using namespace platform;

namespace {

using bench::Fresh;
using bench::LoadLevel;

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
    bench::StartLapping();
    for (auto _ : state) Runtime::Frame();
    state.counters["speed"] = Engine::Obj->_Enginebodies[0]->Velocity().Magnitude();
    Runtime::Reset();
}

void PhysicsAlone(benchmark::State& state) {
    Fresh();
    const content::TrackNetwork& net = content::ContentData::Network();
    std::vector<Ref<RigidBody>> bodies;
    {
        BuildScope scope;
        content::TrackBuilder::Build(net);
        bodies = bench::BuildTrainBodies(net);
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
