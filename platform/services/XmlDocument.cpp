/*
 * Parses XML in two passes over the same text, pugixml for the tree and XmlShape for stricter
 * checks, and reports whichever error comes first. The document element is kept only if it ended
 * before that error.
 */
#include "platform/services/XmlDocument.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/core/Log.h"
#include "platform/services/XmlShape.h"

namespace platform {
namespace {

std::string Where(std::string_view text, size_t offset) {
    offset = std::min(offset, text.size());
    std::string_view before = text.substr(0, offset);
    size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    size_t lineStart = before.rfind('\n');
    size_t column = offset - (lineStart == std::string_view::npos ? 0 : lineStart + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

XmlDocument XmlDocument::Parse(std::string_view text, const std::string& source) {
    auto tree = std::make_shared<pugi::xml_document>();
    pugi::xml_parse_result parsed =
        tree->load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    XmlShape shape = XmlShape::Scan(text);

    // The first problem either pass saw decides.
    size_t errorAt = XmlShape::None;
    std::string what;
    if (!parsed) {
        errorAt = static_cast<size_t>(parsed.offset);
        what = parsed.description();
    }
    // Relies on None being larger than any real offset, so a scan error wins when pugixml found
    // none. On a tie the pugixml message stays.
    if (shape.errorOffset < errorAt) {
        errorAt = shape.errorOffset;
        what = shape.error;
    }

    XmlDocument doc;
    // pugixml can leave a partial tree after an error, so having a root is not enough. With the
    // root ending at 10, an error at 10 keeps it and one at 9 drops it.
    bool rootComplete = shape.rootEnd && (errorAt == XmlShape::None || errorAt >= *shape.rootEnd);
    pugi::xml_node root = tree->document_element();
    // The raw node pointer is valid only while the tree lives, so the shared tree is passed along
    // with it.
    if (rootComplete && root) doc.root = XmlElement(tree, root.internal_object());
    if (errorAt != XmlShape::None) {
        doc.error = Where(text, errorAt) + ": " + what;
        Log::Error("XML: " + source + " is not well-formed at " + doc.error +
                   (doc.root ? "; its document element <" + doc.root.Name() + "> is still read"
                             : "; nothing of it is read"));
    }
    return doc;
}

}  // namespace platform
