#include "frontend/Levelscontainer.h"

#include <charconv>
#include <optional>
#include <string>

#include "level/UIcontrols.h"
#include "platform/core/Log.h"

using namespace platform;

namespace {

constexpr size_t PrefixLength = 5;

// The level number after the prefix; none for a name too short to carry one, and none (with an
// error, since the scene data is at fault) for text that is not a whole decimal number.
std::optional<int> LevelOf(const std::string& name) {
    if (name.size() <= PrefixLength) return std::nullopt;
    const char* first = name.data() + PrefixLength;
    const char* last = name.data() + name.size();
    int n = 0;
    auto [end, ec] = std::from_chars(first, last, n);
    if (ec != std::errc() || end != last) {
        Log::Error("LEVELS: level group '" + name + "': the text after its first " +
                   std::to_string(PrefixLength) + " characters must be a level number");
        return std::nullopt;
    }
    return n;
}

}  // namespace

void Levelscontainer::Awake() {
    for (const Ref<SceneObject>& group : Alllevels) {
        if (!group) {
            Log::Error("LEVELS: Levelscontainer on '" + Name() + "': a level group is missing");
            continue;
        }
        if (LevelOf(group->Name()) == UIcontrols::LevelNumber) group->SetActive(true);
    }
}
