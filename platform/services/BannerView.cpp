#include "platform/services/BannerView.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/ServiceQueue.h"
#include "platform/services/SimulatedAd.h"

namespace platform {

BannerView::BannerView(const std::string& adUnitId, BannerPosition position)
    : unitId(adUnitId), position(position), loaded(std::make_shared<bool>(false)) {}

BannerView::~BannerView() = default;

void BannerView::Load() {
    if (unitId.empty()) {
        Log::Error(
            "ADS: BannerView has no ad-unit id, so nothing loads: give it the id from "
            "the settings");
        return;
    }
    const bool fill = AdSettings::Fill();
    std::weak_ptr<bool> weak = loaded;
    ServiceQueue::PostAt(Time::RealNow() + AdSettings::LoadSeconds(), "BannerView", "load",
                         [weak, fill, unit = unitId] {
                             auto flag = weak.lock();
                             if (!flag) return;
                             if (fill) {
                                 *flag = true;
                             } else {
                                 Log::Warning("ADS: banner '" + unit + "' failed to load: no fill");
                             }
                         });
}

void BannerView::Show() {
    visible = true;
}

void BannerView::Hide() {
    visible = false;
}

}  // namespace platform
