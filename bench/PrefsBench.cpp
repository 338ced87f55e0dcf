// Preferences store: the cost of one durable write (a committed SQLite transaction in WAL
// mode with full sync), against a bare fdatasync of the same disk; of one read (served from the
// in-memory copy); and of a level result (stars, unlock text, coins) written as three commits
// against one transaction.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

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
        platform::Prefs::Open(Path());
    }
    ~TempStore() {
        platform::Prefs::Close();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }

    [[nodiscard]] std::string Path() const { return dir + "/prefs.db"; }
    [[nodiscard]] const std::string& Dir() const { return dir; }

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

// A page written over bytes already in a file, then fdatasync: the least a durable write to
// this disk can cost.
class BareSync {
  public:
    explicit BareSync(const std::string& path)
        : fd(open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0600)), page(kPage, 'p') {
        for (int i = 0; i < kPages; ++i) Write();
        if (fd >= 0) fsync(fd);
    }
    ~BareSync() {
        if (fd >= 0) close(fd);
    }
    BareSync(const BareSync&) = delete;
    BareSync& operator=(const BareSync&) = delete;

    bool Write() {
        off_t at = static_cast<off_t>(next++ % kPages) * kPage;
        return pwrite(fd, page.data(), page.size(), at) == static_cast<ssize_t>(page.size());
    }
    bool Sync() {
        page[0] = static_cast<char>(next);
        return Write() && fdatasync(fd) == 0;
    }

  private:
    static constexpr int kPage = 4096, kPages = 16;
    int fd;
    std::string page;
    int next = 0;
};

double Median(std::vector<double>& v) {
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The first writes of a session that follows an earlier one (the store was written, closed and
// opened again), each taken in turn with a bare fdatasync in the same folder, so both see the
// same disk at the same time. Medians, in microseconds; the ratio is the write's overhead.
void PrefsDurableWriteAgainstFdatasync(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    TempStore store;
    const std::string key = "bench.int";
    int value = 0;
    for (int i = 0; i < 1500; ++i) platform::Prefs::SetInt(key, ++value);
    platform::Prefs::Close();
    if (!platform::Prefs::Open(store.Path())) state.SkipWithError("the store did not open again");
    BareSync bare(store.Dir() + "/bare");
    std::vector<double> writes, syncs;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        platform::Prefs::SetInt(key, ++value);
        Clock::time_point written = Clock::now();
        if (!bare.Sync()) state.SkipWithError("the bare write or fdatasync failed");
        Clock::time_point synced = Clock::now();
        double write = std::chrono::duration<double>(written - start).count();
        writes.push_back(write * 1e6);
        syncs.push_back(std::chrono::duration<double>(synced - written).count() * 1e6);
        state.SetIterationTime(write);
    }
    if (writes.empty()) return;
    double write = Median(writes), sync = Median(syncs);
    state.counters["write_median_us"] = write;
    state.counters["fdatasync_median_us"] = sync;
    state.counters["write_per_fdatasync"] = write / sync;
}
BENCHMARK(PrefsDurableWriteAgainstFdatasync)
    ->Iterations(1000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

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
