#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>

namespace platform {
namespace {

// Lines written while no file is open wait for the next one (so start-up errors reach it too),
// up to this many; later ones go to standard error only.
constexpr std::size_t kPendingLines = 2000;
// A file is cut over to '<path>.1' when it grows past this, so the log never fills the disk.
constexpr long kMaxFileBytes = 4L * 1024 * 1024;

struct LogState {
    bool echo = true;
    std::FILE* file = nullptr;
    std::string path;
    long fileBytes = 0;
    std::vector<LogEntry> pending;
    std::vector<LogCapture*> captures;
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

void CloseFile(LogState& s) {
    if (s.file != nullptr) std::fclose(s.file);
    s.file = nullptr;
}

// The file before this one (the last run's, or the first part of a long run) is kept beside it
// as '<path>.1'; an older one goes. "e": the descriptor is closed in programs we start.
bool OpenFresh(LogState& s) {
    std::error_code ec;
    if (std::filesystem::exists(s.path, ec)) std::filesystem::rename(s.path, s.path + ".1", ec);
    s.file = std::fopen(s.path.c_str(), "we");
    s.fileBytes = 0;
    return s.file != nullptr;
}

void WriteToFile(LogState& s, LogLevel level, std::string_view text) {
    if (s.file == nullptr) return;
    if (s.fileBytes > kMaxFileBytes) {
        CloseFile(s);
        if (!OpenFresh(s)) return;
    }
    int n =
        std::fprintf(s.file, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    if (n > 0) s.fileBytes += n;
    std::fflush(s.file);
}

}  // namespace

void Log::Info(std::string_view text) {
    Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Write(LogLevel::Error, text);
}

void Log::Write(LogLevel level, std::string_view text) {
    LogState& s = State();
    if (s.echo) {
        std::cerr << Prefix(level) << text << '\n';
    }
    if (s.file != nullptr) {
        WriteToFile(s, level, text);
    } else if (s.pending.size() < kPendingLines) {
        s.pending.push_back({level, std::string(text)});
    }
    for (LogCapture* c : s.captures) c->entries.push_back({level, std::string(text)});
}

bool Log::SetFile(const std::string& path) {
    LogState& s = State();
    CloseFile(s);
    s.path = path;
    if (path.empty()) {
        s.pending.clear();
        return true;
    }
    if (!OpenFresh(s)) {
        Error("LOG: cannot open log file '" + path + "': check that the data folder is writable");
        return false;
    }
    for (const LogEntry& e : s.pending) WriteToFile(s, e.level, e.text);
    s.pending.clear();
    return true;
}

void Log::SetEcho(bool echo) {
    State().echo = echo;
}

LogCapture::LogCapture() {
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    auto& c = State().captures;
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

bool LogCapture::Has(LogLevel level, std::string_view fragment) const {
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(fragment) != std::string::npos;
    });
}

int LogCapture::Count(LogLevel level) const {
    return static_cast<int>(std::count_if(entries.begin(), entries.end(),
                                          [&](const LogEntry& e) { return e.level == level; }));
}

std::string LogCapture::Dump() const {
    std::string out;
    for (const LogEntry& e : entries) {
        out += Prefix(e.level);
        out += e.text;
        out += '\n';
    }
    return out;
}

}  // namespace platform
