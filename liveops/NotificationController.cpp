/*
 * Plans reminders by posting them to the push service with a future send time. Control runs from
 * initPushLocally through initPushWithDisID to GetTimeNSetNotification, which compares the stored
 * moment with the clock and decides how many posts are needed; SetNotification then makes them one
 * after another, each started by the success of the one before. The static lasttime and
 * currentTime carry the plan between these steps, and Prefs carries the last planned moment and
 * the message index between runs. Opening a notification takes a separate path, which checks the
 * coins it carries before paying them.
 */
#include "liveops/NotificationController.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "liveops/AdManager.h"
#include "liveops/CallbacksController.h"
#include "platform/core/Log.h"
#include "platform/services/Prefs.h"
#include "platform/services/PushService.h"
#include "platform/services/Settings.h"
#include "platform/services/WallClock.h"

using namespace platform;

namespace {

const char* const LastUsedKey = "LastUsedNotificationID";

// The settings key of the built-in push application of a game category; null for none.
const char* BuiltInAppKey(AdManager::GameCategory category) {
    using C = AdManager::GameCategory;
    // A value not listed here falls out of the switch to the null return, which initPushLocally
    // takes as no push set-up.
    switch (category) {
        case C::Driving:
            return "push.app.driving";
        case C::Simulation:
            return "push.app.simulation";
        case C::Racing:
            return "push.app.racing";
        case C::Casual:
            return "push.app.casual";
        case C::Match3:
            return "push.app.match3";
        case C::Action:
        case C::Tapping:
        case C::Other:
            return "push.app.shared";
    }
    return nullptr;
}

std::string TrueFalse(bool b) {
    return b ? "True" : "False";
}

// The whole text as a decimal integer, or nothing.
std::optional<int> ParseInt(const std::string& text) {
    // from_chars stops at the first character it cannot use, so the end is compared too: "12"
    // gives 12, while "12a", "+5", an empty text and a number too large for int give nothing. "-5"
    // does parse, and PaysCoins turns it down.
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return {};
    return value;
}

}  // namespace

void NotificationController::Awake() {
    instance = this;
}

void NotificationController::Start() {
    PushService::SetLogLevels(PushLogLevel::Verbose, PushLogLevel::None);
}

void NotificationController::initPushLocally() {
    if (pushSetUp) {
        Log::Info("NotificationController: push already set up in this process");
        return;
    }
    // The flag goes up before an application is chosen, so a call that finds none also uses up the
    // one set-up of the process.
    pushSetUp = true;
    // A non-empty PushAppID takes precedence over the built-in application of the game category;
    // only that second choice needs AdManager.
    if (!PushAppID.empty()) {
        initPushWithDisID(PushAppID, GoogleProjectID);
        return;
    }
    if (!AdManager::instance) {
        Log::Error("NotificationController: no AdManager, so no game category for the push set-up");
        return;
    }
    const char* key = BuiltInAppKey(AdManager::instance->Game_Category);
    if (key == nullptr) return;
    initPushWithDisID(Settings::GetString(key), Settings::GetString("push.senderNumber"));
}

void NotificationController::initPushWithDisID(const std::string& appID,
                                               const std::string& googleId) {
    // Initialisation comes first, then the observers and the scheduling. Each call adds the
    // observers again, so the flag in initPushLocally is what keeps them single.
    PushService::Initialize({.appId = appID,
                             .senderNumber = googleId,
                             .onReceived = HandleNotificationReceived,
                             .onOpened = HandleNotificationOpened});
    PushService::SetInFrontDisplay(PushDisplay::Notification);
    PushService::AddPermissionObserver([](const auto&, const auto& to) {
        Log::Info("PUSH permission changed: granted=" + TrueFalse(to.granted));
    });
    PushService::AddSubscriptionObserver([](const auto&, const auto& to) {
        Log::Info("PUSH subscription changed: subscribed=" + TrueFalse(to.subscribed) +
                  " userId=" + to.userId);
    });
    PushService::AddEmailSubscriptionObserver([](const auto&, const auto& to) {
        Log::Info("PUSH e-mail subscription changed: subscribed=" + TrueFalse(to.subscribed));
    });
    const PushState state = PushService::GetState();
    Log::Info("pushState.subscriptionStatus.subscribed : " +
              TrueFalse(state.subscription.subscribed));
    Log::Info("pushState.subscriptionStatus.userId : " + state.subscription.userId);
    GetTimeNSetNotification();
}

void NotificationController::GetTimeNSetNotification() {
    const int D = duration;
    const int T = TotalNotivationsCount;
    // D is a divisor further down, so zero and negative values leave here.
    if (D <= 0) {
        Log::Error("NotificationController: duration must be positive hours, not " +
                   std::to_string(D) + "; nothing scheduled");
        return;
    }
    std::optional<DateTime> stored;
    // Only the presence of firstTime counts, not its value. A stored moment that does not parse
    // leaves stored empty and takes the same path as a first run.
    if (Prefs::HasKey("firstTime")) {
        stored = DateTime::TryParseLocal(Prefs::GetString(keyy));
        if (!stored)
            Log::Error("NotificationController: the stored " + keyy + " \"" +
                       Prefs::GetString(keyy) + "\" does not parse; scheduling starts afresh");
    }
    if (!stored) {
        if (!Prefs::HasKey("firstTime")) {
            Log::Info("--------------- GetTimeNSetNotifications for firstTime");
            Prefs::SetString("firstTime", "false");
        }
        NoOfNotificationsToSet = T;
        lasttime = WallClock::Now();
        currentTime = lasttime;
        SetNotification(NoOfNotificationsToSet);
        // The post may be answered before or after this line. If before, lasttime has already
        // moved on and the later moment is saved; if after, this saves the present and the success
        // handler overwrites it. If no answer comes, the next run finds a moment already passed
        // and plans again.
        Prefs::SetString(keyy, lasttime.LocalText());
        return;
    }
    currentTime = WallClock::Now();
    const TimeSpan diff = *stored - currentTime;
    const double h = diff.TotalHours();
    Log::Info("hours=" + std::to_string(diff.Hours()));
    Log::Error("--------GetNSetNotifications diff=" + diff.Text() + "::hours=" + std::to_string(h));
    lasttime = *stored;
    if (h / D > 1) {
        // Worked example with D = 48, T = 3 and h = 60: r is 60, m is 12 and extraTime is 36, the
        // hours missing to the next multiple of 48.
        const int r = static_cast<int>(std::nearbyint(h));  // a half goes to the even one
        const int m = r % D;
        const int extraTime = m != 0 ? D - m : 0;
        Log::Error("extraTime=" + std::to_string(extraTime));
        // In the same example (144 - 60) / 48 is 1, so one more post completes the plan. An h of D
        // * T + D or more makes n negative, which the clamp raises to 0.
        const int n = (D * T - static_cast<int>(h)) / D;
        NoOfNotificationsToSet = std::clamp(n, 0, T);
        Log::Error("Notification setCount 22222=" + std::to_string(NoOfNotificationsToSet));
        // Rebuilds the stored moment, in whole hours, from the current time: 48 * (3 - 1) - 36 is
        // 60 hours ahead. SetNotification puts its post one duration later, at 108.
        lasttime = currentTime.AddHours(D * (T - NoOfNotificationsToSet) - extraTime);
        SetNotification(NoOfNotificationsToSet);
    } else if (h > 0) {
        // the scheduled one is still pending
    } else {
        // The stored moment has been reached, so the plan restarts from now; counting on from the
        // old moment could give a send time in the past.
        NoOfNotificationsToSet = T;
        lasttime = WallClock::Now();
        currentTime = lasttime;
        SetNotification(NoOfNotificationsToSet);
    }
}

// Makes one post and, on success, calls itself with the count less one, so within a chain each
// request waits for the previous answer. From a fresh start with a count of 3 and a duration of
// 48, the posts fall at 48, 96 and 144 hours, and the success handler stores only the last of
// these moments.
void NotificationController::SetNotification(int NotificationsCount) {
    pendingCount = NotificationsCount;
    Ref<NotificationController> self(this);
    PushService::RequestIdentifiers(
        [self](const std::string& playerId, const std::string& pushToken) {
            if (!self) return;
            NotificationController& c = *self;
            // Without a push token the chain ends here, with the message index and the stored
            // moment unchanged.
            if (pushToken.empty()) {
                Log::Info("Error Device not recognised");
                return;
            }
            c.nextTime = lasttime.AddHours(c.duration);
            // Only the distance between the two moments is used from here on; added to the UTC
            // clock, it gives the send time.
            const double hours = (c.nextTime - currentTime).TotalHours();
            Log::Error("SetNotification nextTime=" + std::to_string(hours) +
                       ":::tm=" + std::to_string(hours));
            // Read again for each post, so the messages carry on in turn across runs.
            c.NotificationIndex = Prefs::GetInt(LastUsedKey, 0);
            nlohmann::json post;
            if (!c.BuildPost(playerId, WallClock::UtcNow().AddHours(hours), post)) return;
            PushService::PostNotification(
                post,
                [self](const nlohmann::json&) {
                    if (!self) return;
                    NotificationController& c = *self;
                    // The index and lasttime move only after a successful post, so a message that
                    // failed is the next one tried.
                    c.GoToNextNotification();
                    lasttime = c.nextTime;
                    --c.pendingCount;
                    Log::Info("Notification Posted Successful NotificationCount=" +
                              std::to_string(c.pendingCount));
                    if (c.pendingCount <= 0)
                        Prefs::SetString(keyy, lasttime.LocalText());
                    else
                        c.SetNotification(c.pendingCount);
                },
                [](const nlohmann::json&) {
                    Log::Info("Notification Falied to post");
                    // lasttime is still the last moment posted, or the start of the plan if there
                    // was none, so the next run continues from there. Static members are enough
                    // for this, so no Ref is captured.
                    Prefs::SetString(keyy, lasttime.LocalText());
                });
        });
}

bool NotificationController::BuildPost(const std::string& playerId, DateTime sendAfterUtc,
                                       nlohmann::json& post) const {
    const int i = NotificationIndex;
    const auto count = static_cast<int>(LocalNotifications.size());
    // LocalNotifications and RewardTypeList must both cover the index, as they are read side by
    // side; RewardCoins has to reach it only for a Coins entry. The index comes from Prefs and can
    // outlast a list that has since become shorter.
    if (i < 0 || i >= count || i >= static_cast<int>(RewardTypeList.size()) ||
        (RewardTypeList[i] == RewardType::Coins && i >= static_cast<int>(RewardCoins.size()))) {
        Log::Error("NotificationController: message " + std::to_string(i) +
                   " is outside the message lists; nothing posted");
        return false;
    }
    post = nlohmann::json::object();
    // The amount travels as text, which HandleNotificationOpened parses back; a message without
    // coins gets no data member.
    if (RewardTypeList[i] == RewardType::Coins)
        post["data"] = {{"coins", std::to_string(RewardCoins[i])}};
    post["contents"] = {{"en", LocalNotifications[i]}};
    post["include_player_ids"] = nlohmann::json::array({playerId});
    post["send_after"] = sendAfterUtc.UniversalFullText();
    return true;
}

void NotificationController::GoToNextNotification() {
    ++NotificationIndex;
    // With 3 messages, index 2 goes to 3 and wraps to 0.
    if (NotificationIndex >= static_cast<int>(LocalNotifications.size())) NotificationIndex = 0;
    Prefs::SetInt(LastUsedKey, NotificationIndex);
}

// Accepts only an amount that a Coins entry carries, so the payload alone cannot set the sum. With
// types Coins, None, Coins and coins 100, 50, 250 it accepts 100 and 250 but refuses 50 and 350.
// Entries past the end of the shorter list are ignored.
bool NotificationController::PaysCoins(int coins) {
    if (coins <= 0 || !instance) return false;
    const NotificationController& c = *instance;
    for (std::size_t i = 0; i < c.RewardTypeList.size() && i < c.RewardCoins.size(); ++i)
        if (c.RewardTypeList[i] == RewardType::Coins && c.RewardCoins[i] == coins) return true;
    return false;
}

void NotificationController::HandleNotificationOpened(const PushNotification& result) {
    Log::Info(result.body);
    if (result.data.is_object()) {
        Log::Info("[HandleNotificationOpened] message " + result.body +
                  ", additionalData: " + result.data.dump());
        // The const operator[] of a JSON object requires the key to exist, hence the test first.
        if (result.data.contains("coins")) {
            const nlohmann::json& value = result.data["coins"];
            // BuildPost writes a string, but a plain number is read too. Calling dump on a string
            // would keep its quotes, and ParseInt would reject them.
            const std::string text = value.is_string() ? value.get<std::string>() : value.dump();
            Log::Info("coinsValue=" + text);
            const std::optional<int> coins = ParseInt(text);
            if (!coins) {
                Log::Error("NotificationController: coins \"" + text + "\" is not an integer");
                return;
            }
            if (!PaysCoins(*coins)) {
                Log::Error("NotificationController: " + text +
                           " coins is not a configured notification reward; nothing paid");
            } else if (!CallbacksController::instance) {
                Log::Error("NotificationController: no CallbacksController to pay the coins");
            } else {
                CallbacksController::instance->AddCoins(
                    *coins, AdManager::RewardDescType::WatchVideo, AdManager::RewardType::Coins);
                Log::Info("coins=" + std::to_string(*coins));
            }
        }
    } else {
        Log::Info("[HandleNotificationOpened] Additional Data == null");
    }
    PushService::ClearTray();
}

// Arrival is only logged; coins are paid on opening.
void NotificationController::HandleNotificationReceived(const PushNotification& notification) {
    Log::Info(notification.body);
    Log::Info("displayType=" + std::to_string(static_cast<int>(notification.displayType)));
    if (notification.data.is_object())
        Log::Info("[HandleNotificationReceived] message " + notification.body +
                  ", additionalData: " + notification.data.dump());
    else
        Log::Info("[HandleNotificationReceived] Additional Data == null");
}

// Follows one step of SetNotification, with the delay in seconds. It advances the message index on
// success but leaves lasttime and the stored moment alone.
void NotificationController::sendTestNotification(int TimeValue) {
    Log::Info("sendTestNotification");
    Ref<NotificationController> self(this);
    PushService::RequestIdentifiers(
        [self, TimeValue](const std::string& playerId, const std::string&) {
            if (!self) return;
            self->NotificationIndex = Prefs::GetInt(LastUsedKey, 0);
            nlohmann::json post;
            if (!self->BuildPost(playerId, WallClock::UtcNow().AddSeconds(TimeValue), post)) return;
            PushService::PostNotification(
                post,
                [self](const nlohmann::json&) {
                    if (self) self->GoToNextNotification();
                },
                [](const nlohmann::json&) { Log::Info("Notification Falied to post"); });
        });
}

// The result is positive once the stored moment has passed and negative while it lies ahead. A
// missing or unreadable moment gives a default TimeSpan.
TimeSpan NotificationController::GetFromLastTimer() {
    const bool has = Prefs::HasKey(keyy);
    Log::Info("--Has keyy " + TrueFalse(has));
    if (!has) {
        Log::Info("Not saved time..");
        return {};
    }
    const std::optional<DateTime> stored = DateTime::TryParseLocal(Prefs::GetString(keyy));
    if (!stored) {
        Log::Error("NotificationController: the stored " + keyy + " does not parse");
        return {};
    }
    return WallClock::Now() - *stored;
}

// Moves the plan on without posting: a count of 2 with a duration of 48 puts lasttime 96 hours
// later and stores it. A count of zero or less stores lasttime as it is.
void NotificationController::checkNotificationTime(int NotificationsCount) {
    for (int i = 0; i < NotificationsCount; ++i) {
        lasttime = lasttime.AddHours(duration);
        Log::Warning("------ checkNotificationTime nextTime=" + lasttime.LocalText() +
                     ":::hours=" + std::to_string((lasttime - currentTime).TotalHours()));
    }
    Prefs::SetString(keyy, lasttime.LocalText());
}
