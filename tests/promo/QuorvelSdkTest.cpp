// The library object: one per process, interstitials on Android, rewarded videos through the
// video-ads network, then the mobile-ads rewarded client, then a toast; all against the
// simulated networks, whose results arrive in later frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Scenes.h"
#include "platform/services/HostBridge.h"
#include "platform/services/HostUiThread.h"
#include "platform/services/MobileAds.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "platform/services/VideoAds.h"
#include "platform/services/WallClock.h"
#include "promo/QuorvelSdk.h"

using namespace platform;

namespace {

// SetUp stores these same strings as the ad unit settings, so load counts and the unit on screen
// can be asked for by name.
const std::string Interstitial = "test-interstitial";
const std::string Rewarded = "test-rewarded";
// Compared in full with both the logged warning and the toast text, so the odd spacing is part of
// the expected value.
const char* const NoVideo = "Sorry,video is not ready ,please wait !";

// Much of the library's state is static (the ad clients, the cool-down time, the set-up flag), so
// the fixture resets the runtime and the settings on both sides of a test. Settings go in before a
// test makes its library, because the library's start acts on them; a test that wants another
// value must set it before MakeLibrary.
class QuorvelSdkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Runtime::Reset();
        // Reset keeps the frame time: another test's longer frames would end a show unseen.
        Runtime::SetFrameTime(1.0 / 60);
        Settings::Reset();
        Settings::Set("ads.interstitialUnit", Interstitial);
        Settings::Set("ads.rewardedUnit", Rewarded);
        Settings::Set("ads.bannerUnit", "test-banner");
        Settings::Set("ads.videoGameId", "1234567");
        // At 1/60 s a frame this is about 6 frames, and the show length below about 12. The load
        // has to stay the shorter one: a test below needs the next video to arrive while the
        // current one is still on screen.
        Settings::Set("ads.sim.delaySeconds", 0.1f);
        Settings::Set("ads.sim.showSeconds", 0.2f);
        Settings::Set("android.useIdentity", true);
        Settings::Set("host.playerClass", "test.HostPlayer");
        Scenes::Add("One", [] {});
        Scenes::Add("Two", [] {});
    }
    void TearDown() override {
        // The UI thread goes first, so that no toast work is still running while the runtime is
        // being reset.
        HostUiThread::Stop();
        Runtime::Reset();
        Settings::Reset();
    }

    // Adding the component is not enough: the clients do not exist until the frame below has run
    // the library's start. A caller that needs a loaded ad must still wait for it.
    static Ref<QuorvelSdk> MakeLibrary(const std::string& name = "Library") {
        Ref<SceneObject> o = SceneObject::Create(name);
        Ref<QuorvelSdk> sdk = o->AddComponent<QuorvelSdk>();
        Runtime::Frame();  // its start sets the networks up
        return sdk;
    }
    // Makes the library and waits until the rewarded client has its first video.
    static Ref<QuorvelSdk> LibraryWithLoadedVideo() {
        Ref<QuorvelSdk> sdk = MakeLibrary();
        // The start requests the first rewarded video itself, so waiting is enough. EXPECT is used
        // because the fatal ASSERT forms return without a value and do not compile in a function
        // that returns one.
        EXPECT_TRUE(Runtime::RunUntil([] { return QuorvelSdk::videoAd->IsLoaded(); }, 60));
        return sdk;
    }
    static bool VideoAdsReady() {
        return Runtime::RunUntil([] { return VideoAds::IsReady(); }, 120);
    }
    // The default of 30 frames is half a second at 1/60 s, longer than a simulated load and show
    // together (0.1 + 0.2 s), so a late result would have arrived by then. Tests that merely wait
    // for a result already on its way pass 2.
    static void Settle(int frames = 30) { Runtime::RunFrames(frames); }

    std::vector<std::string> ran;
    // The returned action adds its label to the list above, so a test sees both which actions ran
    // and in what order. It captures the fixture by pointer and must not run after the test has
    // ended.
    QuorvelSdk::Action Note(const std::string& what) {
        return [this, what] { ran.push_back(what); };
    }
};

// Walks one client through its cycle: an empty client turns the request into a load, a loaded one
// shows, and a close triggers load number two without a further request.
TEST_F(QuorvelSdkTest, TheFirstInterstitialOnlyLoadsTheNextShowsAndClosingLoadsAgain) {
    Ref<QuorvelSdk> sdk = MakeLibrary();
    EXPECT_EQ(MobileAds::LoadCount(Interstitial), 0) << "set-up loads no interstitial";
    sdk->ShowInterstitial();
    EXPECT_EQ(MobileAds::ShowingAdUnit(), "");
    EXPECT_EQ(MobileAds::LoadCount(Interstitial), 1);
    ASSERT_TRUE(Runtime::RunUntil([] { return QuorvelSdk::interstitialAd->IsLoaded(); }, 60));
    sdk->ShowInterstitial();
    EXPECT_EQ(MobileAds::ShowingAdUnit(), Interstitial);
    EXPECT_TRUE(MobileAds::Close(Interstitial));
    Runtime::Frame();
    EXPECT_EQ(MobileAds::LoadCount(Interstitial), 2) << "a close starts the next load at once";
}

// No frame runs between the two calls, so the first load is still pending at the second. The count
// of 2 pins that a pending load does not hold back another one.
TEST_F(QuorvelSdkTest, TwoInterstitialRequestsWithNothingLoadedStartTwoLoads) {
    Ref<QuorvelSdk> sdk = MakeLibrary();
    sdk->ShowInterstitial();
    sdk->ShowInterstitial();
    EXPECT_EQ(MobileAds::LoadCount(Interstitial), 2);
}

TEST_F(QuorvelSdkTest, OffAndroidThereIsNoInterstitialAndNoToast) {
    // Must come before MakeLibrary, as set-up decides whether to create the interstitial client at
    // all.
    Settings::Set("android.useIdentity", false);
    Ref<QuorvelSdk> sdk = MakeLibrary();
    EXPECT_FALSE(QuorvelSdk::interstitialAd);
    sdk->ShowInterstitial();
    Settle();
    EXPECT_EQ(MobileAds::LoadCount(Interstitial), 0);
    EXPECT_EQ(MobileAds::ShowingAdUnit(), "");
    EXPECT_TRUE(QuorvelSdk::videoAd) << "the rewarded client is made on every platform";

    // Called directly because the toast makes its own platform check, apart from the missing
    // interstitial client.
    QuorvelSdk::showToast(NoVideo);
    // Waiting for the UI thread first gives the empty list its meaning; otherwise a toast could
    // still be in the queue.
    EXPECT_TRUE(HostUiThread::WaitIdle(2));
    EXPECT_TRUE(HostBridge::Toasts().empty());
}

TEST_F(QuorvelSdkTest, AVideoAdsShowRunsTheActionOnlyWhenFinished) {
    // One row for each way a show can end: the call that ends it, how many times the action may
    // run, and the level and text of the line logged.
    struct Case {
        bool (*end)();
        int runs;
        LogLevel level;
        const char* log;
    } cases[] = {
        {VideoAds::Finish, 1, LogLevel::Info, "The ad was successfully shown."},
        {VideoAds::Skip, 0, LogLevel::Warning, "The ad was skipped before reaching the end."},
        {VideoAds::Fail, 0, LogLevel::Error, "The ad failed to be shown."},
    };
    MakeLibrary();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        ran.clear();
        // Needed in each pass, since the previous pass used up a show and the placement has to
        // report ready again.
        ASSERT_TRUE(VideoAdsReady());
        // Created inside the loop so that a line logged by an earlier row cannot satisfy this one.
        LogCapture log;
        QuorvelSdk::PlayVideo(Note("watched"));
        EXPECT_EQ(VideoAds::ShowingPlacement(), "rewardedVideo");
        EXPECT_TRUE(log.Has(LogLevel::Info, "Showing ad now..."));
        ASSERT_TRUE(c.end());
        Settle(2);
        EXPECT_EQ(static_cast<int>(ran.size()), c.runs);
        EXPECT_TRUE(log.Has(c.level, c.log)) << log.Dump();
        // Two more frames after the result was checked would reveal a result delivered twice.
        Settle(2);
        EXPECT_EQ(static_cast<int>(ran.size()), c.runs) << "one result per show";
    }
}

TEST_F(QuorvelSdkTest, WithoutVideoAdsTheMobileVideoPaysOnItsRewardNotOnAClose) {
    // With no fill the video-ads network has nothing to offer, so PlayVideo falls through to the
    // mobile-ads rewarded client.
    Settings::Set("ads.sim.videoFill", false);
    LibraryWithLoadedVideo();
    QuorvelSdk::PlayVideo(Note("first"));
    EXPECT_EQ(MobileAds::ShowingAdUnit(), Rewarded);
    // Closes without a reward, as a player does who leaves early; the pending action must be
    // discarded here and not wait for the next reward.
    ASSERT_TRUE(MobileAds::Close(Rewarded));
    Settle(2);
    EXPECT_TRUE(ran.empty()) << "closed before the reward";

    // The client is empty after a show: the next request gets the toast and starts a load.
    LogCapture log;
    QuorvelSdk::PlayVideo(Note("dropped"));
    EXPECT_TRUE(log.Has(LogLevel::Warning, NoVideo));
    EXPECT_EQ(MobileAds::ShowingAdUnit(), "");
    // Nothing but the dropped request can have started this load: unlike the interstitial, a
    // closed rewarded video is not reloaded by itself.
    ASSERT_TRUE(Runtime::RunUntil([] { return QuorvelSdk::videoAd->IsLoaded(); }, 60));

    QuorvelSdk::PlayVideo(Note("third"));
    ASSERT_TRUE(MobileAds::Reward(Rewarded));
    Settle(2);
    EXPECT_EQ(ran, std::vector<std::string>{"third"}) << "the last request's action only";
    ASSERT_TRUE(HostUiThread::WaitIdle(2));
    // Three requests were made and just the middle one found the client empty, hence a single
    // toast.
    ASSERT_EQ(HostBridge::Toasts().size(), 1u);
    EXPECT_EQ(HostBridge::Toasts()[0].text, NoVideo);
    EXPECT_EQ(HostBridge::Toasts()[0].duration, 1) << "the long toast";
}

// Three taps: video 1 shows; the second finds the client empty (toast and a load); the third,
// with the next video loaded while video 1 is still on screen, may not take over its pay.
TEST_F(QuorvelSdkTest, AWatchedVideoPaysItsOwnRequestOnce) {
    Settings::Set("ads.sim.videoFill", false);
    LibraryWithLoadedVideo();
    QuorvelSdk::PlayVideo(Note("first"));
    ASSERT_EQ(MobileAds::ShowingAdUnit(), Rewarded);
    // The client is empty while its video plays, so this request starts the next load. Its action
    // must be thrown away and must not replace the one waiting for video 1.
    QuorvelSdk::PlayVideo(Note("second"));
    ASSERT_TRUE(Runtime::RunUntil([] { return QuorvelSdk::videoAd->IsLoaded(); }, 60));
    ASSERT_EQ(MobileAds::ShowingAdUnit(), Rewarded) << "video 1 is still on screen";
    // The client now reports a loaded video although another is on screen. Storing this action
    // before knowing that the show can start would pay the third request for video 1.
    QuorvelSdk::PlayVideo(Note("third"));
    ASSERT_TRUE(MobileAds::Reward(Rewarded));
    Settle();
    EXPECT_EQ(ran, std::vector<std::string>{"first"});

    QuorvelSdk::PlayVideo(Note("fourth"));  // the video the third tap could not start
    ASSERT_TRUE(MobileAds::Reward(Rewarded));
    Settle();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "fourth"}));
}

TEST_F(QuorvelSdkTest, AVideoAdsRequestRefusedDuringAShowLeavesTheFirstPayToTheFirst) {
    MakeLibrary();
    ASSERT_TRUE(VideoAdsReady());
    QuorvelSdk::PlayVideo(Note("first"));
    ASSERT_EQ(VideoAds::ShowingPlacement(), "rewardedVideo");
    // ShowAd turns away a placement that is not ready with a warning, so readiness is forced here
    // to bring the second request as far as the network's own refusal.
    VideoAds::SetReady(true);  // the placement reports ready again while the video plays
    // The second argument runs on a finished show and the fourth on a failed one; the empty third
    // is left out of this test.
    QuorvelSdk::ShowAd("rewardedVideo", Note("second"), {}, Note("second failed"));
    Settle(2);
    EXPECT_EQ(ran, std::vector<std::string>{"second failed"}) << "refused: a failed result";
    ASSERT_TRUE(VideoAds::Finish());
    Settle(2);
    // The refusal reports first, while video 1 is still playing. Its result must reach the second
    // request's own callbacks and leave the first request's in place.
    EXPECT_EQ(ran, (std::vector<std::string>{"second failed", "first"}));
}

TEST_F(QuorvelSdkTest, AnActionWithAnOwnerIsDroppedWhenTheOwnerIsGone) {
    Settings::Set("ads.sim.videoFill", false);
    LibraryWithLoadedVideo();
    Ref<SceneObject> page = SceneObject::Create("Page");
    Ref<QuorvelSdk> owner = page->AddComponent<QuorvelSdk>();  // any behaviour will do
    // No frame runs between creating the owner and this call, so the owner is alive when the
    // request is made. That matters because a second library removes itself once frames run.
    QuorvelSdk::PlayVideo(Ref<Behaviour>(owner), Note("paid"));
    SceneObject::Destroy(page);  // a scene load while the video plays
    // Lets the destruction take effect before the reward arrives. The reward itself still succeeds
    // below; what is dropped is the action.
    Runtime::Frame();
    ASSERT_TRUE(MobileAds::Reward(Rewarded));
    Settle(2);
    EXPECT_TRUE(ran.empty());
}

TEST_F(QuorvelSdkTest, AnInterstitialCloseLoadsTheNextWithoutALibraryObject) {
    Ref<QuorvelSdk> sdk = MakeLibrary();
    sdk->ShowInterstitial();
    ASSERT_TRUE(Runtime::RunUntil([] { return QuorvelSdk::interstitialAd->IsLoaded(); }, 60));
    sdk->ShowInterstitial();
    // Destroyed while the interstitial is on screen. The client is static and outlives the object,
    // so its close handler may not rely on a live library.
    SceneObject::Destroy(Ref<SceneObject>(sdk->Object()));
    Runtime::Frame();
    // Guards the premise: with an instance still around, the load count below would prove nothing.
    ASSERT_FALSE(QuorvelSdk::Instance());
    ASSERT_TRUE(MobileAds::Close(Interstitial));
    Settle(2);
    EXPECT_EQ(MobileAds::LoadCount(Interstitial), 2);
}

// MakeLibrary is left out on purpose, so no start has run. A request must cope with that: its
// action is dropped and the player still gets the toast.
TEST_F(QuorvelSdkTest, ARequestBeforeSetUpGoesStraightToTheToast) {
    Settings::Set("ads.sim.videoFill", false);
    LogCapture log;
    QuorvelSdk::PlayVideo(Note("never"));
    QuorvelSdk::PlayVideo(Note("never"));
    Settle();
    EXPECT_TRUE(ran.empty());
    int warned = 0;
    // Counts exact matches, because a plain search would be satisfied by one warning where two are
    // expected.
    for (const LogEntry& e : log.Entries()) warned += e.text == NoVideo ? 1 : 0;
    EXPECT_EQ(warned, 2) << log.Dump();
    ASSERT_TRUE(HostUiThread::WaitIdle(2));
    EXPECT_EQ(HostBridge::Toasts().size(), 2u) << "two requests post two toasts";
}

TEST_F(QuorvelSdkTest, ShowAdWithAnEmptyZoneUsesTheDefaultPlacement) {
    MakeLibrary();
    LogCapture log;
    QuorvelSdk::ShowAd("", Note("finished"));
    // The network is not ready this early, so the request ends in a warning. The zone named in it
    // shows that the empty string was replaced before the readiness check.
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "Unable to show ad. The ad placement zone default is not ready."))
        << log.Dump();
    ASSERT_TRUE(VideoAdsReady());
    QuorvelSdk::ShowAd("", Note("finished"), {}, {}, Note("continue"));
    EXPECT_EQ(VideoAds::ShowingPlacement(), "default");
    ASSERT_TRUE(VideoAds::Finish());
    Settle(2);
    // The fifth argument runs after the finished action. A single \"finished\" also proves that
    // the earlier, refused request left nothing behind.
    EXPECT_EQ(ran, (std::vector<std::string>{"finished", "continue"}));
}

TEST_F(QuorvelSdkTest, ASecondLibraryDestroysItselfAndTheNetworksAreSetUpOnce) {
    int made = 0;
    // The counter tells how often the factory ran, which a second library must not increase.
    Resources::Register("LibraryUi", [&made] {
        ++made;
        return SceneObject::Create("LibraryUi");
    });
    Ref<SceneObject> first = SceneObject::Create("First");
    // Assigned before the frame, so the library's start already finds the UI it has to create.
    first->AddComponent<QuorvelSdk>()->moregameObj = Resources::Load("LibraryUi");
    Runtime::Frame();
    ASSERT_TRUE(QuorvelSdk::Instance());
    EXPECT_EQ(first->Name(), "QuorvelSdk");
    EXPECT_EQ(made, 1);

    LogCapture log;
    Ref<SceneObject> second = SceneObject::Create("Second");
    second->AddComponent<QuorvelSdk>()->moregameObj = Resources::Load("LibraryUi");
    Runtime::Frame();
    EXPECT_FALSE(second) << "the duplicate removed its whole object";
    EXPECT_EQ(made, 1) << "no second UI template";
    // Set-up requests one rewarded video, so a second set-up would show here as a count of 2.
    EXPECT_EQ(MobileAds::LoadCount(Rewarded), 1) << "no second set-up";
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Dump();

    Scenes::Load("Two");
    Runtime::Frame();
    EXPECT_TRUE(first) << "the library survives scene loads";
    EXPECT_TRUE(QuorvelSdk::Instance());
}

TEST_F(QuorvelSdkTest, InstanceFindsALiveLibraryWhenTheRegisteredOneIsGone) {
    Ref<QuorvelSdk> sdk = MakeLibrary();
    SceneObject::Destroy(Ref<SceneObject>(sdk->Object()));
    Runtime::Frame();
    // Asking for the instance must give an empty reference and not create a library on demand.
    EXPECT_FALSE(QuorvelSdk::Instance()) << "none is left";
    Ref<QuorvelSdk> next = MakeLibrary("Later");
    EXPECT_EQ(QuorvelSdk::Instance().Raw(), next.Raw());
    EXPECT_TRUE(next->Object().ActiveSelf());
}

TEST_F(QuorvelSdkTest, TheCoolDownReadsBackWhatItWroteAndShowsMinutesAndSeconds) {
    // Frozen before the library starts, so time moves by the Advance calls alone and the texts
    // below can be compared exactly.
    WallClock::Freeze(*DateTime::FromFields(2026, 12, 30, 9, 0, 0, DateTimeKind::Utc));
    Prefs::SetString(QuorvelSdk::watchVideoTimeTag, "not a time");
    MakeLibrary();
    EXPECT_EQ(QuorvelSdk::nextWatchDateTime, WallClock::Now()) << "unreadable: counts as now";
    // The stored time equals the present here, and that does not yet count as over: the clock has
    // to pass it.
    EXPECT_FALSE(QuorvelSdk::IsCoolingDownOver());

    WallClock::Advance(0.25);  // a fraction of a second must survive the stored text
    // Puts the next watch time one hour ahead: 60:00 remain, which reads 00:00 with the hour left
    // out. After 61 s, 3600 - 61 = 3539 s remain, or 58 min 59 s; another 3600 s puts the clock 61
    // s past the end.
    QuorvelSdk::SetLastWatchTime();
    const DateTime stored = QuorvelSdk::nextWatchDateTime;
    EXPECT_EQ(QuorvelSdk::GetCoolingDownTime(), "00:00") << "whole hours are not shown";
    WallClock::Advance(61);
    EXPECT_EQ(QuorvelSdk::GetCoolingDownTime(), "58:59");
    WallClock::Advance(3600);
    EXPECT_TRUE(QuorvelSdk::IsCoolingDownOver());

    // The next start of the game reads back exactly the time it stored.
    SceneObject::Destroy(Ref<SceneObject>(QuorvelSdk::Instance()->Object()));
    Runtime::Frame();
    // These statics outlive the object. Clearing the flag lets set-up run again, and clearing the
    // time makes sure the value compared below came from the stored text.
    QuorvelSdk::IsAdInitDone = false;
    QuorvelSdk::nextWatchDateTime = DateTime();
    MakeLibrary("NextStart");
    // Ticks are compared so that losing the quarter second in the stored text would fail the test.
    EXPECT_EQ(QuorvelSdk::nextWatchDateTime.Ticks(), stored.Ticks())
        << Prefs::GetString("watchVideoTime");
}

TEST_F(QuorvelSdkTest, TheBundledAccountIdsTakeTheNetworksForms) {
    // Drops the test units from SetUp; otherwise they could hide what the bundled file holds.
    Settings::Reset();
    const char* root = std::getenv("RAILGAME_SOURCE_DIR");
    ASSERT_TRUE(Settings::LoadDefaults(std::string(root ? root : ".") + "/content/settings.json"));
    // The length check also rejects an empty string, in which the search for a non-digit would
    // find nothing.
    auto digits = [](const std::string& s, std::size_t n) {
        return s.size() == n && s.find_first_not_of("0123456789") == std::string::npos;
    };
    const std::string prefix = "sim-app-pub-";  // the simulated network's fixed prefix
    std::set<std::string> units, publishers;
    for (const char* key : {"ads.interstitialUnit", "ads.bannerUnit", "ads.rewardedUnit"}) {
        const std::string id = Settings::GetString(key);
        // The prefix has 12 characters and the publisher number 16, so the slash sits at index 28.
        // Slash and unit number add 11, for a full length of 39.
        const std::size_t slash = prefix.size() + 16;
        // The length is tested before the character at the slash is read, so a short id fails
        // without an access past its end.
        const bool ok = id.rfind(prefix, 0) == 0 && id.size() == slash + 11 && id[slash] == '/' &&
                        digits(id.substr(prefix.size(), 16), 16) &&
                        digits(id.substr(slash + 1), 10);
        EXPECT_TRUE(ok) << key << " is '" << id << "'";
        units.insert(id);
        publishers.insert(id.substr(0, slash));
    }
    EXPECT_EQ(units.size(), 3u) << "three distinct units";
    EXPECT_EQ(publishers.size(), 1u) << "of one publisher";
    EXPECT_TRUE(digits(Settings::GetString("ads.videoGameId"), 7));
}

}  // namespace
