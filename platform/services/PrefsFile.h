#pragma once
// One SQLite connection behind the preferences store: opening and checking the file, the schema,
// and the reused write statements. Internal to platform/services; game code uses Prefs.
// Main thread only, like Prefs.
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// A stored preference: the alternative held is the key's type.
using PrefsValue = std::variant<int, float, std::string>;

// How an open ended. Damaged: the file must be moved aside before a store can live there.
// Unwritable: the place cannot hold a store (missing or read-only folder, no permission).
enum class PrefsOpenStatus { Ready, Damaged, Unwritable };

struct PrefsOpenResult {
    PrefsOpenStatus status = PrefsOpenStatus::Ready;
    std::string reason;                                    // SQLite's or our words, for the log
    std::vector<std::pair<std::string, PrefsValue>> rows;  // every usable row, when Ready
    std::vector<std::string> badKeys;  // rows of unknown type or with a value that does not fit
    int unreadable = 0;  // Salvage: rows on pages that cannot be read; -1 when not known
};

class PrefsFile {
  public:
    PrefsFile();
    ~PrefsFile();
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    // Opens (or creates) the store at path: WAL journal (kept at close, within a size limit),
    // full sync, quick_check, schema, and reads every row. An empty (0-byte) file is Damaged. On anything but Ready the connection
    // is already closed again.
    PrefsOpenResult Open(const std::string& path);
    void Close();
    [[nodiscard]] bool IsOpen() const;

    // Reads every row of a store this process may not write (a read-only file or folder,
    // another process's store) without changing anything on disk. Ready, or why not.
    [[nodiscard]] static PrefsOpenResult ReadOnly(const std::string& path);
    // Reads what can still be read of a damaged store, row by row, skipping the rows on pages
    // that cannot be read (counted in `unreadable`). Ready (the rows may be none) unless the
    // file cannot be opened at all.
    [[nodiscard]] static PrefsOpenResult Salvage(const std::string& path);

    // Each write is one committed transaction, durable when it returns true, unless a
    // transaction was begun: then the writes commit together at Commit.
    // On false, LastError() says what SQLite reported.
    [[nodiscard]] bool Write(const std::string& key, const PrefsValue& value);
    [[nodiscard]] bool Remove(const std::string& key);
    [[nodiscard]] bool RemoveAll();
    // One transaction over several writes. Commit is durable when it returns true; on false
    // nothing of the transaction is in the file (it was rolled back).
    [[nodiscard]] bool Begin();
    [[nodiscard]] bool Commit();
    void Rollback();  // nothing of the transaction reaches the file; fine without one
    [[nodiscard]] const std::string& LastError() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace platform
