// Tearing a scene down: N static guide colliders under one parent (as the track lays them),
// switched away to an empty scene. A teardown that grows linearly doubles its time with N; the
// complexity line says how close it comes.
#include <benchmark/benchmark.h>

#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/physics/BoxCollider.h"

namespace {

using namespace platform;

void BuildGuides(int count) {
    auto root = Build("Track");
    auto guides = root.Child("Line").Child("Guides");
    for (int i = 0; i < count; ++i) {
        Build("Guide", &guides.GetTransform())
            .At({static_cast<float>(i % 2000) * 2, 1, static_cast<float>(i / 2000) * 6})
            .Add<BoxCollider>(BoxColliderDef{.size = {0.3f, 1, 2.1f}, .isGuide = true});
    }
}

// Apart, so that an instruction profile (callgrind's --toggle-collect) can count it alone.
[[gnu::noinline]] void SwitchTo(int scene) {
    Scenes::Load(scene);
    Runtime::RunFrames(1);
}

void TeardownCollidersUnderOneParent(benchmark::State& state) {
    Runtime::Reset();
    Log::SetEcho(false);
    const int count = static_cast<int>(state.range(0));
    int guides = Scenes::Add("Guides", [count] { BuildGuides(count); });
    int empty = Scenes::Add("Empty", [] {});
    for (auto _ : state) {
        state.PauseTiming();
        Scenes::Load(guides);
        Runtime::RunFrames(2);
        state.ResumeTiming();
        SwitchTo(empty);
    }
    state.SetComplexityN(count);
    Runtime::Reset();
}
BENCHMARK(TeardownCollidersUnderOneParent)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Arg(16000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
