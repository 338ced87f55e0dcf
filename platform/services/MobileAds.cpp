/*
 * Finds a SimulatedAd by ad-unit id and state, loading or showing, and settles its load or ends
 * its show. When none is found, the && stops at the null pointer and the hook returns false.
 */
#include "platform/services/MobileAds.h"

#include "platform/services/SimulatedAd.h"

namespace platform {

bool MobileAds::CompleteLoad(const std::string& adUnitId) {
    auto ad = SimulatedAd::FindLoading(adUnitId);
    return ad && ad->SettleLoad(true);
}

bool MobileAds::FailLoad(const std::string& adUnitId) {
    auto ad = SimulatedAd::FindLoading(adUnitId);
    return ad && ad->SettleLoad(false);
}

bool MobileAds::Close(const std::string& adUnitId) {
    auto ad = SimulatedAd::FindShowing(adUnitId);
    return ad && ad->EndShow(SimulatedAd::Ending::Closed);
}

// Differs from Close just in the ending passed on: Watched instead of Closed.
bool MobileAds::Reward(const std::string& adUnitId) {
    auto ad = SimulatedAd::FindShowing(adUnitId);
    return ad && ad->EndShow(SimulatedAd::Ending::Watched);
}

std::string MobileAds::ShowingAdUnit() {
    return SimulatedAd::ShowingUnit();
}

int MobileAds::LoadCount(const std::string& adUnitId) {
    return SimulatedAd::LoadCount(adUnitId);
}

}  // namespace platform
