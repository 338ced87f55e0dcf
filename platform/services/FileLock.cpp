#include "platform/services/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

FileLock::~FileLock() {
    Release();
}

// flock locks belong to the open file, so a child forked later shares it only until it exits
// or closes it; CLOEXEC keeps programs this one starts (the URL opener) from holding it.
FileLock::Result FileLock::Take(const std::string& path) {
    Release();
    error.clear();
    fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
        return Result::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) return Result::Locked;
    int code = errno;
    close(fd);
    fd = -1;
    if (code == EWOULDBLOCK) return Result::Busy;
    error = std::strerror(code);
    return Result::Failed;
}

void FileLock::Release() {
    if (fd < 0) return;
    close(fd);  // drops the lock
    fd = -1;
}

}  // namespace platform
