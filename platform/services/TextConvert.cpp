/*
 * Turns text into numbers by trimming blanks, dealing with a leading plus and handing the rest to
 * std::from_chars, which ignores the locale. A conversion succeeds only if the parser consumed the
 * whole trimmed text; otherwise Fail throws with the text as the caller gave it. AppendIntList
 * splits its text and sends each item through ToInt.
 */
#include "platform/services/TextConvert.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/services/ConversionError.h"

namespace platform {
namespace {

// The result points into `text`, which must outlive it.
std::string_view Trimmed(const std::string& text) {
    std::string_view v = text;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!v.empty() && blank(v.front())) v.remove_prefix(1);
    while (!v.empty() && blank(v.back())) v.remove_suffix(1);
    return v;
}

[[noreturn]] void Fail(const std::string& text, const char* what) {
    throw ConversionError("'" + text + "' is not " + what);
}

}  // namespace

int TextConvert::ToInt(const std::string& text) {
    std::string_view v = Trimmed(text);
    if (!v.empty() && v.front() == '+') {
        v.remove_prefix(1);
        // from_chars accepts a minus but no plus, so the plus is removed by hand. Without this
        // test "+-3" would then pass as -3.
        if (!v.empty() && v.front() == '-') Fail(text, "an integer");
    }
    if (v.empty() || v.front() == '+') Fail(text, "an integer");
    int value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec == std::errc::result_out_of_range) Fail(text, "an integer in 32 bits");
    // from_chars stops at the first character it cannot use, so "12a" parses as 12 with `end` at
    // the "a"; comparing `end` with the end of the text is what rejects it.
    if (ec != std::errc() || end != v.data() + v.size()) Fail(text, "an integer");
    return value;
}

float TextConvert::ToFloat(const std::string& text) {
    std::string_view v = Trimmed(text);
    if (!v.empty() && v.front() == '+') {
        v.remove_prefix(1);
        if (!v.empty() && v.front() == '-') Fail(text, "a number");
    }
    // from_chars would also take "nan" and "inf"; a document number never means those.
    bool plain = !v.empty();
    for (char c : v) {
        // This filters characters, not their order: "1-2" gets through and fails below, where
        // parsing stops at the second sign.
        plain = plain && (std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' ||
                          c == 'e' || c == 'E' || c == '+');
    }
    if (!plain) Fail(text, "a number");
    float value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    if (ec == std::errc::result_out_of_range) Fail(text, "a number in float range");
    if (ec != std::errc() || end != v.data() + v.size() || !std::isfinite(value)) {
        Fail(text, "a number");
    }
    return value;
}

void TextConvert::AppendIntList(const std::string& text, std::vector<int>& out, char separator) {
    size_t start = 0;
    while (true) {
        size_t end = text.find(separator, start);
        std::string item =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // Tested before ToInt so that the error quotes the whole list. A trailing separator ends
        // up here too: for "3_" the second item starts at the end of the text and is empty.
        if (Trimmed(item).empty()) {
            throw ConversionError("'" + text + "' holds an empty item: every '" +
                                  std::string(1, separator) +
                                  "'-separated item must be an integer");
        }
        out.push_back(ToInt(item));
        if (end == std::string::npos) return;
        start = end + 1;
    }
}

}  // namespace platform
