/*
 * Keeps one flat map of dotted keys to JSON values, filled by files, key=value texts and the
 * setters, and answers typed reads from it. A file is read, parsed and flattened in full before it
 * is merged into the map, so the last source to write a key wins. Each typed getter hands its own
 * conversion to Get, which warns through WarnOnce and returns the fallback when the key is absent
 * or the conversion refuses. The map and the record of warnings share one static state that has no
 * lock.
 */
#include "platform/services/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "platform/core/Log.h"
#include "platform/services/PrintableText.h"

// Sections: state; files; loading; reading; writing.

namespace platform {
namespace {

using Json = nlohmann::json;

// ---- State ----

struct SettingsState {
    std::map<std::string, Json> values;                    // flat: dotted key -> JSON value
    std::set<std::pair<std::string, std::string>> warned;  // (key, type asked for)
};

SettingsState& State() {
    // Built on the first call, so it is ready even for a caller that runs during static
    // initialization.
    static SettingsState state;
    return state;
}

// ---- Files ----

// Nested objects become dotted keys; arrays and scalars are values. An empty object adds none.
void Flatten(const std::string& prefix, const Json& node, std::map<std::string, Json>& out) {
    for (const auto& item : node.items()) {
        // The top level has an empty prefix and adds no leading dot: {"a": {"b": 1, "c": [2]}}
        // gives a.b = 1 and a.c = [2].
        std::string key = prefix.empty() ? item.key() : prefix + "." + item.key();
        if (item.value().is_object()) {
            Flatten(key, item.value(), out);
        } else {
            // A nested b inside a and a literal key "a.b" land on the same entry; the one visited
            // later wins.
            out[key] = item.value();
        }
    }
}

bool ReadText(const std::string& path, std::string& text) {
    std::error_code ec;
    // Some systems let a stream open a folder and fail only at the read, so folders are ruled out
    // first.
    if (std::filesystem::is_directory(path, ec)) return false;
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    // An empty file sets the fail bit of buffer, not of in: the result is true with empty text,
    // which the JSON parser then rejects.
    buffer << in.rdbuf();
    text = buffer.str();
    return !in.bad();
}

// nlohmann reports the 1-based index of the last byte it read, at most one past the token at
// fault; people want a line.
int LineOf(const std::string& text, std::size_t byte) {
    std::size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// nlohmann's text without its "[json.exception...] parse error at ...: " lead, whose place
// counts differ from ours.
std::string ProblemOf(const std::string& what) {
    std::size_t lead = what.find("parse error");
    std::size_t colon = lead == std::string::npos ? lead : what.find(": ", lead);
    if (colon != std::string::npos) return what.substr(colon + 2);
    // Searching back from the first space finds the bracket that closes the tag, not a later one
    // in the message: "[json.exception.x] number overflow" becomes "number overflow".
    std::size_t bracket = what.rfind("] ", what.find(' '));
    return what.starts_with("[json.exception") && bracket != std::string::npos
               ? what.substr(bracket + 2)
               : what;
}

// Outside text may hold bytes that are not UTF-8; nlohmann throws on writing those.
std::string Shown(const Json& value) {
    return PrintableText(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

bool IsUtf8(const std::string& text) {
    // Writing the text out is the test: dump in its default strict mode throws on bytes that are
    // not UTF-8.
    try {
        (void)Json(text).dump();
        return true;
    } catch (const Json::exception&) {
        return false;
    }
}

// Parses the whole file before changing anything, so a malformed file leaves earlier values.
bool LoadFile(const std::string& path, const char* role, bool isOptional) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        if (isOptional) return true;
        Log::Error(std::string("SETTINGS: ") + role + " file '" + path +
                   "' is missing: every setting reads as its fallback; check the content folder");
        return false;
    }
    std::string text;
    if (!ReadText(path, text)) {
        Log::Error(std::string("SETTINGS: ") + role + " file '" + path +
                   "' cannot be read (a folder, or no permission); its values are ignored");
        return false;
    }
    Json root;
    try {
        root = Json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const Json::parse_error& e) {
        // parse_error derives from the exception type caught below, so it has to come first; it
        // also carries the byte position that LineOf needs.
        Log::Error(
            std::string("SETTINGS: ") + role + " file '" + path + "' is not valid JSON at line " +
            std::to_string(LineOf(text, e.byte)) + " (" + PrintableText(ProblemOf(e.what())) +
            "); its values are ignored and the settings loaded before it stay: fix the file");
        return false;
    } catch (const Json::exception& e) {
        // A number beyond a double's range (1e400) is no parse error to nlohmann, and it gives
        // no place: the number it quotes is looked up.
        std::string problem = ProblemOf(e.what());
        std::size_t open = problem.find('\'');
        std::size_t close = problem.rfind('\'');
        // With no quote both positions are npos, and with a single quote they are equal, so open <
        // close holds only for a real pair.
        std::size_t at = open < close ? text.find(problem.substr(open + 1, close - open - 1))
                                      : std::string::npos;
        // find counts from 0 and LineOf from 1, hence at + 1.
        std::string line =
            at == std::string::npos ? "" : " at line " + std::to_string(LineOf(text, at + 1));
        Log::Error(std::string("SETTINGS: ") + role + " file '" + path + "' is not usable JSON" +
                   line + " (" + PrintableText(problem) +
                   "); its values are ignored and the settings loaded before it stay: fix the "
                   "file");
        return false;
    }
    if (!root.is_object()) {
        Log::Error(std::string("SETTINGS: ") + role + " file '" + path +
                   "' must hold one JSON object ({\"key\": value, ...}), got " + root.type_name() +
                   "; its values are ignored");
        return false;
    }
    // Flattened apart from the live map, so the logged count is this file's alone. Merging then
    // replaces only the keys the file names: an override with just screen.width leaves
    // screen.height as it was.
    std::map<std::string, Json> loaded;
    Flatten("", root, loaded);
    for (auto& [key, value] : loaded) State().values.insert_or_assign(key, std::move(value));
    Log::Info("SETTINGS: loaded " + std::to_string(loaded.size()) + " setting(s) from '" + path +
              "'");
    return true;
}

}  // namespace

// ---- Loading ----

bool Settings::LoadDefaults(const std::string& path) {
    return LoadFile(path, "defaults", false);
}

bool Settings::LoadOverrides(const std::string& path) {
    return LoadFile(path, "override", true);
}

bool Settings::ApplySet(const std::string& keyEqualsValue) {
    // Splits at the first '=', so a value may contain more of them: a=b=c sets a to "b=c".
    std::size_t eq = keyEqualsValue.find('=');
    if (eq == std::string::npos || eq == 0) {
        Log::Error("SETTINGS: --set '" + PrintableText(keyEqualsValue) + "' " +
                   (eq == 0 ? "has an empty key" : "has no '='") +
                   ": write it as key=value, e.g. --set screen.width=1920; ignored");
        return false;
    }
    std::string key = keyEqualsValue.substr(0, eq);
    std::string raw = keyEqualsValue.substr(eq + 1);
    // Checked before the map is touched, because a value that does not parse as JSON is stored
    // below exactly as given.
    if (!IsUtf8(key) || !IsUtf8(raw)) {
        Log::Error("SETTINGS: --set '" + PrintableText(key) +
                   "': " + (IsUtf8(key) ? "the value" : "the key") +
                   " is not UTF-8 text; ignored, the setting keeps its earlier value");
        return false;
    }
    // With exceptions off, a failed parse gives a discarded value, which marks plain text. An
    // empty value (key=) does not parse either and is stored as "".
    Json parsed = Json::parse(raw, nullptr, /*allow_exceptions=*/false);
    auto& values = State().values;
    auto it = values.find(key);
    // A text setting given a number-like value ("0123", "1e5") keeps the text as written.
    bool keepsText = it != values.end() && it->second.is_string() && !parsed.is_string();
    // A quoted value parses to a JSON string, so it takes the last branch and loses its quotes
    // even when the key already holds text.
    if (parsed.is_discarded() || keepsText) {
        values.insert_or_assign(key, Json(raw));
    } else if (parsed.is_object()) {
        // screen={"width": 800} sets screen.width and leaves the other screen keys alone; an empty
        // object changes nothing and still returns true.
        Flatten(key, parsed, values);
    } else {
        values.insert_or_assign(key, std::move(parsed));
    }
    return true;
}

void Settings::Reset() {
    State().values.clear();
    State().warned.clear();
}

// ---- Reading ----

namespace {

void WarnOnce(const std::string& key, const char* wanted, const Json* value, const Json& fallback) {
    // The pair is the same for a missing key and for a value of the wrong type, so a key reported
    // as missing gives no second warning if it later gets a bad value and is read as the same
    // type.
    if (!State().warned.emplace(key, wanted).second) return;
    if (value == nullptr) {
        Log::Warning("SETTINGS: no setting '" + PrintableText(key) +
                     "' (add it to content/settings.json); using the fallback " + Shown(fallback));
        return;
    }
    Log::Warning("SETTINGS: setting '" + PrintableText(key) + "' is " + value->type_name() + " " +
                 Shown(*value) + ", read as " + wanted + "; using the fallback " + Shown(fallback) +
                 " (fix the value in the settings file or the --set)");
}

template <typename T, typename Accept>
T Get(const std::string& key, const T& fallback, const char* wanted, Accept accept) {
    auto& values = State().values;
    auto it = values.find(key);
    if (it == values.end()) {
        WarnOnce(key, wanted, nullptr, Json(fallback));
        return fallback;
    }
    // An empty optional means refused, which keeps a stored 0, false or "" apart from a value of
    // the wrong type.
    std::optional<T> value = accept(it->second);
    if (value) return *value;
    WarnOnce(key, wanted, &it->second, Json(fallback));
    return fallback;
}

// An integer, or a float with no fraction (1280.0), that fits an int.
std::optional<int> AsInt(const Json& j) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    double d = 0.0;
    // Must come before the signed test, since is_number_integer is true for unsigned numbers too.
    // The comparison is made in 64 bits: 3000000000 is above 2147483647 and is refused, not
    // wrapped.
    if (j.is_number_unsigned()) {
        if (j.get<std::uint64_t>() > static_cast<std::uint64_t>(hi)) return std::nullopt;
        return static_cast<int>(j.get<std::uint64_t>());
    }
    if (j.is_number_integer()) {
        d = static_cast<double>(j.get<std::int64_t>());
    } else if (j.is_number_float()) {
        d = j.get<double>();
        // NaN differs from itself and stops here; infinity equals its own trunc and is stopped by
        // the range test below.
        if (d != std::trunc(d)) return std::nullopt;
    } else {
        return std::nullopt;
    }
    // The range is checked before the cast because converting a double outside int's range is
    // undefined. 1280.0 passes as 1280, -3000000000 is refused.
    if (!(d >= lo && d <= hi)) return std::nullopt;
    return static_cast<int>(d);
}

}  // namespace

bool Settings::Has(const std::string& key) {
    // Matches the exact key, whatever its type, and never warns: "screen" is false when only
    // screen.width is stored.
    return State().values.contains(key);
}

std::string Settings::GetString(const std::string& key, const std::string& fallback) {
    return Get<std::string>(key, fallback, "text", [](const Json& j) -> std::optional<std::string> {
        if (j.is_string()) return j.get<std::string>();
        return std::nullopt;
    });
}

int Settings::GetInt(const std::string& key, int fallback) {
    return Get<int>(key, fallback, "an int", AsInt);
}

float Settings::GetFloat(const std::string& key, float fallback) {
    return Get<float>(key, fallback, "a float", [](const Json& j) -> std::optional<float> {
        // Beyond a float's range the conversion is undefined; infinity is kept as written.
        if (!j.is_number()) return std::nullopt;
        double d = j.get<double>();
        // 1e39 is finite but above the float limit of about 3.4e38, so it is refused; infinity and
        // NaN skip this test and are converted.
        if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max())
            return std::nullopt;
        return static_cast<float>(d);
    });
}

bool Settings::GetBool(const std::string& key, bool fallback) {
    return Get<bool>(key, fallback, "a bool", [](const Json& j) -> std::optional<bool> {
        if (j.is_boolean()) return j.get<bool>();
        return std::nullopt;
    });
}

// ---- Writing ----

void Settings::Set(const std::string& key, const std::string& value) {
    // Replaces the old value together with its type, unlike ApplySet, which keeps a text setting
    // as text.
    State().values.insert_or_assign(key, Json(value));
}
void Settings::Set(const std::string& key, const char* value) {
    // The explicit std::string picks the text overload, and null is stored as "".
    Set(key, std::string(value != nullptr ? value : ""));
}
void Settings::Set(const std::string& key, int value) {
    State().values.insert_or_assign(key, Json(value));
}
void Settings::Set(const std::string& key, float value) {
    // JSON holds floats as doubles, so 0.1f may show extra digits in a warning, yet GetFloat gives
    // back the same float.
    State().values.insert_or_assign(key, Json(value));
}
void Settings::Set(const std::string& key, double value) {
    State().values.insert_or_assign(key, Json(value));
}
void Settings::Set(const std::string& key, bool value) {
    // Stored as a JSON bool, which is not a number to the library, so GetInt and GetFloat refuse
    // it.
    State().values.insert_or_assign(key, Json(value));
}

}  // namespace platform
