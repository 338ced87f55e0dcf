#pragma once
// A notification the push service accepted, as it keeps it (PushService::Posts).
#include <nlohmann/json.hpp>
#include <string>

#include "platform/services/DateTime.h"

namespace platform {

struct PushPost {
    std::string id;
    nlohmann::json post;         // the dictionary as posted
    DateTime deliveryUtc;        // "send_after", or the moment of posting when it had none
    bool forThisDevice = false;  // "include_player_ids" names this device's player id
    bool delivered = false;      // handed to the received handler
    bool opened = false;         // handed to the opened handler
};

}  // namespace platform
