#pragma once
// The railgame command line.
#include <optional>
#include <string>
#include <vector>

struct CommandLine {
    bool headless = false;
    int frames = -1;                // stop after this many frames; -1 runs until quit
    std::string scene;              // start scene name; empty: the first of the list
    int level = 0;                  // start this level as the level grid does; 0: none
    bool help = false;              // print the usage, the scenes and the levels, then stop
    std::string dataDir;            // empty: the default data folder
    std::string contentDir;         // empty: found next to the executable
    std::string script;             // input timeline to play
    std::string screenshot;         // PNG written at the last frame (window only)
    std::vector<std::string> sets;  // key=value settings

    // Parses argv; on a bad argument returns nothing and sets `error`.
    static std::optional<CommandLine> Parse(int argc, char** argv, std::string& error);
    static const char* Usage();
    // The usage with the scene names and how to reach a level.
    static std::string Help(const std::vector<std::string>& scenes, int levels);
};
