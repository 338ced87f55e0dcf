#pragma once
// Test helpers for the preferences store: SQL on the store file through a connection of the
// test's own, and a forked writer that the test kills.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <string>

namespace platform::test {

// Runs SQL on the store file through a connection of the test's own (the store is closed).
inline void RawExec(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    EXPECT_EQ(rc, SQLITE_OK) << "SQL '" << sql << "' failed: " << (message ? message : "");
    sqlite3_free(message);
    sqlite3_close(db);
}

// The page size a store file's header gives (bytes 16 and 17, big-endian; 1 means 65536).
inline std::size_t PageSizeOf(const std::string& fileBytes) {
    if (fileBytes.size() < 18) return 0;
    std::size_t size = static_cast<unsigned char>(fileBytes[16]) * 256u +
                       static_cast<unsigned char>(fileBytes[17]);
    return size == 1 ? 65536 : size;
}

// The first column of the first row, as text ("" when none).
inline std::string RawQuery(const std::string& path, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string answer;
    if (sqlite3_open(path.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) == SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW && sqlite3_column_text(stmt, 0) != nullptr) {
            answer.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                          sqlite3_column_bytes(stmt, 0));
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return answer;
}

// Makes every later write of `key` to the store file fail (the store may be open), so a test
// can stop a group of writes half-way; AllowWrites ends it.
inline void RefuseWrites(const std::string& path, const std::string& key) {
    for (const char* event : {"INSERT", "UPDATE"}) {
        RawExec(path, std::string("CREATE TRIGGER refuse_") + event + " BEFORE " + event +
                          " ON prefs WHEN NEW.key = '" + key +
                          "' BEGIN SELECT RAISE(ABORT, 'refused by the test'); END");
    }
}
inline void AllowWrites(const std::string& path) {
    RawExec(path, "DROP TRIGGER refuse_INSERT; DROP TRIGGER refuse_UPDATE");
}

// Waits for `size` bytes from fd, at most 60 s in all. Returns false on time-out or EOF.
inline bool ReadFully(int fd, void* buffer, std::size_t size) {
    auto* out = static_cast<char*>(buffer);
    while (size > 0) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 60000) <= 0) return false;
        ssize_t n = read(fd, out, size);
        if (n <= 0) return false;
        out += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

inline void KillAndReap(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "expected the child to die of SIGKILL, got status " << status;
}

// Forks a child that runs `body` with the write end of a pipe; the parent keeps the read end.
struct Child {
    pid_t pid = -1;
    int fd = -1;
};
template <typename Body>
Child StartChild(Body&& body) {
    int fds[2];
    if (pipe(fds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        body(fds[1]);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

}  // namespace platform::test
