#pragma once
// The simulated mobile-ads network as a whole: what tests and the window use to act for the
// network and the player. Each hook acts on the first live advert client of that ad-unit id
// (interstitial or rewarded) and returns false when there is nothing to act on; its result
// still arrives in the service delivery of a later frame, like the network's own.
// Main thread only.
#include <string>

namespace platform {

class MobileAds {
  public:
    // ---- The network ----
    static bool CompleteLoad(const std::string& adUnitId);  // the oldest pending load fills now
    static bool FailLoad(const std::string& adUnitId);      // the oldest pending load fails now

    // ---- The player, while an advert shows ----
    static bool Close(const std::string& adUnitId);   // closes (or skips) it: no reward
    static bool Reward(const std::string& adUnitId);  // watches it to the end

    // ---- Looking on ----
    // The ad-unit id of an advert on screen, "" when none: the window draws it as a panel.
    [[nodiscard]] static std::string ShowingAdUnit();
    // Loads asked for with this unit id since the start (or Runtime::Reset()).
    [[nodiscard]] static int LoadCount(const std::string& adUnitId);
};

}  // namespace platform
