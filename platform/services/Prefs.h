#pragma once
// The preferences store: typed keys (int, float, string) kept in one SQLite file in the data
// folder. Every write is durable when it returns, so a killed process loses nothing.
// Main thread only. Gotchas:
//  - Types are separate: a key written as one type reads as the default through another
//    type's getter (logged once), and writing it as another type replaces it.
//  - A read never stores anything.
//  - Reads come from an in-memory copy loaded at Open; this process is taken to be the only
//    writer of the file while it is open.
#include <string>

namespace platform {

class Prefs {
  public:
    // ---- Opening ----
    // Opens or creates the store file at path (its folder must exist; see DataFolder). A
    // damaged file is moved aside to '<path>.damaged-<n>' and the store starts empty. Returns
    // false (with an error in the log) when the file cannot be used: the store then lives in
    // memory for this process, so the game goes on without saving.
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

    // ---- Writing (one committed transaction each, durable on return) ----
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);  // reads back bit-exactly
    static void SetString(const std::string& key, const std::string& value);  // bytes verbatim
    static void DeleteKey(const std::string& key);  // an absent key is fine
    static void DeleteAll();
    // Does nothing: every write is already durable. Kept for game code that calls it.
    static void Save() {}
};

}  // namespace platform
