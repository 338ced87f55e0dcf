/*
 * Turns key names into Key values and back. The enum's numeric value doubles as the index into one
 * name table: parsing scans that table and casts the index, then falls back on a short alias list,
 * while naming indexes the table directly.
 */
#include "platform/present/Key.h"

#include <array>
#include <cctype>
#include <utility>

#include "platform/present/EqualsIgnoringCase.h"

namespace platform {
namespace {

// Must keep the order of the enum: index 6 is "UpArrow" because Key::UpArrow is 6.
constexpr std::array<const char*, KeyCount> names = {
    "Back",    "Space",     "LeftAlt",   "RightAlt",   "LeftControl", "RightControl",
    "UpArrow", "DownArrow", "LeftArrow", "RightArrow", "A",           "D"};

// Accepted on input only: "Up" parses to Key::UpArrow, which KeyName gives back as "UpArrow".
constexpr std::array<std::pair<const char*, Key>, 5> aliases = {{{"Escape", Key::Back},
                                                                 {"Up", Key::UpArrow},
                                                                 {"Down", Key::DownArrow},
                                                                 {"Left", Key::LeftArrow},
                                                                 {"Right", Key::RightArrow}}};

}  // namespace

std::optional<Key> ParseKey(std::string_view name) {
    for (int i = 0; i < KeyCount; ++i) {
        if (detail::EqualsIgnoringCase(name, names[i])) return static_cast<Key>(i);
    }
    for (const auto& [alias, key] : aliases) {
        if (detail::EqualsIgnoringCase(name, alias)) return key;
    }
    return std::nullopt;
}

const char* KeyName(Key key) {
    int i = static_cast<int>(key);
    // A number cast to Key from outside the enum gives "?" instead of reading past the table.
    return i >= 0 && i < KeyCount ? names[i] : "?";
}

}  // namespace platform
