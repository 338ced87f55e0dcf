// Frame cost of the core with many behaviours and many pending timers.
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

using namespace platform;

namespace {

class Empty : public Behaviour {
  public:
    void Update() override {}
    void FixedUpdate() override {}
    void LateUpdate() override {}
    void DeclareMethods(MethodTable& t) override { t.Add("Noop", &Empty::Noop); }
    void Noop() {}
};

void FrameWithBehaviours(benchmark::State& state) {
    Runtime::Reset();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) Build("b").Add<Empty>();
    Runtime::Frame();
    for (auto _ : state) Runtime::Frame();
    state.counters["behaviours"] = count;
    Runtime::Reset();
}
BENCHMARK(FrameWithBehaviours)->Arg(10000)->Unit(benchmark::kMicrosecond);

// A frame whose timer pass has 10,000 timers pending and none due.
void TimerPassWithPendingTimers(benchmark::State& state) {
    Runtime::Reset();
    Ref<Empty> e = Build("timers").Object()->AddComponent<Empty>();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) e->CallLater("Noop", 1e6f + static_cast<float>(i));
    Runtime::Frame();
    for (auto _ : state) Runtime::Frame();
    state.counters["pending"] = Runtime::PendingTimerCount();
    Runtime::Reset();
}
BENCHMARK(TimerPassWithPendingTimers)->Arg(10000)->Unit(benchmark::kMicrosecond);

// 10,000 pending timers, one of which comes due and is set again each frame.
void TimerPassFiringOneOfMany(benchmark::State& state) {
    Runtime::Reset();
    Ref<Empty> e = Build("timers").Object()->AddComponent<Empty>();
    for (int i = 0; i < 10000; ++i) e->CallLater("Noop", 1e6f + static_cast<float>(i));
    e->CallRepeating("Noop", 0, 0.001f);
    for (auto _ : state) Runtime::Frame();
    Runtime::Reset();
}
BENCHMARK(TimerPassFiringOneOfMany)->Unit(benchmark::kMicrosecond);

}  // namespace
