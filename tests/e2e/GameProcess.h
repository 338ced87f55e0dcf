#pragma once
// Runs the railgame executable as a player's phone would start it, and collects what it said.
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace e2e {

struct GameRun {
    int exitCode = -1;
    std::string output;

    [[nodiscard]] bool Says(const std::string& fragment) const {
        return output.find(fragment) != std::string::npos;
    }
};

// `args` follow the program name; standard error is collected with standard output.
inline GameRun RunGame(const std::string& args) {
    std::string cmd = std::string(RAILGAME_BINARY) + " " + args + " 2>&1";
    GameRun r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf;
    size_t n;
    while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.output.append(buf.data(), n);
    int status = pclose(p);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

inline GameRun RunHeadless(const std::string& args) {
    return RunGame("--headless " + args);
}

}  // namespace e2e
