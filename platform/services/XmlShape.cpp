/*
 * Checks raw XML text in one forward pass with a single cursor, pos, which every step moves past
 * what it has accepted. Run takes constructs at document level and hands the document element to
 * Element, which goes through its content with Markup and Reference until the nesting count is
 * back at zero. The first failure is recorded in shape and ends the pass, and rootEnd is set only
 * if the document element closes.
 */
#include "platform/services/XmlShape.h"

#include <cctype>
#include <cstdint>

namespace platform {
namespace {

class Scanner {
  public:
    explicit Scanner(std::string_view t) : text(t) {}

    XmlShape Run() {
        // A UTF-8 byte order mark may come first. Its three bytes are skipped but still count in
        // the reported offsets.
        if (text.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
        while (!failed() && pos < text.size()) DocumentLevel();
        return shape;
    }

  private:
    bool failed() const { return shape.errorOffset != XmlShape::None; }
    bool At(std::string_view s) const { return text.substr(pos, s.size()) == s; }

    // Keeps only the first failure. A failing step may leave pos where it was, so the loops in Run
    // and Element stop on failed() and do not rely on progress.
    void Fail(size_t at, std::string what) {
        if (failed()) return;
        shape.errorOffset = at;
        shape.error = std::move(what);
    }

    // Moves past `end`, which must come; otherwise the construct is unterminated.
    void SkipPast(std::string_view end, const char* what) {
        size_t found = text.find(end, pos);
        if (found == std::string_view::npos) return Fail(pos, std::string("unterminated ") + what);
        pos = found + end.size();
    }

    void DocumentLevel() {
        char c = text[pos];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++pos;
        } else if (At("<?")) {
            SkipPast("?>", "processing instruction");
        } else if (At("<!--")) {
            // A DOCTYPE is accepted only before the document element has ended. A later one
            // matches no branch but the last and is reported as text after the element.
            SkipPast("-->", "comment");
        } else if (At("<!DOCTYPE") && !shape.rootEnd) {
            SkipDoctype();
        } else if (c == '<' && pos + 1 < text.size() && IsNameStart(text[pos + 1])) {
            if (shape.rootEnd) return Fail(pos, "more than one document element");
            Element();
        } else {
            Fail(pos, shape.rootEnd ? "text after the document element"
                                    : "text before the document element");
        }
    }

    void SkipDoctype() {
        // An internal subset in [ ] holds declarations with their own '>', so only a '>' outside
        // the brackets ends the DOCTYPE. Quoted strings are jumped whole, as they may hold
        // brackets or '>' too.
        int brackets = 0;
        for (++pos; pos < text.size(); ++pos) {
            char c = text[pos];
            if (c == '"' || c == '\'') {
                size_t close = text.find(c, pos + 1);
                if (close == std::string_view::npos) break;
                pos = close;
            } else if (c == '[') {
                ++brackets;
            } else if (c == ']') {
                --brackets;
            } else if (c == '>' && brackets <= 0) {
                ++pos;
                return;
            }
        }
        Fail(pos, "unterminated DOCTYPE");
    }

    // The document element and everything inside it; sets rootEnd when it closes.
    void Element() {
        // Counts open elements. In "<a><b/></a>" the first tag makes it 1, the self-closing one
        // leaves it at 1, and the end tag brings it to 0, which ends the document element.
        int depth = 0;
        while (!failed()) {
            if (pos >= text.size()) return Fail(text.size(), "the document element is not closed");
            if (text[pos] == '&') {
                Reference();
            } else if (text[pos] != '<') {
                ++pos;
            } else if (Markup(depth)) {
                shape.rootEnd = pos;
                return;
            }
        }
    }

    // One construct starting at '<'; true when it closed the document element.
    bool Markup(int& depth) {
        if (At("<!--")) {
            SkipPast("-->", "comment");
        } else if (At("<![CDATA[")) {
            // '<' and '&' are plain text inside CDATA, so the section is skipped whole before
            // either can be taken for markup.
            SkipPast("]]>", "CDATA section");
        } else if (At("<?")) {
            SkipPast("?>", "processing instruction");
        } else if (At("</")) {
            SkipPast(">", "end tag");
            return --depth == 0;
        } else if (pos + 1 < text.size() && IsNameStart(text[pos + 1])) {
            // A self-closing tag adds no depth, so it ends the document element only when nothing
            // is open, as in a document that is just "<a/>".
            if (StartTag()) return depth == 0;  // self-closing
            ++depth;
        } else {
            Fail(pos, "'<' that starts no tag");
        }
        return false;
    }

    // Moves past a start tag; true when it closes itself ("<a/>").
    bool StartTag() {
        for (++pos; pos < text.size(); ++pos) {
            char c = text[pos];
            if (c == '"' || c == '\'') {
                // Leaves pos on the closing quote, and the loop's own step moves past it. A '>' or
                // '/' inside the value is therefore never seen here.
                QuotedValue(c);
                if (failed()) return false;
            } else if (c == '>') {
                ++pos;
                // pos is already past '>', so the character before '>' is at pos - 2. In "<a/>"
                // from offset 0, pos is 4 and text[2] is '/'.
                return text[pos - 2] == '/';
            }
        }
        Fail(pos, "unterminated start tag");
        return false;
    }

    void QuotedValue(char quote) {
        for (++pos; pos < text.size(); ++pos) {
            if (text[pos] == quote) return;
            if (text[pos] == '&') {
                Reference();
                if (failed()) return;
                --pos;  // Reference moved past ';'
            }
        }
        Fail(pos, "unterminated attribute value");
    }

    // An entity or character reference at '&'; moves past its ';'.
    void Reference() {
        size_t semi = text.find(';', pos);
        // The distance counts the '&' too, so a name may have up to 11 characters; "&#x10FFFF;"
        // has a distance of 9. A bare '&' whose next ';' is far away fails here.
        if (semi == std::string_view::npos || semi - pos > 12 ||
            !IsKnown(text.substr(pos + 1, semi - pos - 1))) {
            return Fail(pos, "'&' that starts no known entity or character reference");
        }
        pos = semi + 1;
    }

    static bool IsKnown(std::string_view name) {
        // Only the five predefined names pass. SkipDoctype collects no declarations, so an entity
        // declared in the DOCTYPE counts as unknown.
        if (name == "amp" || name == "lt" || name == "gt" || name == "quot" || name == "apos")
            return true;
        if (name.size() < 2 || name[0] != '#') return false;
        // Only a lower-case x marks hexadecimal, as XML requires. In "#X41" the X is then read as
        // a decimal digit and refused.
        bool hex = name[1] == 'x';
        std::string_view digits = name.substr(hex ? 2 : 1);
        if (digits.empty()) return false;
        std::uint32_t value = 0;
        for (char d : digits) {
            int v = std::isdigit(static_cast<unsigned char>(d)) ? d - '0'
                    : hex && std::isxdigit(static_cast<unsigned char>(d))
                        ? std::tolower(static_cast<unsigned char>(d)) - 'a' + 10
                        : -1;
            if (v < 0) return false;
            value = value * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
            // Checked after each digit, so value is at most 0x10FFFF before the next
            // multiplication and cannot overflow 32 bits, however many digits follow.
            if (value > 0x10FFFF) return false;
        }
        // The characters XML 1.0 allows: tab, line feed, carriage return, and everything from 0x20
        // up except surrogates, 0xFFFE and 0xFFFF. "&#0;" is refused.
        return value == 0x9 || value == 0xA || value == 0xD ||
               (value >= 0x20 && value != 0xFFFE && value != 0xFFFF &&
                !(value >= 0xD800 && value <= 0xDFFF));
    }

    // Bytes from 0x80 up belong to multi-byte UTF-8 characters and are accepted without decoding.
    // The unsigned cast matters because isalpha is undefined for negative values.
    static bool IsNameStart(char c) {
        unsigned char u = static_cast<unsigned char>(c);
        return std::isalpha(u) || c == '_' || c == ':' || u >= 0x80;
    }

    std::string_view text;
    size_t pos = 0;
    XmlShape shape;
};

}  // namespace

XmlShape XmlShape::Scan(std::string_view text) {
    return Scanner(text).Run();
}

}  // namespace platform
