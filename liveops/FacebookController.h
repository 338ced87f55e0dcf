#pragma once
// The social-network facade: log-in, log-out and sharing reach no network here.
#include "platform/core/Behaviour.h"

class FacebookController : public platform::Behaviour {
  public:
    static inline platform::Ref<FacebookController> instance;

    void Awake() override;

    void FBLogIn() {}
    void FBLogOut() {}
    void FBShare() {}
    void InitCallback() {}
    // The network's screens hid or showed the game; only logged, and nothing calls it.
    void OnHideGame(bool isGameShown);
};
