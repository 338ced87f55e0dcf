#pragma once
// The railgame command line.
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    int frames = -1;                // stop after this many frames; -1 runs until quit
    std::string scene;              // start scene name; empty: the first of the list
    std::string dataDir;            // empty: the default data folder
    std::string contentDir;         // empty: found next to the executable
    std::string script;             // input timeline to play
    std::string screenshot;         // PNG written at the last frame (window only)
    std::vector<std::string> sets;  // key=value settings

    // Parses argv; on a bad argument returns nothing and sets `error`.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
};
