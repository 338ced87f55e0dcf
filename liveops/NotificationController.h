#pragma once
// The push-notification controller. Declared here for the remote documents, which may name the
// push application; the push notifications work completes the set-up itself.
#include <string>

#include "platform/core/Behaviour.h"

class NotificationController : public platform::Behaviour {
  public:
    static inline platform::Ref<NotificationController> instance;
    std::string PushAppID;        // from a remote document; empty: by game category
    std::string GoogleProjectID;  // the sender number that goes with PushAppID

    void Awake() override { instance = this; }
    // Starts the push set-up with the ids in place now. Logs "initPushLocally" until the set-up
    // is built.
    void initPushLocally();
};
