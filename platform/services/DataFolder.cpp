#include "platform/services/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"
#include "platform/services/Settings.h"

namespace platform {
namespace {

std::string HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return home;
    const passwd* user = getpwuid(getuid());
    return (user != nullptr && user->pw_dir != nullptr) ? user->pw_dir : "";
}

void ReportUnusable(const std::string& dir, const std::string& why) {
    Log::Error("DATA: cannot use data folder '" + dir + "' (" + why +
               "): choose another with --data-dir or the data.folder setting; until then nothing "
               "is saved (preferences stay in memory)");
}

// Names the file in the way when the path or one of its parents is not a folder.
std::string WhyNotCreated(const std::string& dir, const std::error_code& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path p = dir;
    // The nearest part of the path that exists decides.
    while (!p.empty() && !fs::exists(fs::status(p, ec)) && p != p.parent_path())
        p = p.parent_path();
    if (!p.empty() && fs::exists(fs::status(p, ec)) && !fs::is_directory(fs::status(p, ec))) {
        return std::string("'")
            .append(p.string())
            .append("' is a file, not a folder: a file is in the way");
    }
    return error.message() + "; check the permissions of the folders above it";
}

// A folder can exist and still refuse files (read-only mount, permissions): try one.
bool IsWritable(const std::string& dir) {
    std::filesystem::path probe =
        std::filesystem::path(dir) / (".write-test-" + std::to_string(getpid()));
    bool written = false;
    {
        std::ofstream out(probe, std::ios::binary | std::ios::trunc);
        written = out.is_open() && static_cast<bool>(out << "ok") && static_cast<bool>(out.flush());
    }
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return written;
}

}  // namespace

std::string DataFolder::Resolve() {
    std::string setting = Settings::Has("data.folder") ? Settings::GetString("data.folder") : "";
    if (setting == "~" || setting.starts_with("~/")) return HomeFolder() + setting.substr(1);
    if (!setting.empty()) return setting;
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return std::string(xdg) + "/railgame";
    std::string home = HomeFolder();
    if (home.empty()) {
        Log::Warning(
            "DATA: no home folder (HOME is unset and the user has none); using './railgame-data' "
            "(set data.folder or --data-dir to choose)");
        return "railgame-data";
    }
    return home + "/.local/share/railgame";
}

bool DataFolder::Ensure(const std::string& dir) {
    if (dir.empty()) {
        ReportUnusable(dir, "the path is empty");
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
        ReportUnusable(dir, WhyNotCreated(dir, ec));
        return false;
    }
    if (!std::filesystem::is_directory(dir, ec)) {
        ReportUnusable(dir, "it is a file, not a folder: a file is in the way");
        return false;
    }
    if (!IsWritable(dir)) {
        ReportUnusable(dir, "a file cannot be written in it; check its permissions and free space");
        return false;
    }
    return true;
}

}  // namespace platform
