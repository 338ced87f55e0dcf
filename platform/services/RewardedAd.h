#pragma once
// A rewarded video of the (simulated) mobile-ads network. Made without an ad-unit id; each
// Load names one. The load result arrives in a later frame (IsLoaded turns true, or a failure
// is logged). Show plays a loaded video; when the player watches it to the end, the reward
// handlers run in a later frame, never inside Show; closing or skipping earns nothing.
// Timings, fill and what the player does: see SimulatedAd.h; tests drive it through MobileAds.
// Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/services/AdReward.h"

namespace platform {

class SimulatedAd;

class RewardedAd {
  public:
    RewardedAd();
    ~RewardedAd();
    RewardedAd(const RewardedAd&) = delete;
    RewardedAd& operator=(const RewardedAd&) = delete;

    [[nodiscard]] const std::string& AdUnitId() const;  // of the last Load; "" before

    void Load(const std::string& adUnitId);  // an empty request for this unit
    [[nodiscard]] bool IsLoaded() const;
    // Not loaded, or another advert of either network on screen: a warning, nothing else (a
    // loaded video stays loaded).
    void Show();
    [[nodiscard]] bool IsShowing() const;

    // Reward event (service delivery): the video was watched to the end.
    int AddRewardHandler(std::function<void(const AdReward&)> handler);
    bool RemoveRewardHandler(int id);

  private:
    std::shared_ptr<SimulatedAd> ad;
};

}  // namespace platform
