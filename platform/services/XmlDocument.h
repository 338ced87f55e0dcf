#pragma once
// A parsed XML document (pugixml underneath). Parsing never throws. A document that is not
// well-formed gives its error, and keeps its document element only when that element was
// complete before the first error (text after a finished root is broken, say); otherwise the
// document element is empty. Stricter than pugixml alone: text or a second element after the
// root, and unknown entity references, are errors, as in any conforming XML parser.
#include <string>
#include <string_view>

#include "platform/services/XmlElement.h"

namespace platform {

class XmlDocument {
  public:
    // `source` names the document in the error logged for a malformed text ("common.xml").
    static XmlDocument Parse(std::string_view text, const std::string& source = "document");

    [[nodiscard]] bool IsWellFormed() const { return error.empty(); }
    // "" when well-formed; else "line L, column C: what is wrong".
    [[nodiscard]] const std::string& Error() const { return error; }
    // The root element, or empty (nothing parsed, or the error lies inside it).
    [[nodiscard]] const XmlElement& DocumentElement() const { return root; }

  private:
    XmlElement root;
    std::string error;
};

}  // namespace platform
