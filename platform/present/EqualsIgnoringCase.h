#pragma once
// Internal to platform/present: ASCII name comparison for keys, ease names and tween parameters.
#include <cctype>
#include <string_view>

namespace platform::detail {

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace platform::detail
