/*
 * Plays the life of an advert on timers: Load and Show each post a delayed step to ServiceQueue,
 * and the Deliver methods change the state and raise the handlers when that step runs. SettleLoad
 * and EndShow cut the wait short by cancelling the queued step and posting another with no delay.
 * A registry of weak pointers finds clients by unit id without keeping them alive. Show does
 * nothing until a load has succeeded, and a show that starts uses up the loaded advert, so the
 * next one needs another Load.
 */
#include "platform/services/SimulatedAd.h"

#include <algorithm>
#include <map>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/services/Settings.h"
#include "platform/services/VideoAds.h"

// Sections: registry; settings; loading; showing.

namespace platform {
namespace {

// ---- Registry ----

struct Registry {
    bool hooked = false;
    std::vector<std::weak_ptr<SimulatedAd>> ads;
    std::map<std::string, int> loadCounts;
};

// The reset hook clears `hooked` last, because its own calls to TheRegistry would otherwise
// register another hook while the reset is running. The first use after a reset registers the hook
// again.
Registry& TheRegistry() {
    static Registry registry;
    Registry& r = registry;
    if (!r.hooked) {
        r.hooked = true;
        Runtime::AddResetHook([] {
            TheRegistry().ads.clear();
            TheRegistry().loadCounts.clear();
            TheRegistry().hooked = false;
        });
    }
    return r;
}

// Searches in creation order, so of two clients with the same unit id the older one that passes
// the test wins. Entries whose client is gone fail to lock and are passed over.
template <typename Test>
std::shared_ptr<SimulatedAd> Find(const std::string& unitId, Test test) {
    for (auto& weak : TheRegistry().ads) {
        auto ad = weak.lock();
        if (ad && ad->unitId == unitId && test(*ad)) return ad;
    }
    return nullptr;
}

// ---- Settings ----

double Seconds(const char* key, float fallback) {
    float s = Settings::GetFloat(key, fallback);
    // NaN fails this comparison as a negative number does, so both give the fallback: a show time
    // of -2 becomes 3 seconds.
    return s >= 0 ? s : fallback;
}

}  // namespace

double AdSettings::LoadSeconds() {
    return Seconds("ads.sim.delaySeconds", 1.0f);
}
double AdSettings::ShowSeconds() {
    return Seconds("ads.sim.showSeconds", 3.0f);
}
bool AdSettings::Fill(const char* key) {
    return Settings::GetBool(key, true);
}

bool AdSettings::PlayerWatches() {
    // The bad value last reported, so it logs once until the setting changes.
    static std::string reported;
    std::string action = Settings::GetString("ads.sim.playerAction", "watch");
    bool known = action == "watch" || action == "close" || action == "skip";
    if (!known && action != reported) {
        Log::Error("ADS: setting ads.sim.playerAction is '" + action +
                   "': use watch, close or skip; the player watches to the end");
    }
    // A known value clears the memory, so "wach", "watch", "wach" logs twice, while reading "wach"
    // repeatedly logs once.
    reported = known ? "" : action;
    return action != "close" && action != "skip";
}

std::shared_ptr<SimulatedAd> SimulatedAd::Make(AdFormat format, std::string unitId) {
    // The constructor is private, so make_shared cannot be used. Clients must be owned by a
    // shared_ptr, or weak_from_this in Schedule would be empty and no step would ever run.
    std::shared_ptr<SimulatedAd> ad(new SimulatedAd(format, std::move(unitId)));
    auto& ads = TheRegistry().ads;
    // Dead entries are dropped only here and on reset, so between two calls the list may hold
    // expired pointers and its readers must check each lock.
    std::erase_if(ads, [](const std::weak_ptr<SimulatedAd>& w) { return w.expired(); });
    ads.push_back(ad);
    return ad;
}

std::shared_ptr<SimulatedAd> SimulatedAd::FindLoading(const std::string& unitId) {
    return Find(unitId, [](const SimulatedAd& ad) { return ad.HasUnsettledLoad(); });
}

std::shared_ptr<SimulatedAd> SimulatedAd::FindShowing(const std::string& unitId) {
    return Find(unitId, [](const SimulatedAd& ad) { return ad.showing; });
}

std::string SimulatedAd::ShowingUnit() {
    for (auto& weak : TheRegistry().ads) {
        auto ad = weak.lock();
        if (ad && ad->showing) return ad->unitId;
    }
    return "";
}

int SimulatedAd::LoadCount(const std::string& unitId) {
    auto& counts = TheRegistry().loadCounts;
    // A lookup with [] would add a zero entry for each unit asked about.
    auto it = counts.find(unitId);
    return it == counts.end() ? 0 : it->second;
}

const char* SimulatedAd::Who() const {
    return format == AdFormat::Interstitial ? "InterstitialAd" : "RewardedAd";
}

std::string SimulatedAd::Label() const {
    return std::string(format == AdFormat::Interstitial ? "interstitial" : "rewarded ad") + " '" +
           unitId + "'";
}

ServiceQueue::Ticket SimulatedAd::Schedule(double delaySeconds, const char* what,
                                           std::function<void(SimulatedAd&)> step) {
    // The queued step holds a weak pointer, so a client dropped before its delivery is not revived
    // and the step is skipped. While the step runs, the locked pointer keeps the client alive even
    // if a handler releases its last other owner.
    std::weak_ptr<SimulatedAd> weak = weak_from_this();
    return ServiceQueue::PostAt(Time::RealNow() + delaySeconds, Who(), what,
                                [weak, step = std::move(step)] {
                                    if (auto ad = weak.lock()) step(*ad);
                                });
}

// ---- Loading ----

void SimulatedAd::Load() {
    if (unitId.empty()) {
        Log::Error(std::string("ADS: ") + Who() +
                   " has no ad-unit id, so nothing loads: give it the id from the settings");
        return;
    }
    // Counts requests, not successes: a load that later fails stays counted, one refused for an
    // empty id does not.
    ++TheRegistry().loadCounts[unitId];
    int id = nextLoadId++;
    // The entry must be in the list before ScheduleLoad runs, since that finds it by id to store
    // the ticket. Delay and outcome are read now, so a later settings change does not touch this
    // load.
    pendingLoads.push_back({id, 0, false});
    ScheduleLoad(id, AdSettings::LoadSeconds(), AdSettings::Fill());
}

void SimulatedAd::ScheduleLoad(int id, double delaySeconds, bool success) {
    ServiceQueue::Ticket ticket = Schedule(
        delaySeconds, "load", [id, success](SimulatedAd& ad) { ad.DeliverLoad(id, success); });
    for (PendingLoad& p : pendingLoads) {
        if (p.id == id) p.ticket = ticket;
    }
}

bool SimulatedAd::HasUnsettledLoad() const {
    return std::any_of(pendingLoads.begin(), pendingLoads.end(),
                       [](const PendingLoad& p) { return !p.settled; });
}

bool SimulatedAd::SettleLoad(bool success) {
    // Settled loads stay in the list until delivered, so they are skipped here. With loads 1 and 2
    // pending, SettleLoad(true) then SettleLoad(false) makes 1 succeed and 2 fail; a third call
    // returns false.
    auto oldest = std::find_if(pendingLoads.begin(), pendingLoads.end(),
                               [](const PendingLoad& p) { return !p.settled; });
    if (oldest == pendingLoads.end()) return false;
    ServiceQueue::Cancel(oldest->ticket);
    oldest->settled = true;
    ScheduleLoad(oldest->id, 0, success);
    return true;
}

void SimulatedAd::DeliverLoad(int id, bool success) {
    std::erase_if(pendingLoads, [id](const PendingLoad& p) { return p.id == id; });
    // A failure leaves an advert loaded earlier in place.
    if (success) {
        loaded = true;
    } else {
        Log::Warning("ADS: " + Label() + " failed to load: no fill");
    }
}

// ---- Showing ----

void SimulatedAd::Show() {
    if (!loaded) {
        Log::Warning("ADS: " + Label() +
                     " is not loaded, so Show does nothing: test IsLoaded first");
        return;
    }
    // One advert at a time, as on a device: the one on screen keeps it, this one stays loaded.
    if (!ShowingUnit().empty() || VideoAds::IsShowing()) {
        Log::Warning("ADS: " + Label() +
                     " cannot show while another advert is on screen: ask again after it closed");
        return;
    }
    // `loaded` changes only once both refusals are past, so a refused Show keeps the advert for
    // another try.
    loaded = false;
    showing = true;
    Ending ending = AdSettings::PlayerWatches() ? Ending::Watched : Ending::Closed;
    showEnd = Schedule(AdSettings::ShowSeconds(), "show",
                       [ending](SimulatedAd& ad) { ad.DeliverEnd(ending); });
}

// `showing` stays true until DeliverEnd runs, so a second call before then replaces the first and
// the last ending wins.
bool SimulatedAd::EndShow(Ending ending) {
    if (!showing) return false;
    ServiceQueue::Cancel(showEnd);
    showEnd = Schedule(0, "show", [ending](SimulatedAd& ad) { ad.DeliverEnd(ending); });
    return true;
}

void SimulatedAd::DeliverEnd(Ending ending) {
    // The state is cleared before the handlers run, so a handler already sees this advert as off
    // screen. An interstitial raises closed for either ending; a rewarded advert raises its reward
    // only when watched, and nothing when closed.
    showing = false;
    showEnd = 0;
    if (format == AdFormat::Interstitial) {
        closedHandlers.Raise(Who(), "closed");
    } else if (ending == Ending::Watched) {
        rewardHandlers.Raise(Who(), "reward", AdReward{"reward", 1});
    }
}

}  // namespace platform
