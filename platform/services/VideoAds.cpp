/*
 * Runs the video network as one shared state moved along by ServiceQueue deliveries: Initialize
 * leads to initialised, then to ready, and Show leads to EndShow, which schedules readiness again
 * and calls the callback. Finish, Skip and Fail replace the pending end with an immediate one.
 * Show here and SimulatedAd::Show each check the other network, which keeps one advert on screen
 * at a time.
 */
#include "platform/services/VideoAds.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/services/ServiceQueue.h"
#include "platform/services/SimulatedAd.h"

namespace platform {
namespace {

struct VideoState {
    bool hooked = false;
    bool started = false;
    bool initialized = false;
    bool ready = false;
    bool showing = false;
    bool testMode = false;
    std::string gameId;
    std::string placement;
    std::function<void(VideoAdResult)> onResult;
    ServiceQueue::Ticket readyTicket = 0;
    ServiceQueue::Ticket endTicket = 0;
};

VideoState& State() {
    static VideoState state;
    if (!state.hooked) {
        state.hooked = true;
        // Assigning a fresh state also clears `hooked`, so the next call of State registers the
        // hook again.
        Runtime::AddResetHook([] { State() = VideoState{}; });
    }
    return state;
}

ServiceQueue::Ticket After(double seconds, const char* what, std::function<void()> work) {
    return ServiceQueue::PostAt(Time::RealNow() + seconds, "VideoAds", what, std::move(work));
}

void ScheduleReady() {
    // With filling off nothing is queued and nothing retries: `ready` stays as it is until
    // SetReady or the end of a later show.
    if (!AdSettings::Fill("ads.sim.videoFill")) return;
    State().readyTicket = After(AdSettings::LoadSeconds(), "ready", [] {
        State().ready = true;
        State().readyTicket = 0;
    });
}

// Ends the show (or a refused one) with its result, in a later delivery than the asking call.
void Deliver(VideoAdResult result, std::function<void(VideoAdResult)> onResult) {
    // Calling an empty std::function throws, so a caller may pass no callback.
    if (onResult) onResult(result);
}

void EndShow(VideoAdResult result) {
    VideoState& s = State();
    s.showing = false;
    s.placement.clear();
    s.endTicket = 0;
    // The callback is moved out and the state cleared before it is called, so it sees no advert
    // showing, and a Show made inside it cannot have its own callback overwritten here.
    auto onResult = std::move(s.onResult);
    s.onResult = nullptr;
    ScheduleReady();
    Deliver(result, std::move(onResult));
}

bool EndNow(VideoAdResult result) {
    VideoState& s = State();
    if (!s.showing) return false;
    ServiceQueue::Cancel(s.endTicket);
    // The show counts as on screen until EndShow runs, so a second call in between cancels this
    // ending and the later result is the one delivered.
    s.endTicket = After(0, "result", [result] { EndShow(result); });
    return true;
}

}  // namespace

void VideoAds::Initialize(const std::string& gameId, bool testMode) {
    VideoState& s = State();
    if (gameId.empty()) {
        Log::Error("VIDEOADS: Initialize needs the game id: set ads.videoGameId");
        return;
    }
    if (s.started) {
        Log::Warning("VIDEOADS: already initialised with game id '" + s.gameId + "'; ignored");
        return;
    }
    // Set at once, while `initialized` waits for the delivery, so a second call during the delay
    // is also ignored. With the default delay of 1 second, the network is initialised after about
    // 1 second and ready after about 2.
    s.started = true;
    s.gameId = gameId;
    s.testMode = testMode;
    After(AdSettings::LoadSeconds(), "initialize", [] {
        State().initialized = true;
        ScheduleReady();
    });
}

bool VideoAds::IsInitialized() {
    return State().initialized;
}
bool VideoAds::IsSupported() {
    return true;
}
bool VideoAds::IsReady() {
    return State().ready;
}
bool VideoAds::IsShowing() {
    return State().showing;
}

void VideoAds::Show(const std::string& placement, std::function<void(VideoAdResult)> onResult) {
    VideoState& s = State();
    std::string name = placement.empty() ? "default" : placement;
    // One advert at a time, as on a device, whichever network shows it.
    const bool busy = s.showing || !SimulatedAd::ShowingUnit().empty();
    if (!s.initialized || !s.ready || busy) {
        Log::Warning("VIDEOADS: placement '" + name + "' cannot show now (" +
                     (!s.initialized ? "not initialised"
                      : busy         ? "an advert is showing"
                                     : "not ready") +
                     "): its result is failed");
        // A refused show leaves the state alone, so an advert already on screen keeps its callback
        // and end time. The refused callback travels in its own queued step.
        After(0, "result",
              [onResult = std::move(onResult)] { Deliver(VideoAdResult::Failed, onResult); });
        return;
    }
    s.ready = false;
    s.showing = true;
    s.placement = name;
    s.onResult = std::move(onResult);
    // The outcome is fixed when the show starts; changing the player setting during the show has
    // no effect on it.
    VideoAdResult result =
        AdSettings::PlayerWatches() ? VideoAdResult::Finished : VideoAdResult::Skipped;
    s.endTicket = After(AdSettings::ShowSeconds(), "result", [result] { EndShow(result); });
}

void VideoAds::SetReady(bool ready) {
    VideoState& s = State();
    // Without the cancel, a ready step already queued would turn SetReady(false) back to true.
    ServiceQueue::Cancel(s.readyTicket);
    s.readyTicket = 0;
    s.ready = ready;
}

bool VideoAds::Finish() {
    return EndNow(VideoAdResult::Finished);
}
bool VideoAds::Skip() {
    return EndNow(VideoAdResult::Skipped);
}
bool VideoAds::Fail() {
    return EndNow(VideoAdResult::Failed);
}
std::string VideoAds::ShowingPlacement() {
    return State().placement;
}
const std::string& VideoAds::GameId() {
    return State().gameId;
}
bool VideoAds::IsTestMode() {
    return State().testMode;
}

}  // namespace platform
