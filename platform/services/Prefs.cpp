#include "platform/services/Prefs.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <set>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/FileLock.h"
#include "platform/services/PrefsFile.h"

// Sections: state and helpers; opening and recovery; reading; writing; transactions.

namespace platform {
namespace {

// ---- State and helpers ----

struct Entry {
    PrefsValue value;
    // False after a failed write: an equal value written later must still go to the file.
    bool saved = true;
};

// The cache mirrors every committed row, so reads never touch SQLite. In memory mode the
// cache is the whole store.
struct PrefsState {
    PrefsFile file;
    FileLock lock;  // held while the file is open for writing: one writing process per store
    std::unordered_map<std::string, Entry> cache;
    std::set<std::pair<std::string, std::size_t>> warnedReads;  // (key, getter's type index)
    std::string path;
    bool open = false;
    bool inMemory = false;
    bool writeFailing = false;  // a failure was logged and no write has succeeded since
    // A transaction: its depth (nesting), whether one of its file changes failed (the rest
    // then stays in memory, so that none of it reaches the file), and the keys it wrote.
    int transactionDepth = 0;
    bool transactionFailed = false;
    std::vector<std::string> transactionKeys;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

constexpr const char* kTypeNames[] = {"an int", "a float", "a string"};
constexpr const char* kGetters[] = {"GetInt", "GetFloat", "GetString"};

// Floats compare by bit pattern so that NaN equals itself and -0 differs from +0.
bool IsSameValue(const PrefsValue& a, const PrefsValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*fa) ==
               std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

void StartInMemory(PrefsState& s) {
    s.file.Close();
    s.lock.Release();
    s.cache.clear();
    s.path.clear();
    s.open = true;
    s.inMemory = true;
}

void EnsureOpen(PrefsState& s) {
    if (s.open) return;
    Log::Warning(
        "PREFS: used before Prefs::Open; keeping preferences in memory for this run (open the "
        "store file in the data folder at start so that they are saved)");
    StartInMemory(s);
}

// ---- Opening and recovery ----

// Renames path (and its -wal, -shm and -journal companions) to the first free
// '<path>.damaged-<n>'. A companion left behind would be replayed into the new store, so one
// that cannot be renamed is removed. Returns an empty text on success, else why not.
std::string MoveAside(const std::string& path, std::string& aside) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (int n = 1; aside.empty(); ++n) {
        std::string candidate = path + ".damaged-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(candidate, ec))) aside = candidate;
    }
    fs::rename(path, aside, ec);
    if (ec) return ec.message();
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::string companion = path + suffix;
        if (!fs::exists(fs::symlink_status(companion, ec))) continue;
        fs::rename(companion, aside + suffix, ec);
        if (ec && !fs::remove(companion, ec)) return "'" + companion + "': " + ec.message();
    }
    return {};
}

// SQLite only says "unable to open database file"; the folder usually tells why.
std::string FolderProblem(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(path, ec)) return "; the path is a folder";
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty()) return "";
    fs::file_status status = fs::status(folder, ec);
    if (!fs::exists(status)) return "; its folder '" + folder.string() + "' does not exist";
    if (!fs::is_directory(status)) return "; '" + folder.string() + "' is a file, not a folder";
    return "";
}

// Rows of the damaged file that can still be read go into the new store, in one transaction.
void SalvageInto(PrefsFile& file, const std::string& path, const std::string& aside,
                 PrefsOpenResult& fresh) {
    PrefsOpenResult old = PrefsFile::Salvage(aside);
    bool saved = file.Begin();
    for (const auto& [key, value] : old.rows) saved = saved && file.Write(key, value);
    saved = saved && file.Commit();
    if (!saved) file.Rollback();
    if (saved) fresh.rows = std::move(old.rows);
    std::size_t kept = saved ? fresh.rows.size() : 0;
    if (old.rows.empty() && old.unreadable == 0) return;  // nothing was there to save
    std::string lost =
        old.unreadable < 0
            ? "the rows on its damaged pages"
            : std::to_string(old.unreadable + static_cast<int>(old.badKeys.size())) + " row(s)";
    Log::Error(
        "PREFS: salvaged " + std::to_string(kept) + " key(s) from the damaged store into '" + path +
        "'; " + lost + " could not be read and are lost" +
        (saved ? "" : " (the salvaged keys could not be written: " + file.LastError() + ")"));
}

PrefsOpenResult Recover(PrefsFile& file, const std::string& path, const std::string& reason) {
    std::string aside;
    std::string error = MoveAside(path, aside);
    if (!error.empty()) {
        Log::Error("PREFS: store file '" + path + "' is damaged (" + reason +
                   ") and could not be moved aside (" + error +
                   "); keeping preferences in memory for this run, nothing will be saved");
        return {PrefsOpenStatus::Damaged, reason, {}, {}};
    }
    Log::Error("PREFS: store file '" + path + "' is damaged (" + reason + "); moved aside to '" +
               aside + "', starting from defaults with what can still be read of it");
    PrefsOpenResult again = file.Open(path);
    if (again.status == PrefsOpenStatus::Damaged) {
        Log::Error("PREFS: the new store file '" + path + "' is damaged too (" + again.reason +
                   "); keeping preferences in memory for this run, nothing will be saved");
    }
    if (again.status == PrefsOpenStatus::Ready) SalvageInto(file, path, aside, again);
    return again;
}

void Fill(PrefsState& s, PrefsOpenResult& result) {
    s.cache.clear();
    for (auto& [key, value] : result.rows) s.cache.insert_or_assign(key, Entry{std::move(value)});
    if (result.badKeys.empty()) return;
    Log::Warning("PREFS: store file '" + s.path + "': " + std::to_string(result.badKeys.size()) +
                 " row(s) have an unknown type or a value that does not fit it (first: '" +
                 result.badKeys.front() + "'); they read as the default until set again");
}

// A store this process may not write still shows the saved progress: its rows are read and
// the store lives in memory from them. False when even reading failed (nothing was logged).
bool OpenForReading(PrefsState& s, const std::string& path, const std::string& why) {
    PrefsOpenResult result = PrefsFile::Salvage(path);
    if (result.status != PrefsOpenStatus::Ready) return false;
    StartInMemory(s);
    s.path = path;
    Fill(s, result);
    Log::Error("PREFS: " + why + "; store file '" + path +
               "' is open for reading only: the saved progress shows, but changes made in this "
               "run will not be kept");
    return true;
}

}  // namespace

bool Prefs::Open(const std::string& path) {
    PrefsState& s = State();
    Close();
    if (path.empty()) {
        Log::Error(
            "PREFS: Open was given an empty store path: pass a file in the data folder; keeping "
            "preferences in memory for this run, nothing will be saved");
        StartInMemory(s);
        return false;
    }
    // Two processes writing one store each from its own memory copy lose each other's writes.
    if (s.lock.Take(path + ".lock") == FileLock::Result::Busy) {
        if (OpenForReading(s, path,
                           "another game process is using this data folder (close it, "
                           "then start again to save)"))
            return false;
    }
    PrefsOpenResult result = s.file.Open(path);
    if (result.status == PrefsOpenStatus::Damaged) result = Recover(s.file, path, result.reason);
    if (result.status == PrefsOpenStatus::Unwritable) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec) &&
            OpenForReading(s, path,
                           "cannot write the store (" + result.reason + FolderProblem(path) + ")"))
            return false;
        Log::Error("PREFS: cannot use store file '" + path + "' (" + result.reason +
                   FolderProblem(path) + "): check that its folder exists and is writable; " +
                   "keeping preferences in memory for this run, nothing will be saved");
    }
    if (result.status != PrefsOpenStatus::Ready) {
        StartInMemory(s);
        return false;
    }
    s.path = path;
    s.open = true;
    s.inMemory = false;
    Fill(s, result);
    return true;
}

void Prefs::Close() {
    PrefsState& s = State();
    if (s.transactionDepth > 0) {
        Log::Error(
            "PREFS: Close inside a transaction; committing it first (end every "
            "BeginTransaction with CommitTransaction)");
        s.transactionDepth = 1;
        CommitTransaction();
    }
    s.file.Close();
    s.lock.Release();
    s.cache.clear();
    s.warnedReads.clear();
    s.path.clear();
    s.open = false;
    s.inMemory = false;
    s.writeFailing = false;
}

bool Prefs::IsOpen() {
    return State().open;
}
bool Prefs::IsInMemory() {
    return State().open && State().inMemory;
}

// ---- Reading ----

namespace {

template <typename T>
constexpr std::size_t IndexOf() {
    if constexpr (std::is_same_v<T, int>) return 0;
    if constexpr (std::is_same_v<T, float>) return 1;
    return 2;
}

template <typename T>
T Read(const std::string& key, const T& fallback) {
    PrefsState& s = State();
    EnsureOpen(s);
    auto it = s.cache.find(key);
    if (it == s.cache.end()) return fallback;
    if (const T* value = std::get_if<T>(&it->second.value)) return *value;
    constexpr std::size_t wanted = IndexOf<T>();
    if (s.warnedReads.emplace(key, wanted).second) {
        std::size_t held = it->second.value.index();
        Log::Warning("PREFS: key '" + key + "' holds " + kTypeNames[held] + ", read with " +
                     kGetters[wanted] + "; returning the default (read it with " + kGetters[held] +
                     ", or set it again as " + kTypeNames[wanted] + ")");
    }
    return fallback;
}

}  // namespace

bool Prefs::HasKey(const std::string& key) {
    PrefsState& s = State();
    EnsureOpen(s);
    return s.cache.contains(key);
}

int Prefs::GetInt(const std::string& key, int fallback) {
    return Read<int>(key, fallback);
}

float Prefs::GetFloat(const std::string& key, float fallback) {
    return Read<float>(key, fallback);
}

std::string Prefs::GetString(const std::string& key, const std::string& fallback) {
    return Read<std::string>(key, fallback);
}

// ---- Writing ----

namespace {

// One error per run of failures: a game that writes every frame must not flood the log.
// `describe` names the change, and is only called when an error is logged.
template <typename Describe>
void NoteWrite(PrefsState& s, bool saved, Describe describe) {
    if (saved) {
        s.writeFailing = false;
        return;
    }
    if (s.writeFailing) return;
    s.writeFailing = true;
    Log::Error("PREFS: could not save " + describe() + " to '" + s.path + "' (" +
               s.file.LastError() +
               "): check free space and that the data folder is writable; the change is kept in "
               "memory for this run (further failures are logged once a write succeeds again)");
}

// Makes one change to the file. Inside a transaction a failure is reported at its commit, and
// after one the transaction's later changes stay in memory: SQLite may have rolled it back
// already, and they must not reach the file one by one.
template <typename Change, typename Describe>
bool Apply(PrefsState& s, Change change, Describe describe) {
    if (s.inMemory) return true;
    if (s.transactionDepth == 0) {
        bool saved = change();
        NoteWrite(s, saved, describe);
        return saved;
    }
    if (s.transactionFailed) return false;
    if (change()) return true;
    s.transactionFailed = true;
    s.file.Rollback();
    return false;
}

void Write(const std::string& key, PrefsValue value) {
    PrefsState& s = State();
    EnsureOpen(s);
    auto it = s.cache.find(key);
    if (it != s.cache.end() && it->second.saved && IsSameValue(it->second.value, value)) return;
    if (s.transactionDepth > 0) s.transactionKeys.push_back(key);
    bool saved = Apply(
        s, [&] { return s.file.Write(key, value); }, [&] { return "key '" + key + "'"; });
    if (it != s.cache.end()) {
        it->second = Entry{std::move(value), saved};
    } else {
        s.cache.emplace(key, Entry{std::move(value), saved});
    }
}

}  // namespace

void Prefs::SetInt(const std::string& key, int value) {
    Write(key, value);
}
void Prefs::SetFloat(const std::string& key, float value) {
    Write(key, value);
}
void Prefs::SetString(const std::string& key, const std::string& value) {
    Write(key, value);
}

// Removes the row even when the cache has no entry: a row of unknown type is not cached.
void Prefs::DeleteKey(const std::string& key) {
    PrefsState& s = State();
    EnsureOpen(s);
    Apply(
        s, [&] { return s.file.Remove(key); }, [&] { return "the removal of key '" + key + "'"; });
    s.cache.erase(key);
}

void Prefs::DeleteAll() {
    PrefsState& s = State();
    EnsureOpen(s);
    Apply(
        s, [&] { return s.file.RemoveAll(); },
        [] { return std::string("the removal of every key"); });
    s.cache.clear();
}

// ---- Transactions ----

void Prefs::BeginTransaction() {
    PrefsState& s = State();
    EnsureOpen(s);
    if (s.transactionDepth++ > 0 || s.inMemory) return;
    s.transactionKeys.clear();
    s.transactionFailed = !s.file.Begin();
}

bool Prefs::CommitTransaction() {
    PrefsState& s = State();
    if (s.transactionDepth == 0) {
        Log::Error("PREFS: CommitTransaction without BeginTransaction; nothing to commit");
        return false;
    }
    if (--s.transactionDepth > 0 || s.inMemory) return true;
    bool saved = !s.transactionFailed && s.file.Commit();
    if (!saved) {
        s.file.Rollback();
        for (const std::string& key : s.transactionKeys) {
            auto it = s.cache.find(key);
            if (it != s.cache.end()) it->second.saved = false;
        }
    }
    NoteWrite(s, saved, [&] {
        return "a transaction of " + std::to_string(s.transactionKeys.size()) + " write(s)" +
               (s.transactionKeys.empty() ? "" : " (first key '" + s.transactionKeys[0] + "')");
    });
    s.transactionKeys.clear();
    s.transactionFailed = false;
    return saved;
}

}  // namespace platform
