// The simulated push service: set-up, observers, identifiers, posts, delivery and opening.
// Sections: fixture; set-up and state; identifiers; posting; delivery.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/PushService.h"
#include "platform/services/WallClock.h"
#include "tests/services/ServicesFixture.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// ---- Fixture ----

class PushServiceTest : public test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Two days before the delivery time that most timed posts below use, 1 January 2027 at
        // 06:00 UTC. With the clock frozen, a post becomes due only when a test advances it.
        WallClock::Freeze(*DateTime::FromFields(2026, 12, 30, 6, 0, 0, DateTimeKind::Utc));
    }

    void Initialize(const std::string& tag = "") {
        // The service keeps these handlers after the call returns, so `tag` is captured by value.
        // They also hold `this` and may run in any later frame while the fixture lives. The tag
        // tells apart the handlers of two initialisations.
        PushService::Initialize({.appId = "app-id",
                                 .senderNumber = "123456789012",
                                 .onReceived =
                                     [this, tag](const PushNotification& n) {
                                         journal.push_back(tag + "received " + n.body);
                                     },
                                 .onOpened =
                                     [this, tag](const PushNotification& n) {
                                         journal.push_back(tag + "opened " + n.body);
                                         // The journal holds only the body text, so the whole
                                         // notification is kept here for tests that look at its
                                         // data.
                                         opened.push_back(n);
                                     }});
    }

    Json Post(const std::string& text, const std::string& sendAfter,
              const std::string& player = "") {
        // By default the post goes to this device, whose PlayerId can be asked before Initialize.
        // An empty `sendAfter` leaves the field out altogether, which makes the post due at once.
        Json post = {{"contents", {{"en", text}}},
                     {"include_player_ids", {player.empty() ? PushService::PlayerId() : player}}};
        if (!sendAfter.empty()) post["send_after"] = sendAfter;
        return post;
    }

    // Runs one frame after posting, because the callbacks come in a later frame and not inside the
    // call. On return the journal therefore ends with "success" and the id, or "failure" and the
    // first reason.
    void PostAndSettle(const Json& post) {
        PushService::PostNotification(
            post,
            [this](const Json& r) { journal.push_back("success " + r["id"].get<std::string>()); },
            [this](const Json& r) {
                journal.push_back("failure " + r["errors"][0].get<std::string>());
            });
        Runtime::Frame();
    }

    // Shared by the push handlers and the post callbacks, so the order of its entries is the order
    // of events. Tests clear it after posting to see only what delivery adds.
    std::vector<std::string> journal;
    std::vector<PushNotification> opened;
};

// ---- Set-up and state ----

TEST_F(PushServiceTest, InitialisingSubscribesInALaterFrameAndTellsTheObservers) {
    // The observers are added before Initialize so that they see the first change. Each entry ends
    // in the old and the new state: "permission 01" means from not granted to granted.
    std::vector<std::string> seen;
    PushService::AddPermissionObserver(
        [&](const PushPermissionState& from, const PushPermissionState& to) {
            seen.push_back(std::string("permission ") + (from.granted ? "1" : "0") +
                           (to.granted ? "1" : "0"));
        });
    PushService::AddSubscriptionObserver(
        [&](const PushSubscriptionState& from, const PushSubscriptionState& to) {
            seen.push_back(std::string("subscription ") + (from.subscribed ? "1" : "0") +
                           (to.subscribed ? "1" : "0"));
        });
    Initialize();
    EXPECT_TRUE(PushService::IsInitialized());
    EXPECT_EQ(PushService::AppId(), "app-id");
    EXPECT_EQ(PushService::SenderNumber(), "123456789012");
    EXPECT_FALSE(PushService::GetState().subscription.subscribed) << "subscribing takes a frame";
    EXPECT_TRUE(seen.empty());
    Runtime::Frame();
    // An exact match: each observer is told once, and permission comes before subscription.
    std::vector<std::string> expected = {"permission 01", "subscription 01"};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(PushService::GetState().subscription.subscribed);
    EXPECT_EQ(PushService::GetState().subscription.userId, PushService::PlayerId());
}

TEST_F(PushServiceTest, AnEmptyApplicationIdChangesNothing) {
    LogCapture log;
    // A refused call must leave nothing behind, so the next one, with a valid id, has to succeed
    // in the same test.
    PushService::Initialize({.appId = "", .senderNumber = "1"});
    EXPECT_FALSE(PushService::IsInitialized());
    EXPECT_TRUE(log.HasError("Initialize needs an application id")) << log.Dump();
    PushService::Initialize({.appId = "only-app", .senderNumber = ""});
    EXPECT_TRUE(PushService::IsInitialized()) << "an empty sender number is allowed";
    EXPECT_EQ(PushService::SenderNumber(), "");
}

// ---- Identifiers ----

TEST_F(PushServiceTest, IdentifiersArriveInALaterFrameAndThePlayerIdStaysAcrossRuns) {
    Initialize();
    std::string playerId, token;
    PushService::RequestIdentifiers([&](const std::string& id, const std::string& t) {
        playerId = id;
        token = t;
    });
    // Still empty, as the callback must not run inside the request.
    EXPECT_EQ(playerId, "");
    Runtime::Frame();
    // 36 characters is the length of the 8-4-4-4-12 form that the other device's id further down
    // has as well.
    EXPECT_EQ(playerId.size(), 36u) << playerId;
    EXPECT_FALSE(token.empty());
    EXPECT_EQ(test::ReadFile(temp.File("push-player-id")), playerId + "\n");

    Runtime::Reset();  // a new run: the id comes back from the data folder
    // The data folder is set again before the id is asked for, so the new run finds the file
    // written by the first one. Asking first could look in another place and make a new id.
    Settings::Set("data.folder", temp.path);
    EXPECT_EQ(PushService::PlayerId(), playerId);
}

TEST_F(PushServiceTest, AnUnregisteredDeviceHasNoPushToken) {
    Settings::Set("push.sim.registered", false);
    Initialize();
    // Starts as a text the service would not give, so an empty token at the end proves that the
    // callback ran; starting from "" would prove nothing.
    std::string token = "unset";
    PushService::RequestIdentifiers([&](const std::string&, const std::string& t) { token = t; });
    Runtime::Frame();
    EXPECT_EQ(token, "");
}

TEST_F(PushServiceTest, ADamagedPlayerIdFileGetsANewId) {
    // Written before the id is first asked for, so the service meets the bad file on its first
    // read. It replaces the id and logs a warning, and the caller still gets a usable id.
    test::WriteFile(temp.File("push-player-id"), "not-an-id\n");
    LogCapture log;
    std::string id = PushService::PlayerId();
    EXPECT_EQ(id.size(), 36u);
    EXPECT_NE(id, "not-an-id");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "is damaged")) << log.Dump();
}

TEST_F(PushServiceTest, IdentifiersBeforeInitialisingAreAnError) {
    LogCapture log;
    bool called = false;
    PushService::RequestIdentifiers([&](const std::string&, const std::string&) { called = true; });
    // Gives a late callback time to arrive, so `called` staying false means that it was dropped
    // and not just delayed.
    Runtime::RunFrames(2);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.HasError("before Initialize")) << log.Dump();
}

// ---- Posting ----

TEST_F(PushServiceTest, APostIsKeptWithItsDeliveryTimeAndSucceedsInALaterFrame) {
    Initialize();
    Json post = Post("Come back!", "Friday, 01 January 2027 06:00:00");
    post["data"] = {{"coins", "50"}};
    // Posts directly and not through PostAndSettle, which would run the frame before the empty
    // journal could be checked. The failure callback may be null.
    PushService::PostNotification(
        post, [&](const Json& r) { journal.push_back("success " + r["id"].get<std::string>()); },
        nullptr);
    EXPECT_TRUE(journal.empty()) << "callbacks never run inside the post";
    Runtime::Frame();
    ASSERT_EQ(PushService::Posts().size(), 1u);
    const PushPost& kept = PushService::Posts()[0];
    EXPECT_EQ(journal, std::vector<std::string>{"success " + kept.id});
    EXPECT_EQ(kept.deliveryUtc, *DateTime::FromFields(2027, 1, 1, 6, 0, 0, DateTimeKind::Utc));
    EXPECT_TRUE(kept.forThisDevice);
    // The extra data is kept as posted: "50" stays a string and does not become a number.
    EXPECT_EQ(kept.post["data"]["coins"], "50");
}

TEST_F(PushServiceTest, PostsTheServiceRefusesFailWithTheReason) {
    Initialize();
    struct Case {
        Json post;
        const char* reason;
    };
    Json noIds = Post("x", "");
    noIds.erase("include_player_ids");
    Json badData = Post("x", "");
    badData["data"] = "coins";
    // The first time has the wrong layout. The second has the right one but names a Monday, while
    // 1 January 2027 is a Friday, so the weekday has to agree with the date. The rest break the
    // structure: no recipients, data that is a string, and a post that is a list.
    for (const Case& c :
         {Case{Post("x", "2027-01-01 06:00:00"), "\"send_after\" must be a UTC time"},
          Case{Post("x", "Monday, 01 January 2027 06:00:00"), "\"send_after\" must be a UTC time"},
          Case{noIds, "\"include_player_ids\" must be a non-empty list"},
          Case{badData, "\"data\" must be a dictionary"},
          Case{Json::array(), "a post must be a dictionary"}}) {
        journal.clear();
        // A new capture for each case, so an error logged for an earlier post cannot satisfy the
        // check for this one.
        LogCapture log;
        PostAndSettle(c.post);
        ASSERT_EQ(journal.size(), 1u) << c.post.dump();
        // Looks for the reason as a part of the entry, since the service may add more text after
        // it.
        EXPECT_NE(journal[0].find(std::string("failure ") + c.reason), std::string::npos)
            << journal[0];
        EXPECT_TRUE(log.HasError("notification not posted")) << log.Dump();
    }
    EXPECT_TRUE(PushService::Posts().empty()) << "a refused post is not kept";
}

TEST_F(PushServiceTest, InjectedFailuresAndAMissingSetUpFailThePost) {
    // Comes before Initialize on purpose: posting without a set-up must report through the failure
    // callback like any other refusal.
    PostAndSettle(Post("x", ""));
    EXPECT_EQ(journal, std::vector<std::string>{"failure the push service is not initialised"});
    Initialize();
    PushService::SetPostsFail(true);
    journal.clear();
    PostAndSettle(Post("x", ""));
    EXPECT_EQ(journal, std::vector<std::string>{"failure the service failed (injected)"});
}

// ---- Delivery ----

TEST_F(PushServiceTest, ADueNotificationIsReceivedThenOpenedInLaterFrames) {
    Initialize();
    // Chosen so that a delivered notification goes to the tray, whose count is checked below.
    PushService::SetInFrontDisplay(PushDisplay::Notification);
    Json post = Post("Your coins wait", "Friday, 01 January 2027 06:00:00");
    post["data"] = {{"coins", "50"}};
    PostAndSettle(post);
    std::string id = PushService::Posts()[0].id;
    journal.clear();

    EXPECT_EQ(PushService::DeliverDue(), 0) << "not due before its time";
    LogCapture log;
    // Opening early must be refused with a warning and must not use up the notification, as it is
    // still delivered and opened further down.
    EXPECT_FALSE(PushService::Open(id));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "it is not due yet")) << log.Dump();

    // 48 hours from 30 December 06:00 is exactly the delivery time, so a post counts as due at
    // that very moment and not only after it.
    WallClock::Advance(48 * 3600.0);
    EXPECT_EQ(PushService::DeliverDue(), 1);
    EXPECT_EQ(PushService::DeliverDue(), 0) << "delivered once";
    EXPECT_EQ(PushService::TrayCount(), 1);
    // DeliverDue only queues the handler; it runs in the next frame, as the callbacks of a post
    // do.
    EXPECT_TRUE(journal.empty());
    Runtime::Frame();
    EXPECT_EQ(journal, std::vector<std::string>{"received Your coins wait"});

    EXPECT_TRUE(PushService::Open(id));
    // Opening takes the notification out of the tray at once, while the onOpened handler waits for
    // the next frame.
    EXPECT_EQ(PushService::TrayCount(), 0);
    Runtime::Frame();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].data["coins"], "50");
    EXPECT_FALSE(PushService::Open(id)) << "opened once";
}

TEST_F(PushServiceTest, OpeningAnUndeliveredNotificationDeliversItFirstAndAPlainOneHasNoData) {
    Initialize();
    PostAndSettle(Post("Plain reminder", ""));
    journal.clear();
    // DeliverDue is not called here, so this one call must produce both events, and in the order a
    // real delivery has: received first, then opened.
    EXPECT_TRUE(PushService::Open(PushService::Posts()[0].id));
    Runtime::Frame();
    std::vector<std::string> expected = {"received Plain reminder", "opened Plain reminder"};
    EXPECT_EQ(journal, expected);
    // Without "data" in the post the field is null, not an empty dictionary, so a handler has to
    // check before looking up keys.
    EXPECT_TRUE(opened[0].data.is_null());
}

TEST_F(PushServiceTest, ASecondInitialisationReplacesTheHandlers) {
    Initialize("first ");
    Initialize("second ");
    PostAndSettle(Post("hello", ""));
    journal.clear();
    PushService::Open(PushService::Posts()[0].id);
    Runtime::Frame();
    // If the first handlers were still attached, the journal would hold four entries instead of
    // these two.
    std::vector<std::string> expected = {"second received hello", "second opened hello"};
    EXPECT_EQ(journal, expected);
}

TEST_F(PushServiceTest, APostForAnotherDeviceNeverArrivesHere) {
    Initialize();
    // Has no "send_after", so it is due at once. That it is neither delivered nor opened can only
    // come from the other player id; the service still accepts and keeps the post.
    PostAndSettle(Post("elsewhere", "", "00000000-0000-4000-8000-000000000000"));
    EXPECT_FALSE(PushService::Posts()[0].forThisDevice);
    EXPECT_EQ(PushService::DeliverDue(), 0);
    EXPECT_FALSE(PushService::Open(PushService::Posts()[0].id));
}

TEST_F(PushServiceTest, ClearingTheTrayEmptiesIt) {
    Initialize();
    PushService::SetInFrontDisplay(PushDisplay::Notification);
    PostAndSettle(Post("a", ""));
    PostAndSettle(Post("b", ""));
    // Neither post has a delivery time, so one call delivers both, and the tray keeps them as two
    // entries.
    EXPECT_EQ(PushService::DeliverDue(), 2);
    EXPECT_EQ(PushService::TrayCount(), 2);
    PushService::ClearTray();
    EXPECT_EQ(PushService::TrayCount(), 0);
}

}  // namespace
}  // namespace platform
