#pragma once
// Process-wide settings, read at start from JSON: everything a developer console would hold
// (identifiers, addresses, ad and push ids, simulated-ad timings, screen size, data folder).
// Main thread only. Keys are flat strings with dots ("screen.width"); a nested object in a
// file flattens to dotted keys ({"screen": {"width": 1280}} is "screen.width").
// Callers on per-frame paths read a setting once and keep the value: each read is a look-up.
#include <string>

namespace platform {

class Settings {
  public:
    // ---- Loading, at start and in this order; later values replace earlier ones ----
    // The defaults (content/settings.json). A missing or malformed file logs an error and
    // returns false; the values loaded before stay.
    static bool LoadDefaults(const std::string& path);
    // The settings.json in the data folder. A missing file is fine (silent, returns true); a
    // malformed one logs an error naming the file and line, and keeps the values before it.
    static bool LoadOverrides(const std::string& path);
    // One `--set key=value`. The value is read as JSON when it parses (1280, true, 0.5,
    // "text"), else as plain text; a key that already holds text keeps plain text (so
    // "push.senderNumber=0123" stays text). Text without '=' or with an empty key logs an
    // error and returns false.
    static bool ApplySet(const std::string& keyEqualsValue);
    // Forgets every setting and every warning already given (tests).
    static void Reset();

    // ---- Reading ----
    // A missing key, or a value of another type, logs a warning once per key and type and
    // returns the fallback. GetInt takes 1280 or 1280.0 (not 1.5); GetFloat any number;
    // GetBool only true and false; GetString only text.
    [[nodiscard]] static bool Has(const std::string& key);
    [[nodiscard]] static std::string GetString(const std::string& key,
                                               const std::string& fallback = "");
    [[nodiscard]] static int GetInt(const std::string& key, int fallback = 0);
    [[nodiscard]] static float GetFloat(const std::string& key, float fallback = 0.0f);
    [[nodiscard]] static bool GetBool(const std::string& key, bool fallback = false);

    // ---- Writing (tests; game code reads only) ----
    static void Set(const std::string& key, const std::string& value);
    static void Set(const std::string& key, const char* value);  // text, not a bool
    static void Set(const std::string& key, int value);
    static void Set(const std::string& key, float value);
    static void Set(const std::string& key, double value);
    static void Set(const std::string& key, bool value);
};

}  // namespace platform
