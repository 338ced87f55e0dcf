/*
 * Reads argv in one pass from left to right and gives back either a filled CommandLine or a single
 * error sentence. Options with a value take the next argument through one shared lambda, numbers
 * must parse as a whole, and the one rule across two options is checked after the loop. Whether a
 * scene, level or file exists is left to the caller. The help text adds the caller's scene names
 * and level count to the usage, so main registers the content before asking for it.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <string>

namespace {

// Text left over after the digits fails: "12x" returns false yet leaves 12 in out, so go by the
// result. Empty text, a leading space or plus sign, and numbers too big for an int fail too.
bool ParseInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: railgame [--headless] [--frames N] [--level N | --scene NAME] [--data-dir DIR]\n"
           "                [--content DIR] [--script FILE] [--screenshot FILE] [--set "
           "key=value]...\n";
}

std::string CommandLine::Help(const std::vector<std::string>& scenes, int levels) {
    std::string text = Usage();
    text += "\n  --level N      play level N (1.." + std::to_string(levels) +
            ") as the level grid starts it; 1 is the tutorial\n"
            "  --scene NAME   start in a scene of the list (for developers; a level scene started\n"
            "                 this way has no selection: use --level to play a level)\n"
            "  --headless     no window; --frames N stops after N frames\n"
            "  --script FILE  play a timeline of touches and keys\n"
            "  --screenshot F save the last frame as a PNG (window only)\n"
            "  --set k=v      change a setting (see content/settings.json)\n"
            "\nscenes:\n";
    for (std::size_t i = 0; i < scenes.size(); ++i)
        text += "  " + std::to_string(i) + "  " + scenes[i] + "\n";
    return text;
}

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Moves the loop's own i, so the value is not read again as an option. It is taken as it
        // stands: "--scene --headless" asks for a scene named "--headless".
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            c.headless = true;
        } else if (arg == "--frames") {
            if (!value(v)) return std::nullopt;
            // 0 is allowed and runs no frame; -1 is refused, so running until quit is had only by
            // leaving the option out.
            if (!ParseInt(v, c.frames) || c.frames < 0) {
                error = "--frames takes a whole number of 0 or more, got '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--scene") {
            if (!value(c.scene)) return std::nullopt;
        } else if (arg == "--level") {
            if (!value(v)) return std::nullopt;
            if (!ParseInt(v, c.level) || c.level < 1) {
                error = "--level takes a level number of 1 or more, got '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--data-dir") {
            if (!value(c.dataDir)) return std::nullopt;
        } else if (arg == "--content") {
            if (!value(c.contentDir)) return std::nullopt;
        } else if (arg == "--script") {
            if (!value(c.script)) return std::nullopt;
        } else if (arg == "--screenshot") {
            if (!value(c.screenshot)) return std::nullopt;
        } else if (arg == "--set") {
            if (!value(v)) return std::nullopt;
            c.sets.push_back(v);
        } else if (arg == "--help" || arg == "-h") {
            c.help = true;
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop so the order of the two does not matter. A given level is at least 1,
    // so 0 still means none.
    if (c.level > 0 && !c.scene.empty()) {
        error = "--level and --scene each choose the first scene; give one of them";
        return std::nullopt;
    }
    return c;
}
