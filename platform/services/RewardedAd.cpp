/*
 * Forwards its calls to one SimulatedAd made in the constructor, which holds the unit id, the
 * loaded and showing flags and the reward handlers; this class has no other state.
 */
#include "platform/services/RewardedAd.h"

#include "platform/services/SimulatedAd.h"

namespace platform {

RewardedAd::RewardedAd() : ad(SimulatedAd::Make(AdFormat::Rewarded, "")) {}
RewardedAd::~RewardedAd() = default;

const std::string& RewardedAd::AdUnitId() const {
    return ad->unitId;
}

void RewardedAd::Load(const std::string& adUnitId) {
    // Results of loads already asked for keep counting for this client.
    ad->unitId = adUnitId;
    // Runs after the id is stored, so the request starts with the new unit.
    ad->Load();
}

bool RewardedAd::IsLoaded() const {
    return ad->loaded;
}
void RewardedAd::Show() {
    ad->Show();
}
bool RewardedAd::IsShowing() const {
    return ad->showing;
}

int RewardedAd::AddRewardHandler(std::function<void(const AdReward&)> handler) {
    return ad->rewardHandlers.Add(std::move(handler));
}

bool RewardedAd::RemoveRewardHandler(int id) {
    return ad->rewardHandlers.Remove(id);
}

}  // namespace platform
