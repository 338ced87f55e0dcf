// Preferences store: the cost of one durable write (a committed SQLite transaction in WAL
// mode with full sync), of one read (served from the in-memory copy), and of a level result
// (stars, unlock text, coins) written as three commits against one transaction.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/services/Prefs.h"

namespace {

// A store file in a fresh temporary folder, removed at the end.
class TempStore {
  public:
    TempStore() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "railgame-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) dir = pattern;
        platform::Prefs::Open(dir + "/prefs.db");
    }
    ~TempStore() {
        platform::Prefs::Close();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }

  private:
    std::string dir;
};

// Every iteration writes a new value, so none is skipped as unchanged.
void PrefsSetInt(benchmark::State& state) {
    TempStore store;
    const std::string key = "bench.int";
    int value = 0;
    for (auto _ : state) platform::Prefs::SetInt(key, ++value);
    if (platform::Prefs::GetInt(key) != value)
        state.SkipWithError("the last write did not read back");
}
BENCHMARK(PrefsSetInt);

void PrefsGetInt(benchmark::State& state) {
    TempStore store;
    const std::string key = "bench.int";
    platform::Prefs::SetInt(key, 42);
    for (auto _ : state) benchmark::DoNotOptimize(platform::Prefs::GetInt(key));
}
BENCHMARK(PrefsGetInt);

// Stars, the unlock text and the coins, as the level-complete panel writes them.
void WriteResult(int value) {
    platform::Prefs::SetInt("bench.stars", value);
    platform::Prefs::SetString("bench.unlocked", std::to_string(value));
    platform::Prefs::SetInt("bench.coins", value * 10);
}

void PrefsResultAsSeparateWrites(benchmark::State& state) {
    TempStore store;
    int value = 0;
    for (auto _ : state) WriteResult(++value);
}
BENCHMARK(PrefsResultAsSeparateWrites);

void PrefsResultAsOneTransaction(benchmark::State& state) {
    TempStore store;
    int value = 0;
    for (auto _ : state) {
        platform::Prefs::Transaction result;
        WriteResult(++value);
    }
}
BENCHMARK(PrefsResultAsOneTransaction);

}  // namespace
