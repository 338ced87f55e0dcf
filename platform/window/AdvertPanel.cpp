/*
 * Asks the two advert services what is showing now. MobileAds is asked first, so its advert gives
 * the label even while a video shows.
 */
#include "platform/window/AdvertPanel.h"

#include "platform/services/MobileAds.h"
#include "platform/services/VideoAds.h"

namespace platform {

std::string AdvertLabel() {
    std::string unit = MobileAds::ShowingAdUnit();
    if (!unit.empty()) return "ADVERT\n" + unit;
    if (VideoAds::IsShowing()) return "VIDEO ADVERT\n" + VideoAds::ShowingPlacement();
    return "";
}

bool AdvertOnScreen() {
    return !MobileAds::ShowingAdUnit().empty() || VideoAds::IsShowing();
}

}  // namespace platform
