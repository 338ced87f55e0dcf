/*
 * Forwards to one SimulatedAd, created in the constructor for the interstitial format, and keeps
 * no state of its own.
 */
#include "platform/services/InterstitialAd.h"

#include "platform/services/SimulatedAd.h"

namespace platform {

InterstitialAd::InterstitialAd(const std::string& adUnitId)
    : ad(SimulatedAd::Make(AdFormat::Interstitial, adUnitId)) {}

InterstitialAd::~InterstitialAd() = default;

const std::string& InterstitialAd::AdUnitId() const {
    return ad->unitId;
}
void InterstitialAd::Load() {
    ad->Load();
}
bool InterstitialAd::IsLoaded() const {
    return ad->loaded;
}
void InterstitialAd::Show() {
    ad->Show();
}
bool InterstitialAd::IsShowing() const {
    return ad->showing;
}

// The id comes from the advert's own handler list, so it is meaningful only to RemoveClosedHandler
// on this same object.
int InterstitialAd::AddClosedHandler(std::function<void()> handler) {
    return ad->closedHandlers.Add(std::move(handler));
}

bool InterstitialAd::RemoveClosedHandler(int id) {
    return ad->closedHandlers.Remove(id);
}

}  // namespace platform
