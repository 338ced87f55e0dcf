#pragma once
// Outside text (addresses, documents) put into a log line: control characters become '?', so
// a hostile value cannot forge log lines or drive the terminal.
#include <string>

namespace platform {

inline std::string PrintableText(const std::string& text) {
    std::string out = text;
    for (char& c : out) {
        unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) c = '?';
    }
    return out;
}

}  // namespace platform
