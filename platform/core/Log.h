#pragma once
// The debug log: info, warning and error lines, to standard error, an optional file, and any
// capture sinks that tests install. All calls are main-thread only unless noted.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
  public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    static void Write(LogLevel level, std::string_view text);

    // Mirror every line into this file; an empty path stops mirroring (and forgets the lines
    // kept for a file). Lines logged while no file is open (up to 2000) are written when one
    // opens, so start-up errors reach the file too. The file starts empty: the one before is
    // kept as '<path>.1', and a file past 4 MiB moves there too, so the log never grows
    // without limit. Programs this one starts do not inherit it. Returns false (and logs an
    // error) when the file cannot be opened.
    static bool SetFile(const std::string& path);
    // Quiet standard error (tests that expect many errors keep their output short).
    static void SetEcho(bool echo);
};

// Collects every log line written while it lives. Tests use it to assert on errors.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<LogEntry>& Entries() const { return entries; }
    // True when some line of this level contains the fragment.
    [[nodiscard]] bool Has(LogLevel level, std::string_view fragment) const;
    [[nodiscard]] bool HasError(std::string_view fragment) const {
        return Has(LogLevel::Error, fragment);
    }
    [[nodiscard]] int Count(LogLevel level) const;
    [[nodiscard]] std::string Dump() const;  // every line, for failure messages
    void Clear() { entries.clear(); }

  private:
    friend class Log;
    std::vector<LogEntry> entries;
};

}  // namespace platform
