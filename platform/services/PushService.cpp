/*
 * Plays the push service inside the process: accepted posts stay in memory and count as delivered
 * once the clock reaches their time. Initialize comes first, since posts and identifier requests
 * are refused before it. PostNotification checks and stores a post, then DeliverDue or Open marks
 * it and queues the game's handler. Callbacks for posts, identifiers and handlers go through
 * ServiceQueue instead of running inside the call that caused them. All of this shares one state
 * object, which a runtime reset replaces with a fresh one.
 */
#include "platform/services/PushService.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/HandlerList.h"
#include "platform/services/PushPlayerId.h"
#include "platform/services/ServiceQueue.h"
#include "platform/services/Settings.h"
#include "platform/services/WallClock.h"

// Sections: state; set-up; state and observers; identifiers; posting; delivery.

namespace platform {
namespace {

using Dictionary = PushService::Dictionary;

// ---- State ----

struct PushServiceState {
    bool hooked = false;
    bool initialized = false;
    bool subscribeAsked = false;
    PushSetup setup;
    PushLogLevel logLevel = PushLogLevel::Warn;
    PushLogLevel visualLevel = PushLogLevel::None;
    PushDisplay display = PushDisplay::InAppAlert;
    PushState state;
    HandlerList<const PushPermissionState&, const PushPermissionState&> permissionObservers;
    HandlerList<const PushSubscriptionState&, const PushSubscriptionState&> subscriptionObservers;
    HandlerList<const PushEmailSubscriptionState&, const PushEmailSubscriptionState&>
        emailObservers;
    std::string playerId;
    std::vector<PushPost> posts;
    std::vector<std::string> tray;  // post ids, oldest first
    bool postsFail = false;
    // Numbers the ids "sim-1", "sim-2" and so on; a refused post uses up no number.
    int nextPost = 1;
};

// The one way to the shared state. The reset assigns into the same static object, so references to
// it stay valid, but its contents go: posts, observers, setup and the cached player id.
PushServiceState& State() {
    static PushServiceState state;
    if (!state.hooked) {
        // Set before the hook is added, so the State() call inside the hook does not register
        // again. The reset clears the flag with the rest, and the next call after it adds the hook
        // anew.
        state.hooked = true;
        Runtime::AddResetHook([] { State() = PushServiceState{}; });
    }
    return state;
}

// Only these progress lines depend on the log level; refusals go straight to Log and are written
// at each level.
void Say(const std::string& text) {
    if (State().logLevel >= PushLogLevel::Info) Log::Info("PUSH: " + text);
}

void Later(const char* what, std::function<void()> work) {
    ServiceQueue::Post("PushService", what, std::move(work));
}

// ---- Set-up ----

bool DeviceRegistered() {
    return Settings::GetBool("push.sim.registered", true);
}

// The device asks for permission and subscribes once, in a later frame, after the first set-up.
void Subscribe() {
    // Each change keeps a copy of the old value, stores the new one and then raises, so an
    // observer that calls GetState already sees the new state. Permission is raised before
    // subscription.
    PushServiceState& s = State();
    PushPermissionState permissionBefore = s.state.permission;
    s.state.permission = {true, true};
    s.permissionObservers.Raise("PushService", "permission observer", permissionBefore,
                                s.state.permission);
    PushSubscriptionState subscriptionBefore = s.state.subscription;
    bool registered = DeviceRegistered();
    // An unregistered device still gets its player id, but an empty token. For a registered one
    // whose id starts "1a2b3c4d-", the token is "sim-token-1a2b3c4d".
    s.state.subscription = {registered, PushService::PlayerId(),
                            registered ? "sim-token-" + PushService::PlayerId().substr(0, 8) : ""};
    s.subscriptionObservers.Raise("PushService", "subscription observer", subscriptionBefore,
                                  s.state.subscription);
}

}  // namespace

void PushService::SetLogLevels(PushLogLevel log, PushLogLevel visual) {
    State().logLevel = log;
    State().visualLevel = visual;
}

void PushService::Initialize(PushSetup setup) {
    PushServiceState& s = State();
    // An empty id leaves the earlier setup and the initialized flag as they were.
    if (setup.appId.empty()) {
        Log::Error("PUSH: Initialize needs an application id (push.app.* or the remote documents)");
        return;
    }
    // Logged before the move below, which leaves setup.appId unusable.
    Say("initialised with application '" + setup.appId + "'");
    s.setup = std::move(setup);
    s.initialized = true;
    // A second Initialize replaces the setup and its handlers but does not subscribe again.
    if (!s.subscribeAsked) {
        s.subscribeAsked = true;
        Later("subscribe", Subscribe);
    }
}

void PushService::SetInFrontDisplay(PushDisplay display) {
    State().display = display;
}

// ---- State and observers ----

int PushService::AddPermissionObserver(Observer<PushPermissionState> observer) {
    return State().permissionObservers.Add(std::move(observer));
}

int PushService::AddSubscriptionObserver(Observer<PushSubscriptionState> observer) {
    return State().subscriptionObservers.Add(std::move(observer));
}

int PushService::AddEmailSubscriptionObserver(Observer<PushEmailSubscriptionState> observer) {
    return State().emailObservers.Add(std::move(observer));
}

PushState PushService::GetState() {
    return State().state;
}

// ---- Identifiers ----

void PushService::RequestIdentifiers(
    std::function<void(const std::string& playerId, const std::string& pushToken)> onIds) {
    if (!State().initialized) {
        Log::Error("PUSH: identifiers asked for before Initialize: initialise the service first");
        return;
    }
    // Token and id are fixed at the time of the request; a later change of the registered setting
    // does not alter this answer.
    std::string token = DeviceRegistered() ? "sim-token-" + PlayerId().substr(0, 8) : "";
    Later("identifiers", [onIds = std::move(onIds), id = PlayerId(), token] {
        if (onIds) onIds(id, token);
    });
}

// Loads the id on first use and keeps it in the state, so the file is read once between resets.
std::string PushService::PlayerId() {
    PushServiceState& s = State();
    if (s.playerId.empty()) s.playerId = PushPlayerId::LoadOrMake();
    return s.playerId;
}

// ---- Posting ----

namespace {

// Why the service refuses `post`, or "" when it accepts it; fills the delivery time.
std::string Refusal(const Dictionary& post, DateTime& delivery, bool& forThisDevice) {
    if (!State().initialized) return "the push service is not initialised";
    if (!post.is_object()) return "a post must be a dictionary";
    auto contents = post.find("contents");
    if (contents == post.end() || !contents->is_object() || contents->empty()) {
        return "\"contents\" must be a dictionary of message texts";
    }
    auto ids = post.find("include_player_ids");
    if (ids == post.end() || !ids->is_array() || ids->empty()) {
        return "\"include_player_ids\" must be a non-empty list of player ids";
    }
    forThisDevice = false;
    // The loop runs on after a match, so a value that is not text later in the list still refuses
    // the whole post.
    for (const auto& id : *ids) {
        if (!id.is_string()) return "\"include_player_ids\" must hold texts";
        forThisDevice = forThisDevice || id.get<std::string>() == PushService::PlayerId();
    }
    auto data = post.find("data");
    if (data != post.end() && !data->is_object()) return "\"data\" must be a dictionary";
    delivery = WallClock::UtcNow();
    auto after = post.find("send_after");
    if (after == post.end()) return "";
    auto parsed = after->is_string() ? DateTime::TryParseUniversalFull(after->get<std::string>())
                                     : std::nullopt;
    if (!parsed)
        return "\"send_after\" must be a UTC time like \"Wednesday, 30 December 2026 06:03:17\"";
    // A time in the past is accepted and is simply due at once.
    delivery = *parsed;
    return "";
}

}  // namespace

void PushService::PostNotification(const Dictionary& post,
                                   std::function<void(const Dictionary&)> onSuccess,
                                   std::function<void(const Dictionary&)> onFailure) {
    PushServiceState& s = State();
    DateTime delivery;
    bool forThisDevice = false;
    // An injected failure skips the checks, so even a valid post fails; delivery and forThisDevice
    // then keep their initial values, which the refusal path does not read.
    std::string why =
        s.postsFail ? "the service failed (injected)" : Refusal(post, delivery, forThisDevice);
    if (!why.empty()) {
        Log::Error("PUSH: notification not posted: " + why);
        // The caller gets {"errors": [why]} through the queue, after this function has already
        // returned.
        Later("post failure", [onFailure = std::move(onFailure), why] {
            if (onFailure) onFailure(Dictionary{{"errors", Dictionary::array({why})}});
        });
        return;
    }
    std::string id = "sim-" + std::to_string(s.nextPost++);
    // Growing the vector can move the posts, so pointers from FindPost or into Posts() must not be
    // kept across a post.
    s.posts.push_back({id, post, delivery, forThisDevice, false, false});
    Say("notification " + id + " posted for " + delivery.UniversalFullText());
    Later("post success", [onSuccess = std::move(onSuccess), id] {
        if (onSuccess) onSuccess(Dictionary{{"id", id}, {"recipients", 1}});
    });
}

// Only the tray is emptied; the posts stay and can still be opened by id.
void PushService::ClearTray() {
    State().tray.clear();
}

// ---- Delivery ----

namespace {

// Builds the handler's own copy, with the display setting of this moment. Without an "en" text the
// body is the first text in key order: {"fr": "Salut", "de": "Hallo"} gives "Hallo". With no text
// at all it stays empty.
PushNotification NotificationOf(const PushPost& p) {
    PushNotification n{p.id, "", nullptr, State().display};
    const Dictionary& contents = p.post["contents"];
    auto en = contents.find("en");
    if (en != contents.end() && en->is_string()) {
        n.body = en->get<std::string>();
    } else {
        for (const auto& text : contents) {
            if (text.is_string()) {
                n.body = text.get<std::string>();
                break;
            }
        }
    }
    if (auto data = p.post.find("data"); data != p.post.end()) n.data = *data;
    return n;
}

// Marks the post before queuing the handler, so a second DeliverDue skips it. Callers check that
// the post is due and for this device.
void Deliver(PushPost& p) {
    PushServiceState& s = State();
    p.delivered = true;
    if (s.display == PushDisplay::Notification) s.tray.push_back(p.id);
    Later("received", [n = NotificationOf(p)] {
        // Read when the work runs, so the latest Initialize decides. The copy keeps the function
        // alive if the handler itself calls Initialize.
        auto handler = State().setup.onReceived;
        if (handler) handler(n);
    });
}

PushPost* FindPost(const std::string& id) {
    for (PushPost& p : State().posts) {
        if (p.id == id) return &p;
    }
    return nullptr;
}

}  // namespace

int PushService::DeliverDue() {
    int count = 0;
    DateTime now = WallClock::UtcNow();
    for (PushPost& p : State().posts) {
        // A delivery time equal to now counts as due.
        if (!p.forThisDevice || p.delivered || p.deliveryUtc > now) continue;
        Deliver(p);
        ++count;
    }
    return count;
}

bool PushService::Open(const std::string& postId) {
    PushPost* p = FindPost(postId);
    // The order matters: the null test must come first, as the other tests read the post.
    std::string why = !p                                     ? "no such notification"
                      : !p->forThisDevice                    ? "it was posted to another device"
                      : p->deliveryUtc > WallClock::UtcNow() ? "it is not due yet"
                      : p->opened                            ? "it was opened already"
                                                             : "";
    if (!why.empty()) {
        Log::Warning("PUSH: cannot open notification '" + postId + "': " + why);
        return false;
    }
    // A due post that DeliverDue has not reached yet is delivered first, so "received" is queued
    // ahead of "opened". This may put the id in the tray, which is why the erase comes afterwards.
    if (!p->delivered) Deliver(*p);
    p->opened = true;
    std::erase(State().tray, postId);
    Later("opened", [n = NotificationOf(*p)] {
        auto handler = State().setup.onOpened;
        if (handler) handler(n);
    });
    return true;
}

// Refers to the live list, not a copy: it changes with later posts and deliveries and is emptied
// by a reset.
const std::vector<PushPost>& PushService::Posts() {
    return State().posts;
}
int PushService::TrayCount() {
    return static_cast<int>(State().tray.size());
}
// Stays in force for later posts until switched off or reset; posts already accepted are still
// delivered.
void PushService::SetPostsFail(bool fail) {
    State().postsFail = fail;
}
bool PushService::IsInitialized() {
    return State().initialized;
}
// Empty until Initialize has accepted a setup.
const std::string& PushService::AppId() {
    return State().setup.appId;
}
const std::string& PushService::SenderNumber() {
    return State().setup.senderNumber;
}
PushDisplay PushService::InFrontDisplay() {
    return State().display;
}

}  // namespace platform
