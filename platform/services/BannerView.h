#pragma once
// A banner of the (simulated) mobile-ads network: a strip as wide as the screen, its height
// adapted to the screen, at the top or bottom edge. Load asks for an advert; the result arrives
// in the service delivery of a later frame (IsLoaded turns true, or a failure is logged). Show
// and Hide only change whether a loaded banner is on screen; the window does not draw banners.
// Timings and fill: see SimulatedAd.h. Main thread only.
#include <memory>
#include <string>

namespace platform {

enum class BannerPosition { Top, Bottom };

class BannerView {
  public:
    BannerView(const std::string& adUnitId, BannerPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    [[nodiscard]] const std::string& AdUnitId() const { return unitId; }
    [[nodiscard]] BannerPosition Position() const { return position; }

    void Load();  // an empty request; each call is one more request
    [[nodiscard]] bool IsLoaded() const { return *loaded; }
    void Show();  // on screen from now on once loaded
    void Hide();
    [[nodiscard]] bool IsVisible() const { return visible && *loaded; }

  private:
    std::string unitId;
    BannerPosition position;
    std::shared_ptr<bool> loaded;  // shared with the pending deliveries
    bool visible = false;
};

}  // namespace platform
