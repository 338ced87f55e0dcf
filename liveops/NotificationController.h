#pragma once
// Reminder notifications: sets the push service up once per process (after the menu-advert
// document was read) and keeps one reminder scheduled, `duration` hours after the previous one,
// with the editor's messages in turn. A message may carry coins, paid when it is opened.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/services/DateTime.h"
#include "platform/services/PushNotification.h"
#include "platform/services/TimeSpan.h"

class NotificationController : public platform::Behaviour {
  public:
    enum class RewardType { None = 0, Coins = 1 };

    std::vector<std::string> LocalNotifications;
    std::vector<RewardType> RewardTypeList;
    std::vector<int> RewardCoins;  // read only for Coins entries
    int duration = 48;             // hours between two notifications
    std::string PushAppID;         // from the remote documents
    std::string GoogleProjectID;
    static inline platform::Ref<NotificationController> instance;

    void Awake() override;
    void Start() override;

    void initPushLocally();  // the first call of a process sets up; later ones do nothing
    void initPushWithDisID(const std::string& appID, const std::string& googleId);
    void GetTimeNSetNotification();
    void SetNotification(int NotificationsCount);
    static void HandleNotificationOpened(const platform::PushNotification& result);
    // Without callers: a test post, the time since the stored moment, and a forward schedule.
    void sendTestNotification(int TimeValue);
    static platform::TimeSpan GetFromLastTimer();
    void checkNotificationTime(int NotificationsCount);

  private:
    friend struct LiveopsResets;

    void GoToNextNotification();
    static void HandleNotificationReceived(const platform::PushNotification& notification);
    // The post of message NotificationIndex, or false (logged) when the index has no message.
    bool BuildPost(const std::string& playerId, platform::DateTime sendAfterUtc,
                   nlohmann::json& post) const;
    static bool PaysCoins(int coins);

    int NotificationIndex = 0;
    static inline const std::string keyy = "NotificationTime";
    static inline platform::DateTime lasttime;
    static inline platform::DateTime currentTime;
    platform::DateTime nextTime;
    int NoOfNotificationsToSet = 0;
    int TotalNotivationsCount = 1;
    int pendingCount = 0;                  // the count SetNotification remembers for its callback
    static inline bool pushSetUp = false;  // initPushLocally ran in this process
};
