// The settings reader: a settings file the user edits, and --set values. Every input must end
// in a value or a logged error, and every typed read of what was loaded must return.
#include <unistd.h>

#include <fstream>

#include "fuzz/FuzzInput.h"
#include "platform/services/Settings.h"

namespace {

void ReadEveryType(const std::string& key) {
    (void)platform::Settings::GetString(key);
    (void)platform::Settings::GetInt(key);
    (void)platform::Settings::GetFloat(key);
    (void)platform::Settings::GetBool(key);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using platform::Settings;
    static const std::string file = "/tmp/railgame-fuzz-settings-" + std::to_string(getpid());
    std::string text = fuzz::Text(data, size);
    Settings::Reset();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << text;
    }
    Settings::LoadOverrides(file);
    for (const char* key : {"screen.width", "screen", "a", "a.b"}) ReadEveryType(key);
    // The same bytes as one --set, whose key is the text before the first '='.
    Settings::ApplySet(text);
    ReadEveryType(text.substr(0, text.find('=')));
    return 0;
}
