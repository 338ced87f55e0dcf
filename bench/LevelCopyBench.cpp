// The level's world against bare Bullet, and against its own size.
//
// LevelFrameAgainstBareCopy: one game frame of the level scene (a coupled train at full speed)
// and, in the same round, one step of a bare Bullet copy of the live world loaded with the game's
// state of that step. The time reported is the game frame's; "bare_us" is the copy's step and
// "ratio" the game frame over it. For instruction counts run it under callgrind with
// --toggle-collect='*LevelRound*' and compare the inclusive counts of Runtime::Frame and
// BareCopy::Step.
//
// NetworkCopies/N: the level's track network built N times side by side (one to eight) with the
// four train bodies running on the first copy, one frame each round: a world's cost should follow
// what its bodies touch, not the size of the network.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "bench/BareCopy.h"
#include "bench/LevelRun.h"
#include "bench/TrainBodies.h"
#include "content/network/TrackBuilder.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Builder.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/internal/World.h"

using namespace platform;

namespace {

using Clock = std::chrono::steady_clock;

// Created after the level's behaviours, so its FixedUpdate runs after theirs: the forces of the
// step are all queued by then.
class LoadCopy : public Behaviour {
  public:
    bench::BareCopy* copy = nullptr;
    void FixedUpdate() override {
        if (copy) copy->LoadBeforeStep();
    }
};

struct RoundTimes {
    double game = 0, bare = 0;
    bool stepped = false;
};

[[gnu::noinline]] RoundTimes LevelRound(bench::BareCopy& copy) {
    RoundTimes r;
    Clock::time_point t0 = Clock::now();
    Runtime::Frame();
    Clock::time_point t1 = Clock::now();
    r.game = std::chrono::duration<double>(t1 - t0).count();
    if (!copy.Matches()) return r;
    copy.LoadKinematicPoses();
    Clock::time_point t2 = Clock::now();
    copy.Step();
    r.bare = std::chrono::duration<double>(Clock::now() - t2).count();
    r.stepped = true;
    return r;
}

void LevelFrameAgainstBareCopy(benchmark::State& state) {
    bench::StartLapping();
    physics::World& live = physics::World::Get();
    auto copy = std::make_unique<bench::BareCopy>(live.Dynamics());
    LoadCopy* loader = nullptr;
    Build("LoadCopy").With<LoadCopy>([&](LoadCopy& l) { loader = &l; });
    loader->copy = copy.get();
    Runtime::RunFrames(2);
    // The copy's first steps find its pairs; they are not what a round costs.
    for (int i = 0; i < 10; ++i) LevelRound(*copy);
    double game = 0, bare = 0, divergence = 0;
    long bareRounds = 0, recopies = 0;
    for (auto _ : state) {
        RoundTimes r = LevelRound(*copy);
        state.SetIterationTime(r.game);
        game += r.game;
        if (r.stepped) {
            bare += r.bare;
            ++bareRounds;
            divergence = std::max<double>(divergence, copy->Divergence());
        } else {
            // Something was added to or removed from the live world: copy it again.
            copy = std::make_unique<bench::BareCopy>(live.Dynamics());
            ++recopies;
            loader->copy = copy.get();
        }
    }
    double gameMean = game / static_cast<double>(state.iterations());
    double bareMean = bareRounds > 0 ? bare / static_cast<double>(bareRounds) : 0;
    state.counters["bare_us"] = bareMean * 1e6;
    state.counters["ratio"] = bareMean > 0 ? gameMean / bareMean : 0;
    state.counters["divergence"] = divergence;
    state.counters["recopies"] = static_cast<double>(recopies);
    state.counters["objects"] = copy->ObjectCount();
    state.counters["speed"] = Engine::Obj->_Enginebodies[0]->Velocity().Magnitude();
    loader->copy = nullptr;
    copy.reset();
    Runtime::Reset();
}

// Apart, so that an instruction profile (callgrind's --toggle-collect) can count it alone.
[[gnu::noinline]] void CopiesFrame() {
    Runtime::Frame();
}

void NetworkCopies(benchmark::State& state) {
    bench::Fresh();
    const content::TrackNetwork& net = content::ContentData::Network();
    const content::NetworkDescription& d = net.Description();
    float w = d.groundMaxX - d.groundMinX + 200, l = d.groundMaxZ - d.groundMinZ + 200;
    std::vector<Ref<RigidBody>> bodies;
    {
        BuildScope scope;
        for (int i = 0; i < state.range(0); ++i) {
            auto at = Build("Copy").At(
                {static_cast<float>(i % 4) * w, 0, -static_cast<float>(i / 4) * l});
            content::TrackBuilder::Build(net, &at.GetTransform());
        }
        bodies = bench::BuildTrainBodies(net);
    }
    Runtime::RunFrames(1500);
    for (auto _ : state) CopiesFrame();
    state.counters["objects"] = physics::World::Get().Dynamics().getNumCollisionObjects();
    state.counters["speed"] = bodies[0]->Velocity().Magnitude();
    Runtime::Reset();
}

}  // namespace

BENCHMARK(LevelFrameAgainstBareCopy)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(NetworkCopies)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMicrosecond);
// The same over a fixed stretch of track (a frame's cost depends on where the train is), for
// instruction counts that compare one build with another.
BENCHMARK(LevelFrameAgainstBareCopy)
    ->UseManualTime()
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(NetworkCopies)->Arg(1)->Arg(8)->Iterations(3000)->Unit(benchmark::kMicrosecond);
