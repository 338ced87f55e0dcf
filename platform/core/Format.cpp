/*
 * Turns numbers into text with to_chars and snprintf.
 */
#include "platform/core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {

std::string Format::Float(float v) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    char buf[32];
    // Shortest round-trip digits; shown in plain notation for everyday magnitudes.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, end);
    auto e = s.find('e');
    if (e == std::string::npos) return s;
    int exponent = std::atoi(s.c_str() + e + 1);
    std::string mantissa = s.substr(0, e);
    // to_chars picks the shorter form, so 100000 arrives as "1e+05" and is written again as
    // "100000". Outside this range the exponent is kept: 1e20 gives "1E+20", 1e-7 gives "1E-07".
    if (exponent >= -5 && exponent < 15) {
        auto [fend, fec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed);
        return std::string(buf, fend);
    }
    char exp[16];
    std::snprintf(exp, sizeof exp, "E%+03d", exponent);
    return mantissa + exp;
}

std::string Format::Pad2(int v) {
    char buf[16];
    // The sign is added apart because %02d counts it in the width and would print -3 as "-3".
    // Longer numbers are not cut: 123 stays "123".
    std::snprintf(buf, sizeof buf, "%02d", v < 0 ? -v : v);
    return v < 0 ? std::string("-") + buf : std::string(buf);
}

std::string Format::Fixed(float v, int decimals) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, static_cast<double>(v));
    return buf;
}

}  // namespace platform
