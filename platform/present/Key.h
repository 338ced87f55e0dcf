#pragma once
// The keys the game reads. Back is the phone's back key (Escape on a keyboard).
#include <optional>
#include <string_view>

namespace platform {

enum class Key {
    Back,
    Space,
    LeftAlt,
    RightAlt,
    LeftControl,
    RightControl,
    UpArrow,
    DownArrow,
    LeftArrow,
    RightArrow,
    A,
    D
};

inline constexpr int KeyCount = 12;

// The key of a name as scripts write it, ignoring case: "Back" or "Escape", "Space", "LeftAlt",
// "RightAlt", "LeftControl", "RightControl", "UpArrow" ... (or "Up" ...), "A", "D"; empty when
// unknown.
std::optional<Key> ParseKey(std::string_view name);
const char* KeyName(Key key);

}  // namespace platform
