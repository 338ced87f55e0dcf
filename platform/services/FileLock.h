#pragma once
// An exclusive lock on a file, held while this object lives (and dropped by the system when the
// process dies, so a killed game never leaves it behind). Internal to platform/services: the
// preferences store takes one so that one process at a time writes a data folder.
#include <string>

namespace platform {

class FileLock {
  public:
    enum class Result { Locked, Busy, Failed };

    FileLock() = default;
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Creates path when missing and locks it without waiting. Busy: another process holds it.
    // Failed: the file cannot be made or opened (error() says why).
    Result Take(const std::string& path);
    void Release();
    [[nodiscard]] const std::string& Error() const { return error; }

  private:
    int fd = -1;
    std::string error;
};

}  // namespace platform
