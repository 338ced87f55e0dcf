#pragma once
// Internal to the simulated mobile-ads network: the state of one advert client, shared by
// InterstitialAd or RewardedAd and the deliveries it has pending. Timings and outcomes come
// from settings, read at each call:
//   ads.sim.delaySeconds  real seconds from Load to its result (default 1)
//   ads.sim.fill          whether loads succeed (default true)
//   ads.sim.showSeconds   real seconds an advert stays on screen (default 3)
//   ads.sim.playerAction  what the player does then: "watch" to the end (default), "close",
//                         "skip"; only "watch" earns a rewarded advert's reward
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AdReward.h"
#include "platform/services/HandlerList.h"
#include "platform/services/ServiceQueue.h"

namespace platform {

// The settings above, read at each call (bad values fall back, with an error logged once).
struct AdSettings {
    static double LoadSeconds();
    static double ShowSeconds();
    static bool Fill(const char* key = "ads.sim.fill");
    static bool PlayerWatches();  // false: the player closes or skips
};

enum class AdFormat { Interstitial, Rewarded };

class SimulatedAd : public std::enable_shared_from_this<SimulatedAd> {
  public:
    enum class Ending { Closed, Watched };

    static std::shared_ptr<SimulatedAd> Make(AdFormat format, std::string unitId);

    void Load();
    void Show();
    // Test hooks and the window: act now; the result is delivered in a later frame.
    bool SettleLoad(bool success);  // false when no load is pending and unsettled
    [[nodiscard]] bool HasUnsettledLoad() const;
    bool EndShow(Ending ending);  // false when not showing

    [[nodiscard]] const char* Who() const;    // "InterstitialAd" or "RewardedAd", for messages
    [[nodiscard]] std::string Label() const;  // "interstitial 'unit'"

    AdFormat format;
    std::string unitId;
    bool loaded = false;
    bool showing = false;
    HandlerList<> closedHandlers;
    HandlerList<const AdReward&> rewardHandlers;

    // ---- The network's registry of live clients ----
    static std::shared_ptr<SimulatedAd> FindLoading(const std::string& unitId);
    static std::shared_ptr<SimulatedAd> FindShowing(const std::string& unitId);
    static std::string ShowingUnit();
    static int LoadCount(const std::string& unitId);

  private:
    struct PendingLoad {
        int id;
        ServiceQueue::Ticket ticket;
        bool settled;  // a hook fixed its result; it is only waiting for delivery
    };

    SimulatedAd(AdFormat f, std::string unit) : format(f), unitId(std::move(unit)) {}
    void ScheduleLoad(int id, double delaySeconds, bool success);
    void DeliverLoad(int id, bool success);
    void DeliverEnd(Ending ending);
    ServiceQueue::Ticket Schedule(double delaySeconds, const char* what,
                                  std::function<void(SimulatedAd&)> step);

    std::deque<PendingLoad> pendingLoads;  // in the order they were asked for
    int nextLoadId = 1;
    ServiceQueue::Ticket showEnd = 0;
};

}  // namespace platform
