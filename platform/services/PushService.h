#pragma once
// The (simulated) push-notification service and its client library. Every callback (received,
// opened, observers, identifiers, post success and failure) runs in the service delivery of a
// later frame, on the main thread, inside the error guard, never inside the call that asked.
//
// The service posts only what it accepts: a JSON object with "contents" (a dictionary of
// texts, "en" first), "include_player_ids" (a non-empty list of player ids), and optionally
// "send_after" (a UTC moment as DateTime's universal full text) and "data" (a dictionary).
// An accepted post is kept with its delivery time; it reaches this device only when its
// player ids include this device's. Nothing delivers by itself: when a post is due, DeliverDue
// (tests, or the window each frame) hands it to the received handler and the tray, and Open
// (tests, or a click in the window) to the opened handler.
//
// The player id lives in the data folder (file push-player-id), so it stays across runs. The
// setting push.sim.registered (default true) says whether the device has a push token.
#include <functional>
#include <string>
#include <vector>

#include "platform/services/PushNotification.h"
#include "platform/services/PushPost.h"
#include "platform/services/PushState.h"

namespace platform {

enum class PushLogLevel { None, Fatal, Error, Warn, Info, Debug, Verbose };

struct PushSetup {
    std::string appId;         // required: the push application id, from the settings
    std::string senderNumber;  // may be empty
    std::function<void(const PushNotification&)> onReceived;  // arrived while the game runs
    std::function<void(const PushNotification&)> onOpened;    // the player opened it
};

class PushService {
  public:
    using Dictionary = nlohmann::json;
    template <typename State>
    using Observer = std::function<void(const State& from, const State& to)>;

    // ---- Set-up ----
    // `log` filters the service's own lines in the debug log; `visual` is kept (no alerts here).
    static void SetLogLevels(PushLogLevel log, PushLogLevel visual);
    // Registers the handlers; a second call replaces the first one's handlers and ids. An empty
    // application id logs an error and changes nothing. The device subscribes in a later frame.
    static void Initialize(PushSetup setup);
    static void SetInFrontDisplay(PushDisplay display);

    // ---- State ----
    static int AddPermissionObserver(Observer<PushPermissionState> observer);
    static int AddSubscriptionObserver(Observer<PushSubscriptionState> observer);
    static int AddEmailSubscriptionObserver(Observer<PushEmailSubscriptionState> observer);
    [[nodiscard]] static PushState GetState();

    // ---- Identifiers ----
    // Calls back once with this device's player id and push token ("" when not registered).
    // Before Initialize: an error in the log and no call.
    static void RequestIdentifiers(
        std::function<void(const std::string& playerId, const std::string& pushToken)> onIds);

    // ---- Posting ----
    // Exactly one of the callbacks runs: success with {"id", "recipients"}, failure with
    // {"errors": [why]} (not initialised, a post the service refuses, or injected failure).
    static void PostNotification(const Dictionary& post,
                                 std::function<void(const Dictionary&)> onSuccess,
                                 std::function<void(const Dictionary&)> onFailure);
    static void ClearTray();  // removes this app's notifications from the tray

    // ---- Tests and the window ----
    [[nodiscard]] static const std::vector<PushPost>& Posts();
    // Delivers every post for this device whose time has come (WallClock::UtcNow): into the
    // tray when in-front display is Notification, and to the received handler. Returns how many.
    static int DeliverDue();
    // The player opens a due notification (delivering it first if it was not yet); its opened
    // handler runs in a later frame. False, with a warning, for an unknown, not yet due, other
    // device's or already opened post.
    static bool Open(const std::string& postId);
    [[nodiscard]] static int TrayCount();
    static void SetPostsFail(bool fail);          // every post fails until turned off
    [[nodiscard]] static std::string PlayerId();  // made and stored on first need
    [[nodiscard]] static bool IsInitialized();
    [[nodiscard]] static const std::string& AppId();
    [[nodiscard]] static const std::string& SenderNumber();
    [[nodiscard]] static PushDisplay InFrontDisplay();
};

}  // namespace platform
