#include "app/CommandLine.h"

#include <charconv>

namespace {

bool ParseInt(const std::string& text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

const char* CommandLine::Usage() {
    return "usage: railgame [--headless] [--frames N] [--scene NAME] [--data-dir DIR] [--content "
           "DIR]\n"
           "                [--script FILE] [--screenshot FILE] [--set key=value]...\n";
}

std::optional<CommandLine> CommandLine::Parse(int argc, char** argv, std::string& error) {
    CommandLine c;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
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
            if (!ParseInt(v, c.frames) || c.frames < 0) {
                error = "--frames takes a whole number of 0 or more, got '" + v + "'";
                return std::nullopt;
            }
        } else if (arg == "--scene") {
            if (!value(c.scene)) return std::nullopt;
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
            error = "";
            return std::nullopt;
        } else {
            error = "unknown argument '" + arg + "'";
            return std::nullopt;
        }
    }
    return c;
}
