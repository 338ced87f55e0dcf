// Declared early; the owning work completes it.
#pragma once
#include <functional>

#include "platform/core/Behaviour.h"

class QuorvelSdk : public platform::Behaviour {
  public:
    static inline platform::Ref<QuorvelSdk> _instance;
    static platform::Ref<QuorvelSdk> Instance() { return _instance; }

    void ShowInterstitial() {}
    static void PlayVideo(std::function<void()> _videoComplete) { (void)_videoComplete; }
};
