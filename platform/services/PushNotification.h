#pragma once
// A notification as the push service hands it to the received and opened handlers.
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

enum class PushDisplay { None, InAppAlert, Notification };

struct PushNotification {
    std::string id;           // the post's id at the service
    std::string body;         // the message text ("contents", English first)
    nlohmann::json data;      // the post's "data" dictionary; null when it had none
    PushDisplay displayType;  // how notifications arriving in front were set to show
};

}  // namespace platform
