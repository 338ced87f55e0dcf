#pragma once
// The push service's view of this device: notification permission, push subscription and
// e-mail subscription. Observers get the state before and after each change.
#include <string>

namespace platform {

struct PushPermissionState {
    bool hasPrompted = false;  // the player was asked
    bool granted = false;
};

struct PushSubscriptionState {
    bool subscribed = false;
    std::string userId;     // the player id; "" until the service assigned it
    std::string pushToken;  // "" when the device is not registered for pushes
};

struct PushEmailSubscriptionState {
    bool subscribed = false;
    std::string emailAddress;
};

struct PushState {
    PushPermissionState permission;
    PushSubscriptionState subscription;
    PushEmailSubscriptionState email;
};

}  // namespace platform
