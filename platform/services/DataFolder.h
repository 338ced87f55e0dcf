#pragma once
// The data folder: where the preferences store, the settings.json overrides and the log file
// live. Main thread only.
#include <string>

namespace platform {

class DataFolder {
  public:
    // The setting data.folder when it is not empty (a leading "~/" is the home folder), else
    // $XDG_DATA_HOME/railgame, else ~/.local/share/railgame. Does not touch the disk.
    [[nodiscard]] static std::string Resolve();
    // Creates dir (and its parents) when missing and checks that a file can be written in it.
    // On failure (a file in the way, no permission) logs an error and returns false: the caller
    // then runs with an in-memory preferences store.
    static bool Ensure(const std::string& dir);
};

}  // namespace platform
