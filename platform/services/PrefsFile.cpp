#include "platform/services/PrefsFile.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "platform/core/Log.h"

// Sections: schema and statements; checks run at open; PrefsFile.

namespace platform {
namespace {

// ---- Schema and statements ----

// One row per key; `type` names the getter that reads the row. A float is kept as its 32-bit
// pattern in an INTEGER: SQLite stores NaN as NULL and may store -0.0 as the integer 0.
constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";
constexpr const char* kSelectAll = "SELECT key, type, value FROM prefs";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

constexpr const char* kTypeInt = "int";
constexpr const char* kTypeFloat = "float";
constexpr const char* kTypeString = "string";

// Waiting this long for another connection's lock beats failing a write at once.
constexpr int kBusyTimeoutMs = 2000;

// The WAL is kept between sessions: a write that lands in blocks the file already has needs
// only its data synced, while one that grows the file also commits the file system's journal.
// SQLite copies the WAL into the file every kCheckpointPages pages and then writes it again
// from the start, so in use it stays at about that many pages; a large transaction that grows
// it further is cut back to kWalSlackPages past that at the next restart.
constexpr int kCheckpointPages = 1000;
// A store made now has small pages: a write is one page, and a WAL frame of 1 KiB crosses a
// file-system block less often than one of 4 KiB, so its sync flushes fewer blocks. A store
// that exists keeps the page size it has.
constexpr int kNewStorePageSize = 1024;
constexpr int kWalSlackPages = 64;
constexpr std::int64_t kWalHeaderBytes = 32, kWalFrameHeaderBytes = 24;

// Only a file SQLite cannot read as a database is damaged; every other failure (no folder,
// no permission, I/O error) leaves the file alone and the store goes to memory.
PrefsOpenStatus Classify(int code) {
    int primary = code & 0xff;
    return (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT) ? PrefsOpenStatus::Damaged
                                                                   : PrefsOpenStatus::Unwritable;
}

struct Failure {
    int code = SQLITE_OK;
    std::string text;
    [[nodiscard]] bool IsFailed() const { return code != SQLITE_OK; }
};

Failure FailureOf(sqlite3* db, int code) {
    return {code, sqlite3_errmsg(db)};
}

Failure Exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    Failure f;
    if (rc != SQLITE_OK) f = {rc, message != nullptr ? message : sqlite3_errstr(rc)};
    sqlite3_free(message);
    return f;
}

// Runs a pragma that answers with one text row; the answer goes to `answer`.
Failure PragmaText(sqlite3* db, const char* sql, std::string& answer) {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return FailureOf(db, rc);
    rc = sqlite3_step(stmt);
    Failure f;
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, 0);
        answer = text != nullptr ? reinterpret_cast<const char*>(text) : "";
    } else if (rc != SQLITE_DONE) {
        f = FailureOf(db, rc);
    }
    sqlite3_finalize(stmt);
    return f;
}

// ---- Checks run at open ----

// quick_check answers "ok" for a sound file, else its problems one per line, under a heading
// line per database: the first problem is reported, with a count of the others.
Failure QuickCheck(sqlite3* db) {
    std::string answer;
    Failure f = PragmaText(db, "PRAGMA quick_check", answer);
    if (f.IsFailed() || answer == "ok") return f;
    std::vector<std::string> problems;
    std::size_t start = 0;
    while (start <= answer.size()) {
        std::size_t end = std::min(answer.find('\n', start), answer.size());
        std::string line = answer.substr(start, end - start);
        if (!line.empty() && !line.starts_with("*** in database")) problems.push_back(line);
        start = end + 1;
    }
    std::string text = "quick_check: " + (problems.empty() ? answer : problems.front());
    if (problems.size() > 1) text += ", and " + std::to_string(problems.size() - 1) + " more";
    return {SQLITE_CORRUPT, text};
}

// Sets the WAL journal and full sync; `walLimit` gets the WAL's size limit in bytes, or 0 when
// the file cannot use a WAL.
Failure Configure(sqlite3* db, const std::string& path, std::int64_t& walLimit) {
    walLimit = 0;
    std::string pageSql = "PRAGMA page_size=" + std::to_string(kNewStorePageSize);
    Failure f = Exec(db, pageSql.c_str());
    if (f.IsFailed()) return f;
    std::string mode;
    f = PragmaText(db, "PRAGMA journal_mode=WAL", mode);
    if (f.IsFailed()) return f;
    if (mode != "wal") {
        Log::Warning("PREFS: store file '" + path + "' cannot use the WAL journal (got '" + mode +
                     "'); writes stay durable with the rollback journal, only slower");
        return Exec(db, "PRAGMA synchronous=FULL");
    }
    f = Exec(db, "PRAGMA synchronous=FULL");
    std::string pageSize;
    if (!f.IsFailed()) f = PragmaText(db, "PRAGMA page_size", pageSize);
    if (f.IsFailed()) return f;
    int persist = 1;
    sqlite3_file_control(db, "main", SQLITE_FCNTL_PERSIST_WAL, &persist);
    walLimit =
        kWalHeaderBytes + (kCheckpointPages + kWalSlackPages) *
                              (std::strtoll(pageSize.c_str(), nullptr, 10) + kWalFrameHeaderBytes);
    std::string sql = "PRAGMA wal_autocheckpoint=" + std::to_string(kCheckpointPages) +
                      "; PRAGMA journal_size_limit=" + std::to_string(walLimit);
    return Exec(db, sql.c_str());
}

// The WAL and its index stay beside the file between sessions. When this process may not write
// them (another user made them), every write would fail although the file itself is writable.
Failure CompanionsWritable(const std::string& name) {
    for (const char* suffix : {"-wal", "-shm"}) {
        std::string companion = name + suffix;
        if (access(companion.c_str(), F_OK) == 0 && access(companion.c_str(), W_OK) != 0)
            return {SQLITE_READONLY, "its companion file '" + companion + "' is read-only"};
    }
    return {};
}

// An unusable schema (our table missing a column, or a view or index by our name) is damage.
Failure EnsureSchema(sqlite3* db) {
    Failure f = Exec(db, kCreateTable);
    if (f.IsFailed()) {
        if ((f.code & 0xff) == SQLITE_ERROR) f = {SQLITE_CORRUPT, "schema unusable: " + f.text};
        return f;
    }
    std::string version;
    f = PragmaText(db, "PRAGMA user_version", version);
    if (!f.IsFailed() && version == "0") f = Exec(db, "PRAGMA user_version=1");
    return f;
}

Failure Prepare(sqlite3* db, const char* sql, sqlite3_stmt** stmt) {
    int rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
    if (rc == SQLITE_OK) return {};
    Failure f = FailureOf(db, rc);
    if ((rc & 0xff) == SQLITE_ERROR) f = {SQLITE_CORRUPT, "schema unusable: " + f.text};
    return f;
}

std::string ColumnString(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text != nullptr ? std::string(text, sqlite3_column_bytes(stmt, column)) : std::string();
}

// A row whose value does not fit its type is reported, not guessed at.
bool ReadValue(sqlite3_stmt* stmt, const std::string& type, PrefsValue& value) {
    int column = sqlite3_column_type(stmt, 2);
    if (type == kTypeString && column == SQLITE_TEXT) {
        value = ColumnString(stmt, 2);
        return true;
    }
    if (column != SQLITE_INTEGER) return false;
    sqlite3_int64 n = sqlite3_column_int64(stmt, 2);
    if (type == kTypeInt && n >= std::numeric_limits<int>::min() &&
        n <= std::numeric_limits<int>::max()) {
        value = static_cast<int>(n);
        return true;
    }
    if (type == kTypeFloat && n >= 0 && n <= std::numeric_limits<std::uint32_t>::max()) {
        value = std::bit_cast<float>(static_cast<std::uint32_t>(n));
        return true;
    }
    return false;
}

// The row under `stmt` into the result: a good row, or its key among the bad ones.
void TakeRow(sqlite3_stmt* stmt, PrefsOpenResult& result) {
    // Types are asked before reading: reading a column as text may convert it.
    bool isTextKey = sqlite3_column_type(stmt, 0) == SQLITE_TEXT;
    std::string key = ColumnString(stmt, 0);
    PrefsValue value;
    if (isTextKey && ReadValue(stmt, ColumnString(stmt, 1), value)) {
        result.rows.emplace_back(std::move(key), std::move(value));
    } else {
        result.badKeys.push_back(std::move(key));
    }
}

Failure ReadRows(sqlite3* db, PrefsOpenResult& result) {
    sqlite3_stmt* stmt = nullptr;
    Failure f = Prepare(db, kSelectAll, &stmt);
    if (f.IsFailed()) return f;
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        TakeRow(stmt, result);
    }
    if (rc != SQLITE_DONE) f = FailureOf(db, rc);
    sqlite3_finalize(stmt);
    return f;
}

// A file address for SQLite's URI names, for the read-only and immutable opens.
std::string FileUri(const std::string& path, const char* query) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            static const char* hex = "0123456789ABCDEF";
            uri += '%';
            uri += hex[static_cast<unsigned char>(c) >> 4];
            uri += hex[c & 15];
        } else {
            uri += c;
        }
    }
    return uri + query;
}

// A read-only connection. A WAL store in a folder we may not write cannot make its shared-memory
// file, so the file is then read as it stands (immutable: its last checkpoint).
sqlite3* OpenForReading(const std::string& path, Failure& f) {
    for (const char* query : {"?mode=ro", "?immutable=1"}) {
        sqlite3* db = nullptr;
        int rc = sqlite3_open_v2(FileUri(path, query).c_str(), &db,
                                 SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK) return db;
        f = {rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)};
        sqlite3_close_v2(db);
    }
    return nullptr;
}

// A file of 0 bytes is no store SQLite would refuse: it would quietly start an empty one. A
// store we made always holds its schema, so an empty file is a lost one.
bool IsEmptyFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) != 0 || ec) return false;
    std::uintmax_t wal = fs::file_size(path + "-wal", ec);
    return ec || wal == 0;
}

// One row by its rowid: 1 read, 0 absent, -1 on a page that cannot be read.
int ReadRow(sqlite3_stmt* stmt, sqlite3_int64 rowid, PrefsOpenResult& result) {
    sqlite3_bind_int64(stmt, 1, rowid);
    int rc = sqlite3_step(stmt);
    int outcome = rc == SQLITE_ROW ? 1 : rc == SQLITE_DONE ? 0 : -1;
    if (outcome == 1) TakeRow(stmt, result);
    sqlite3_reset(stmt);
    return outcome;
}

void Finalize(sqlite3_stmt*& stmt) {
    sqlite3_finalize(stmt);
    stmt = nullptr;
}

}  // namespace

// ---- PrefsFile ----

struct PrefsFile::Impl {
    sqlite3* db = nullptr;
    std::string name;           // as SQLite was given it
    std::int64_t walLimit = 0;  // the WAL's size limit; 0 without a WAL
    bool ready = false;         // opened and checked: the close may keep the WAL
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    sqlite3_stmt* removeAll = nullptr;
    std::string lastError;

    PrefsOpenResult Start(const std::string& name, const std::string& path);
    Failure PrepareWrites();
    bool Run(sqlite3_stmt* stmt);
};

PrefsOpenResult PrefsFile::Impl::Start(const std::string& name, const std::string& path) {
    PrefsOpenResult result;
    if (IsEmptyFile(name)) return {PrefsOpenStatus::Damaged, "the file is empty (0 bytes)", {}, {}};
    int rc =
        sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Failure f = rc != SQLITE_OK
                    ? Failure{rc, db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc)}
                    : Failure{};
    // SQLite quietly opens a write-protected file read-only; every later write would fail.
    if (!f.IsFailed() && sqlite3_db_readonly(db, "main") == 1) {
        f = {SQLITE_READONLY, "the file is read-only"};
    }
    if (!f.IsFailed()) f = CompanionsWritable(name);
    if (!f.IsFailed()) {
        sqlite3_busy_timeout(db, kBusyTimeoutMs);
        f = QuickCheck(db);
    }
    if (!f.IsFailed()) f = Configure(db, path, walLimit);
    if (!f.IsFailed()) f = EnsureSchema(db);
    if (!f.IsFailed()) f = PrepareWrites();
    if (!f.IsFailed()) f = ReadRows(db, result);
    if (f.IsFailed()) {
        result = {Classify(f.code), f.text, {}, {}};
        // Closing would checkpoint a damaged file's WAL into it and delete the WAL; keep both
        // as they are, to be moved aside together.
        if (result.status == PrefsOpenStatus::Damaged && db != nullptr) {
            sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        }
    }
    return result;
}

Failure PrefsFile::Impl::PrepareWrites() {
    Failure f = Prepare(db, kUpsert, &upsert);
    if (!f.IsFailed()) f = Prepare(db, kDelete, &remove);
    if (!f.IsFailed()) f = Prepare(db, kDeleteAll, &removeAll);
    return f;
}

// Steps one bound statement (its own transaction unless Begin opened one), then makes it
// reusable.
bool PrefsFile::Impl::Run(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    bool done = rc == SQLITE_DONE;
    if (!done) lastError = sqlite3_errmsg(db);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return done;
}

PrefsFile::PrefsFile() : impl(std::make_unique<Impl>()) {}
PrefsFile::~PrefsFile() {
    Close();
}

PrefsOpenResult PrefsFile::Open(const std::string& path) {
    Close();
    // SQLite gives names that start with ':' (":memory:") a meaning of their own.
    std::string name = (!path.empty() && path[0] == ':') ? "./" + path : path;
    impl->name = name;
    PrefsOpenResult result = impl->Start(name, path);
    if (result.status != PrefsOpenStatus::Ready) Close();
    impl->ready = result.status == PrefsOpenStatus::Ready;
    return result;
}

void PrefsFile::Close() {
    // The close checkpoints the WAL into the file either way. While a size limit is set it then
    // cuts the WAL to nothing, so the limit is lifted for a WAL within it: the next session
    // writes into the blocks it already has.
    if (impl->ready && impl->walLimit > 0) {
        std::error_code ec;
        std::uintmax_t size = std::filesystem::file_size(impl->name + "-wal", ec);
        if (!ec && size <= static_cast<std::uintmax_t>(impl->walLimit))
            Exec(impl->db, "PRAGMA journal_size_limit=-1");
    }
    impl->ready = false;
    impl->walLimit = 0;
    Finalize(impl->upsert);
    Finalize(impl->remove);
    Finalize(impl->removeAll);
    sqlite3_close_v2(impl->db);
    impl->db = nullptr;
}

bool PrefsFile::IsOpen() const {
    return impl->db != nullptr;
}

PrefsOpenResult PrefsFile::ReadOnly(const std::string& path) {
    Failure f;
    sqlite3* db = OpenForReading(path, f);
    PrefsOpenResult result;
    if (db != nullptr) f = ReadRows(db, result);
    sqlite3_close_v2(db);
    if (f.IsFailed()) result = {Classify(f.code), f.text, {}, {}};
    return result;
}

// A whole scan stops at the first page it cannot read; looking rows up one by one by rowid
// reaches every row whose own path through the table is intact.
PrefsOpenResult PrefsFile::Salvage(const std::string& path) {
    PrefsOpenResult result = ReadOnly(path);
    if (result.status == PrefsOpenStatus::Ready) return result;
    result = {};
    Failure f;
    sqlite3* db = OpenForReading(path, f);
    if (db == nullptr) return {PrefsOpenStatus::Unwritable, f.text, {}, {}};
    std::string most;
    bool counted = !PragmaText(db, "SELECT max(rowid) FROM prefs", most).IsFailed();
    if (!counted) most = "65536";  // the right edge is damaged: look as far as a store reaches
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM prefs WHERE rowid = ?1", -1, &stmt,
                           nullptr) == SQLITE_OK) {
        sqlite3_int64 last = std::strtoll(most.c_str(), nullptr, 10);
        for (sqlite3_int64 rowid = 1; rowid <= last; ++rowid) {
            if (ReadRow(stmt, rowid, result) < 0) ++result.unreadable;
        }
    }
    if (!counted) result.unreadable = -1;
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return result;
}

bool PrefsFile::Write(const std::string& key, const PrefsValue& value) {
    if (impl->db == nullptr) return false;
    sqlite3_stmt* stmt = impl->upsert;
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (const int* i = std::get_if<int>(&value)) {
        sqlite3_bind_text(stmt, 2, kTypeInt, -1, SQLITE_STATIC);
        sqlite3_bind_int64(stmt, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        sqlite3_bind_text(stmt, 2, kTypeFloat, -1, SQLITE_STATIC);
        sqlite3_bind_int64(stmt, 3, std::bit_cast<std::uint32_t>(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        sqlite3_bind_text(stmt, 2, kTypeString, -1, SQLITE_STATIC);
        sqlite3_bind_text(stmt, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    return impl->Run(stmt);
}

bool PrefsFile::Remove(const std::string& key) {
    if (impl->db == nullptr) return false;
    sqlite3_bind_text(impl->remove, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    return impl->Run(impl->remove);
}

bool PrefsFile::RemoveAll() {
    if (impl->db == nullptr) return false;
    return impl->Run(impl->removeAll);
}

bool PrefsFile::Begin() {
    if (impl->db == nullptr) return false;
    // IMMEDIATE takes the write lock now, so a busy file fails here rather than at Commit.
    Failure f = Exec(impl->db, "BEGIN IMMEDIATE");
    if (f.IsFailed()) impl->lastError = f.text;
    return !f.IsFailed();
}

bool PrefsFile::Commit() {
    if (impl->db == nullptr) return false;
    Failure f = Exec(impl->db, "COMMIT");
    if (!f.IsFailed()) return true;
    impl->lastError = f.text;
    // A failed COMMIT may leave the transaction open (a busy lock); a failed write may have
    // already ended it. Either way nothing of it may reach the file later.
    Rollback();
    return false;
}

void PrefsFile::Rollback() {
    if (impl->db != nullptr && sqlite3_get_autocommit(impl->db) == 0) {
        Exec(impl->db, "ROLLBACK");
    }
}

const std::string& PrefsFile::LastError() const {
    return impl->lastError;
}

}  // namespace platform
