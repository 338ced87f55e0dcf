#pragma once
// Internal to XmlDocument: a light pass over the raw text that finds where the document
// element ends and the first well-formedness problem that pugixml lets through (text or a
// second element after the root, unknown entity references). It does not build a tree.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct XmlShape {
    static constexpr size_t None = static_cast<size_t>(-1);

    std::optional<size_t> rootEnd;  // offset just past the document element, when it closes
    size_t errorOffset = None;      // the first problem seen, or None
    std::string error;

    static XmlShape Scan(std::string_view text);
};

}  // namespace platform
