#pragma once
// Internal to PushService: this device's player id, kept in the data folder so it stays across
// runs. A missing or damaged file gets a new random id (a UUID); when the folder cannot be
// written, the id lives for this process only (with an error in the log).
#include <string>

namespace platform {

struct PushPlayerId {
    static std::string LoadOrMake();
    [[nodiscard]] static bool IsWellFormed(const std::string& id);  // 8-4-4-4-12 lower-case hex
};

}  // namespace platform
