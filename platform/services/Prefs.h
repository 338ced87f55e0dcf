#pragma once
// The preferences store: typed keys (int, float, string) kept in one SQLite file in the data
// folder. Every write is durable when it returns, so a killed process loses nothing.
// Main thread only. Gotchas:
//  - Types are separate: a key written as one type reads as the default through another
//    type's getter (logged once), and writing it as another type replaces it.
//  - A read never stores anything.
//  - Reads come from an in-memory copy loaded at Open; a lock keeps this process the only
//    writer of the file while it is open.
#include <string>

namespace platform {

class Prefs {
  public:
    // ---- Opening ----
    // Opens or creates the store file at path (its folder must exist; see DataFolder). One
    // process at a time writes a store (a lock file '<path>.lock' beside it). Its write-ahead
    // log '<path>-wal' and the log's index '<path>-shm' stay beside it between runs, so that
    // each write overwrites blocks the log already has: they belong to the store (copy or move
    // the three together; Close has put every key into the file itself).
    //  - A damaged or empty (0-byte) file is moved aside to '<path>.damaged-<n>'; the keys that
    //    can still be read are salvaged into the new store (the log says how many were lost).
    //  - A store another process is writing, or one this process may not write (a read-only
    //    file or folder), is read: the saved values show, and changes stay in memory.
    //  - Otherwise a file that cannot be used leaves the store empty, in memory.
    // Returns true when writes will be saved; false (with one error in the log) when not.
    static bool Open(const std::string& path);
    // Closes the file; the next Get/Set opens an in-memory store (with a warning).
    static void Close();
    [[nodiscard]] static bool IsOpen();      // a store, file or memory, is in use
    [[nodiscard]] static bool IsInMemory();  // open, but nothing will be saved

    // ---- Reading (never stores; a key of another type reads as the default) ----
    [[nodiscard]] static bool HasKey(const std::string& key);  // of any type
    [[nodiscard]] static int GetInt(const std::string& key, int fallback = 0);
    [[nodiscard]] static float GetFloat(const std::string& key, float fallback = 0.0f);
    [[nodiscard]] static std::string GetString(const std::string& key,
                                               const std::string& fallback = "");

    // ---- Writing (one committed transaction each, durable on return; see Transaction) ----
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);  // reads back bit-exactly
    static void SetString(const std::string& key, const std::string& value);  // bytes verbatim
    static void DeleteKey(const std::string& key);  // an absent key is fine
    static void DeleteAll();
    // Does nothing: every write is already durable. Kept for game code that calls it.
    static void Save() {}

    // ---- Several writes as one (a result kept in several keys: stars, unlock and coins) ----
    // Writes between BeginTransaction and CommitTransaction reach the file as one SQLite
    // transaction, so a killed process leaves all of them or none. Reads see them at once.
    // Transactions nest; only the outermost commit writes, durable when it returns. Returns
    // false (with one error in the log) when the commit failed: the values stay in memory for
    // this run and go to the file again at their next write.
    static void BeginTransaction();
    static bool CommitTransaction();
    // The scope form: begins at construction, commits when it goes (also when an exception
    // leaves the scope, so what game code wrote before a fault is kept as it was written).
    class Transaction {
      public:
        Transaction() { BeginTransaction(); }
        ~Transaction() { CommitTransaction(); }
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
    };
};

}  // namespace platform
