#pragma once
// A full-screen advert of the (simulated) mobile-ads network, for one ad-unit id. Load asks
// for an advert; the result arrives in the service delivery of a later frame (IsLoaded turns
// true, or a failure is logged), never inside Load. Show puts a loaded advert on screen; when
// the player closes it, the closed handlers run in a later frame, never inside Show.
// Timings and fill: see SimulatedAd.h; tests and the window drive it through MobileAds.
// Main thread only.
#include <functional>
#include <memory>
#include <string>

namespace platform {

class SimulatedAd;

class InterstitialAd {
  public:
    explicit InterstitialAd(const std::string& adUnitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    [[nodiscard]] const std::string& AdUnitId() const;

    void Load();  // an empty request; each call is one more request
    [[nodiscard]] bool IsLoaded() const;
    // Not loaded, or another advert of either network on screen: a warning, nothing else.
    void Show();
    [[nodiscard]] bool IsShowing() const;

    // Closed event (service delivery): the advert left the screen. Returns the handler's id.
    int AddClosedHandler(std::function<void()> handler);
    bool RemoveClosedHandler(int id);

  private:
    std::shared_ptr<SimulatedAd> ad;
};

}  // namespace platform
