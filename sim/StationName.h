#pragma once
// Scene names that carry a value after a fixed prefix ("Station" + NAME from index 7,
// "StationMiddle" + one character + NAME from index 14, "PC" + piece number from index 2).
#include <cstddef>
#include <optional>
#include <string>

// The characters of `name` from `index` on; none when the name is too short to hold the prefix,
// so that such a name never matches anything.
inline std::optional<std::string> NameFrom(const std::string& name, std::size_t index) {
    if (name.size() < index) return std::nullopt;
    return name.substr(index);
}
