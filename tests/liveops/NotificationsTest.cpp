// Reminder notifications on the first scene's controller: the schedule across restarts with
// the wall clock frozen, the posts as the push service keeps them, the built-in applications,
// the failures, and what an opened notification pays.
#include <string>

#include "liveops/CallbacksController.h"
#include "liveops/NotificationController.h"
#include "platform/services/PushService.h"
#include "platform/services/WallClock.h"
#include "tests/liveops/LiveOpsFixture.h"

using namespace liveopstest;

namespace {

// The schedule is worked out from the wall clock, the store and the push service, so the fixture
// freezes the first and gives the last a full configuration. StartAt() plays a later run on the
// same store, and the tests then compare the posts and the stored moment with whole hours counted
// from Start().
class NotificationsTest : public LiveOpsTest {
  protected:
    // The base set-up resets Settings and boots the game, so the push keys can only be added after
    // it.
    void SetUp() override {
        LiveOpsTest::SetUp();
        const char* categories[] = {"driving", "simulation", "racing",
                                    "casual",  "match3",     "shared"};
        // Each category gets an id with a different last digit, 0 for driving up to 5 for shared,
        // so a test can tell which one was chosen.
        for (int i = 0; i < 6; ++i)
            Settings::Set(std::string("push.app.") + categories[i],
                          "00000000-0000-4000-8000-00000000000" + std::to_string(i));
        Settings::Set("push.senderNumber", "123456789012");
        FreezeAt(0);
    }
    static DateTime Start() {
        return *DateTime::FromFields(2026, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    }
    // The wall clock at the start moment plus `hours` (local time is UTC + 2 h).
    static void FreezeAt(double hours) { WallClock::Freeze(Start().AddHours(hours), 120); }
    static NotificationController& Ctl() { return *NotificationController::instance; }
    // A later start of the game `hours` after the first, with the push set-up of that run.
    void StartAt(double hours) {
        // The hours count from Start(), not from the previous run: StartAt(10) and then
        // StartAt(50) are 40 hours apart. The clock must be set before the push set-up, which
        // compares it with the stored moment. Posts of the earlier run are gone after Restart(),
        // so Posts() shows this run only.
        Restart();
        FreezeAt(hours);
        SetUpPush();
    }
    static void SetUpPush() {
        Ctl().initPushLocally();
        // The service answers in later frames; without these the post and the values stored on
        // success would not be there yet.
        for (int i = 0; i < 5; ++i) Runtime::Frame();
    }
    // The fallback text tells a key that was never written from any stored time.
    static std::string Stored() { return Prefs::GetString("NotificationTime", "(none)"); }
    static std::string LocalAt(double hours) {
        return Start().AddHours(hours).ToLocal().LocalText();
    }
    // There must be at least one post, so tests check the count first. The reference points into
    // the service's list and must not be used after a restart.
    static const nlohmann::json& LastPost() { return PushService::Posts().back().post; }
    static std::string Message(int i) { return Ctl().LocalNotifications.at(i); }
};

}  // namespace

// With a period of 48 hours the runs at 0, 50, 100 and 150 hours each post one reminder, and the
// run at 10 hours posts none because one is still pending.
TEST_F(NotificationsTest, OneReminderIsKeptScheduledAcrossRestartsWithTheMessagesInTurn) {
    // First run: the start moment is stored before the service answers.
    Ctl().initPushLocally();
    // No frame has run yet, so these two values are written by the call itself and not by the
    // service's answer.
    EXPECT_EQ(Prefs::GetString("firstTime"), "false");
    EXPECT_EQ(Stored(), LocalAt(0));
    for (int i = 0; i < 5; ++i) Runtime::Frame();
    ASSERT_EQ(PushService::Posts().size(), 1u) << log.Dump();
    const nlohmann::json& first = LastPost();
    EXPECT_EQ(first["contents"], nlohmann::json({{"en", Message(0)}}));
    EXPECT_EQ(first["include_player_ids"], nlohmann::json::array({PushService::PlayerId()}));
    // The post carries the delivery moment in universal time, while the store keeps the same
    // moment as local text, two hours ahead.
    EXPECT_EQ(first["send_after"], Start().AddHours(48).UniversalFullText());
    EXPECT_FALSE(first.contains("data")) << "message 0 is a plain reminder";
    // The stored index names the message for the next post: message 0 has just been used, so it is
    // 1.
    EXPECT_EQ(Prefs::GetInt("LastUsedNotificationID", -1), 1);
    EXPECT_EQ(Stored(), LocalAt(48)) << "the delivery moment after the success";

    StartAt(10);
    EXPECT_TRUE(PushService::Posts().empty()) << "the reminder is still 38 hours ahead";
    EXPECT_EQ(Stored(), LocalAt(48));

    // The reminder due at 48 hours has passed, so the next is counted from now: 50 + 48 = 98, not
    // 48 + 48 = 96.
    StartAt(50);
    ASSERT_EQ(PushService::Posts().size(), 1u) << log.Dump();
    EXPECT_EQ(LastPost()["contents"]["en"], Message(1));
    EXPECT_EQ(LastPost()["send_after"], Start().AddHours(98).UniversalFullText());
    EXPECT_EQ(LastPost()["data"], nlohmann::json({{"coins", "50"}})) << "message 1 pays 50";
    EXPECT_EQ(Stored(), LocalAt(98));

    StartAt(100);
    ASSERT_EQ(PushService::Posts().size(), 1u);
    EXPECT_EQ(LastPost()["contents"]["en"], Message(2));
    // Message 2 was the last one, so the index returned to 0. This post uses message 0 and moves
    // the index on to 1 again.
    StartAt(150);
    ASSERT_EQ(PushService::Posts().size(), 1u);
    EXPECT_EQ(LastPost()["contents"]["en"], Message(0)) << "the index runs 0, 1, 2, 0";
    EXPECT_EQ(Prefs::GetInt("LastUsedNotificationID", -1), 1);
}

TEST_F(NotificationsTest, AStoredMomentMoreThanAPeriodAheadIsPulledBackOntoThePeriodGrid) {
    // As after the device clock was set back: 60 h ahead gives r 60, m 12, extraTime 36.
    Prefs::SetString("firstTime", "false");
    Prefs::SetString("NotificationTime", LocalAt(60));
    SetUpPush();
    // 60 hours leave 12 over a whole period of 48, and 48 - 12 = 36 is the rest of that period.
    EXPECT_EQ(CountLines("extraTime=36"), 1) << log.Dump();
    EXPECT_EQ(CountLines("Notification setCount 22222=0"), 1);
    ASSERT_EQ(PushService::Posts().size(), 1u);
    EXPECT_EQ(LastPost()["send_after"], Start().AddHours(60).UniversalFullText());
    EXPECT_EQ(Stored(), LocalAt(60)) << "lasttime was now + 12 h, the post 48 h after it";
}

// The delivery moment and the message index move on only after a successful post, so a failure
// keeps 0 hours and the index it began with. A duration of 0 stops earlier still, before any time
// is stored.
TEST_F(NotificationsTest, FailuresPostNothingOrKeepTheUnadvancedMoment) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        size_t posts;
        const char* line;
        std::string stored;  // "NotificationTime" afterwards
        int index;           // "LastUsedNotificationID" afterwards
    } cases[] = {
        {"a device without a push token", [] { Settings::Set("push.sim.registered", false); }, 0,
         "Error Device not recognised", LocalAt(0), 0},
        {"a failed post", [] { PushService::SetPostsFail(true); }, 0, "Notification Falied to post",
         LocalAt(0), 0},
        {"a message index outside the lists", [] { Prefs::SetInt("LastUsedNotificationID", 7); }, 0,
         "is outside the message lists", LocalAt(0), 7},
        {"an unparsable stored time starts afresh",
         [] {
             // Neither the day nor the hour exists, so the text cannot be read as a time. The run
             // then behaves like a first one and posts for 48 hours ahead.
             Prefs::SetString("firstTime", "false");
             Prefs::SetString("NotificationTime", "31/02/2026 25:00");
         },
         1, "does not parse; scheduling starts afresh", LocalAt(48), 1},
        {"a duration of 0", [] { Ctl().duration = 0; }, 0, "duration must be positive", "(none)",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is emptied before the restart so the case begins as a first run. The
        // arrangement follows the restart because some cases change the controller, and each run
        // has its own.
        Prefs::DeleteAll();
        Restart();
        FreezeAt(0);
        c.arrange();
        SetUpPush();
        EXPECT_EQ(PushService::Posts().size(), c.posts) << log.Dump();
        EXPECT_EQ(CountLines(c.line), 1) << log.Dump();
        EXPECT_EQ(Stored(), c.stored);
        EXPECT_EQ(Prefs::GetInt("LastUsedNotificationID", 0), c.index);
        // The failure switches and the captured log are put back by hand, so that the next case
        // starts with a working service and counts its line from zero.
        PushService::SetPostsFail(false);
        Settings::Set("push.sim.registered", true);
        log.Clear();
    }
}

TEST_F(NotificationsTest, TheSetUpRunsOncePerProcess) {
    SetUpPush();
    SetUpPush();
    EXPECT_EQ(PushService::Posts().size(), 1u) << "no reminder posted twice";
    EXPECT_EQ(CountLines("GetTimeNSetNotifications for firstTime"), 1);
    // 60 hours is past the first reminder at 48, so the new process has something to post. A run
    // before that would post nothing even though it sets up again.
    StartAt(60);
    EXPECT_EQ(PushService::Posts().size(), 1u) << "a new process sets up again";
}

// Five categories have an application of their own and three share one. The value 9 matches no
// category, so the service must stay uninitialized.
TEST_F(NotificationsTest, TheBuiltInApplicationFollowsTheGameCategoryUnlessADocumentGaveOne) {
    using C = AdManager::GameCategory;
    struct Case {
        C category;
        const char* appKey;  // "" for no set-up
    } cases[] = {
        {C::Driving, "push.app.driving"}, {C::Simulation, "push.app.simulation"},
        {C::Racing, "push.app.racing"},   {C::Casual, "push.app.casual"},
        {C::Match3, "push.app.match3"},   {C::Action, "push.app.shared"},
        {C::Tapping, "push.app.shared"},  {C::Other, "push.app.shared"},
        {static_cast<C>(9), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.category));
        // The set-up works once per process, so without a restart each case would still see the
        // application of the first.
        Restart();
        Manager().Game_Category = c.category;
        SetUpPush();
        EXPECT_EQ(PushService::IsInitialized(), *c.appKey != '\0');
        if (*c.appKey == '\0') continue;
        EXPECT_EQ(PushService::AppId(), Settings::GetString(c.appKey));
        EXPECT_EQ(PushService::SenderNumber(), Settings::GetString("push.senderNumber"));
    }

    Restart();
    Ctl().PushAppID = "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d";
    // An id that is already present is used together with its project number, even an empty one;
    // the number from the settings does not fill the gap.
    Ctl().GoogleProjectID = "";
    SetUpPush();
    EXPECT_EQ(PushService::AppId(), "0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");
    EXPECT_EQ(PushService::SenderNumber(), "");
}

TEST_F(NotificationsTest, AnOpenedCoinsReminderPaysItsConfiguredAmountOnly) {
    Restart();  // a later run: the balance starts at 1000
    FreezeAt(0);
    // The index has to be in the store before the set-up, which picks the message when it posts.
    Prefs::SetInt("LastUsedNotificationID", 1);  // the 50-coin message
    SetUpPush();
    ASSERT_EQ(PushService::Posts().size(), 1u);
    // This is 172800 s, exactly the 48 hours of the schedule, so a reminder counts as due at its
    // moment and not only after it.
    WallClock::Advance(48 * 3600);
    EXPECT_EQ(PushService::DeliverDue(), 1);
    EXPECT_EQ(PushService::TrayCount(), 1);
    const int before = Coins();
    ASSERT_TRUE(PushService::Open(PushService::Posts().back().id));
    for (int i = 0; i < 3; ++i) Runtime::Frame();
    EXPECT_EQ(Coins(), before + 50);
    EXPECT_TRUE(CoinsShowing());
    EXPECT_EQ(CoinsAddedPopUp::instance->Desc->GetText(), "Thank you for Watching!");
    EXPECT_EQ(PushService::TrayCount(), 0);

    // A notification is outside input: only a configured Coins amount is paid.
    for (const nlohmann::json& coins : {nlohmann::json("49"), nlohmann::json("-50"),
                                        nlohmann::json("abc"), nlohmann::json("0")}) {
        SCOPED_TRACE(coins.dump());
        const int was = Coins();
        NotificationController::HandleNotificationOpened(
            {.id = "x", .body = "b", .data = {{"coins", coins}}, .displayType = {}});
        EXPECT_EQ(Coins(), was);
    }
}

TEST_F(NotificationsTest, AnOpenedPlainReminderPaysNothingAndClearsTheTray) {
    SetUpPush();  // message 0: no data
    // One hour past the delivery moment, so the reminder is due.
    WallClock::Advance(49 * 3600);
    ASSERT_EQ(PushService::DeliverDue(), 1);
    const int before = Coins();
    ASSERT_TRUE(PushService::Open(PushService::Posts().back().id));
    for (int i = 0; i < 3; ++i) Runtime::Frame();
    EXPECT_EQ(Coins(), before);
    EXPECT_EQ(PushService::TrayCount(), 0);
    // The handler did run for this message and found no data, so the unchanged balance is not just
    // an event that never arrived.
    EXPECT_EQ(CountLines("[HandleNotificationOpened] Additional Data == null"), 1) << log.Dump();
}
