// Preferences store: the cost of one durable write (a committed SQLite transaction in WAL
// mode with full sync) and of one read (served from the in-memory copy).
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

}  // namespace
