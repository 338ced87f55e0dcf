/*
 * Turns a file address into bytes or an error text. Read strips the address to a path with PathOf,
 * resolves both it and the content folder to canonical form, checks with IsInside that one lies in
 * the other, and only then lets ReadRegular open it.
 */
#include "platform/services/LocalFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace platform {
namespace {

namespace fs = std::filesystem;

// The path part of a file address, or empty with `error` set. Only this machine's files are
// named: "file:rel", "file:/abs", "file:///abs" and "file://localhost/abs".
std::string PathOf(const std::string& url, std::string& error) {
    std::string rest = url.substr(5);
    if (rest.starts_with("//")) {
        rest = rest.substr(2);
        if (rest.starts_with("localhost/")) rest = rest.substr(9);
        if (rest.empty() || rest[0] != '/') {
            error = "file addresses on another host are not fetched";
            return "";
        }
    }
    if (rest.empty()) error = "the file address names no file";
    return rest;
}

bool IsInside(const fs::path& path, const fs::path& folder) {
    // Compares whole path components, not characters: for the folder /data/content,
    // /data/content/a.xml matches to the folder's end, but /data/content2/a.xml differs at the
    // second name.
    auto [f, p] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return f == folder.end();
}

// Opens without blocking (a FIFO would wait for a writer) and keeps only regular files.
std::string ReadRegular(const fs::path& path, std::size_t maxBytes, LocalFileRead& out) {
    int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return std::strerror(errno);
    struct stat info {};
    std::string error;
    if (fstat(fd, &info) != 0) {
        error = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        error = "not a regular file";
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        error = "the file is larger than the cap of " + std::to_string(maxBytes) +
                " bytes (downloads.maxBytes)";
    } else {
        // The size from fstat fixes how much is read, so bytes appended later are left out and the
        // cap holds. A file of exactly maxBytes is accepted.
        out.bytes.resize(static_cast<std::size_t>(info.st_size));
        std::size_t got = 0;
        while (got < out.bytes.size()) {
            ssize_t n = read(fd, out.bytes.data() + got, out.bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += static_cast<std::size_t>(n);
        }
        out.bytes.resize(got);  // a file cut short while read gives what was there
    }
    close(fd);
    return error;
}

}  // namespace

LocalFileRead LocalFile::Read(const std::string& url, const std::string& folder,
                              std::size_t maxBytes) {
    LocalFileRead out;
    std::string rest = PathOf(url, out.error);
    if (!out.error.empty()) return out;
    if (folder.empty()) {
        out.error = "no content folder is set (content.folder), so no file address is served";
        return out;
    }
    std::error_code ec;
    fs::path base = fs::canonical(folder, ec);
    if (ec) {
        out.error = "the content folder '" + folder + "' cannot be read: " + ec.message();
        return out;
    }
    fs::path named = rest[0] == '/' ? fs::path(rest) : base / rest;
    // Resolves links and ".." before the containment check; otherwise "file:../x" would still
    // begin with the folder's components. It also fails for a file that doesn't exist.
    fs::path real = fs::canonical(named, ec);
    if (ec) {
        out.error = ec.message();
        return out;
    }
    if (!IsInside(real, base)) {
        out.error = "only files inside the content folder are served";
        return out;
    }
    out.error = ReadRegular(real, maxBytes, out);
    if (!out.error.empty()) out.bytes.clear();
    return out;
}

}  // namespace platform
