#pragma once
// The text forms the game logs and shows values with.
#include <string>

namespace platform {

struct Format {
    static std::string Bool(bool v) { return v ? "True" : "False"; }
    static std::string Int(long long v) { return std::to_string(v); }
    // Shortest text that reads back as the same float ("0.1", "12.5", "3", "1E-05").
    static std::string Float(float v);
    // Two-digit zero padding for clock texts: 7 -> "07", 12 -> "12", -3 -> "-03".
    static std::string Pad2(int v);
    // Fixed decimals, e.g. Fixed(3.14159f, 2) == "3.14".
    static std::string Fixed(float v, int decimals);
};

}  // namespace platform
