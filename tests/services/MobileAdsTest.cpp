// The simulated mobile-ads network: loads, shows, events in later frames and in order, hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/BannerView.h"
#include "platform/services/InterstitialAd.h"
#include "platform/services/MobileAds.h"
#include "platform/services/RewardedAd.h"
#include "platform/services/VideoAds.h"
#include "tests/services/ServicesFixture.h"

namespace platform {
namespace {

class MobileAdsTest : public test::ServicesTest {
  protected:
    // The delays are in seconds, and the tests count frames at 60 a second: 0.5 s is 30 frames and
    // 1 s is 60.
    void SetUp() override {
        ServicesTest::SetUp();
        Settings::Set("ads.sim.delaySeconds", 0.5f);  // 30 frames
        Settings::Set("ads.sim.showSeconds", 1.0f);   // 60 frames
    }
    std::vector<std::string> journal;
    // Adds the current frame to each entry, so "closed@2" checks the event and its timing in one
    // comparison.
    void Note(const std::string& what) {
        journal.push_back(what + "@" + std::to_string(Time::FrameCount()));
    }
};

TEST_F(MobileAdsTest, AnInterstitialLoadsShowsAndClosesInLaterFramesOnly) {
    InterstitialAd ad("unit-i");
    ad.AddClosedHandler([&] { Note("closed"); });
    ad.Load();
    EXPECT_FALSE(ad.IsLoaded()) << "a load never completes inside Load";
    // The limit of 100 frames is well above the expected 30, so a late load fails the check below
    // instead of this wait.
    ASSERT_TRUE(Runtime::RunUntil([&] { return ad.IsLoaded(); }, 100));
    EXPECT_NEAR(static_cast<double>(Time::FrameCount()), 30, 1) << "after ads.sim.delaySeconds";

    ad.Show();
    EXPECT_TRUE(ad.IsShowing());
    EXPECT_FALSE(ad.IsLoaded()) << "a shown advert is used up";
    EXPECT_EQ(MobileAds::ShowingAdUnit(), "unit-i");
    EXPECT_TRUE(journal.empty()) << "closed never runs inside Show";
    // The show time is measured from here, as about 30 frames have already gone into loading.
    long long shownAt = Time::FrameCount();
    ASSERT_TRUE(Runtime::RunUntil([&] { return !journal.empty(); }, 100));
    EXPECT_NEAR(static_cast<double>(Time::FrameCount() - shownAt), 60, 1);
    EXPECT_FALSE(ad.IsShowing());
    EXPECT_EQ(MobileAds::ShowingAdUnit(), "");
}

TEST_F(MobileAdsTest, HooksSettleLoadsAndShowsInTheNextFrame) {
    InterstitialAd ad("unit-i");
    ad.AddClosedHandler([&] { Note("closed"); });
    ad.Load();
    ad.Load();
    EXPECT_EQ(MobileAds::LoadCount("unit-i"), 2) << "two requests are two loads";
    LogCapture log;
    // The hooks settle pending loads without waiting for the simulated delay. Each call uses up
    // one load, so the third finds none and returns false.
    EXPECT_TRUE(MobileAds::FailLoad("unit-i"));
    EXPECT_TRUE(MobileAds::CompleteLoad("unit-i"));
    EXPECT_FALSE(MobileAds::CompleteLoad("unit-i")) << "only two loads were pending";
    EXPECT_FALSE(ad.IsLoaded()) << "a hook acts in a later frame, not inside the call";
    Runtime::Frame();
    // One of the two loads failed and the other succeeded in the same frame; the failure does not
    // undo the success.
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "interstitial 'unit-i' failed to load: no fill"))
        << log.Dump();

    ad.Show();
    EXPECT_TRUE(MobileAds::Close("unit-i"));
    EXPECT_TRUE(journal.empty());
    Runtime::Frame();
    // Frame 1 settled the loads and frame 2 delivers the close.
    EXPECT_EQ(journal, std::vector<std::string>{"closed@2"});
    EXPECT_FALSE(MobileAds::Close("unit-i")) << "nothing is showing any more";
}

TEST_F(MobileAdsTest, WithoutFillNothingLoadsAndShowDoesNothing) {
    Settings::Set("ads.sim.fill", false);
    InterstitialAd ad("unit-i");
    ad.AddClosedHandler([&] { Note("closed"); });
    LogCapture log;
    ad.Load();
    // Forty frames go past the 30-frame load delay, so a load that was going to finish would have
    // done so.
    Runtime::RunFrames(40);
    EXPECT_FALSE(ad.IsLoaded());
    ad.Show();
    EXPECT_FALSE(ad.IsShowing());
    // Longer than the 60 frames a show lasts, so a closed event from a show that should not have
    // begun would appear here.
    Runtime::RunFrames(80);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "is not loaded, so Show does nothing")) << log.Dump();
}

TEST_F(MobileAdsTest, ARewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* action;
        bool rewarded;
    };
    // The three ways a viewer can end a video; only "watch" earns the reward.
    for (const Case& c : {Case{"watch", true}, Case{"close", false}, Case{"skip", false}}) {
        Settings::Set("ads.sim.playerAction", c.action);
        // A new advert in each pass, so handlers and counts do not carry over between actions.
        RewardedAd video;
        int rewards = 0;
        video.AddRewardHandler([&](const AdReward&) { ++rewards; });
        video.Load("unit-r");
        ASSERT_TRUE(Runtime::RunUntil([&] { return video.IsLoaded(); }, 100));
        video.Show();
        EXPECT_EQ(rewards, 0) << "the reward never comes inside Show";
        // Waits for the show to end before counting, so a zero for "close" or "skip" is not merely
        // a reward that has yet to come.
        ASSERT_TRUE(Runtime::RunUntil([&] { return !video.IsShowing(); }, 100));
        EXPECT_EQ(rewards, c.rewarded ? 1 : 0) << c.action;
    }
}

TEST_F(MobileAdsTest, ARemovedHandlerIsNotCalledAndReAddingSubscribesOnce) {
    RewardedAd video;
    std::vector<int> calls;
    // The returned id is what removal needs. Removing the same id twice reports false the second
    // time.
    int first = video.AddRewardHandler([&](const AdReward&) { calls.push_back(1); });
    EXPECT_TRUE(video.RemoveRewardHandler(first));
    EXPECT_FALSE(video.RemoveRewardHandler(first));
    video.AddRewardHandler([&](const AdReward&) { calls.push_back(2); });
    video.Load("unit-r");
    MobileAds::CompleteLoad("unit-r");
    Runtime::Frame();
    video.Show();
    EXPECT_TRUE(MobileAds::Reward("unit-r"));
    Runtime::Frame();
    // A single 2 shows both that the removed handler stayed silent and that the new one ran once.
    EXPECT_EQ(calls, std::vector<int>{2});
}

// As on a device, one advert is on screen at a time, whichever network shows it.
TEST_F(MobileAdsTest, AShowWhileAnotherAdvertIsOnScreenIsRefusedAndTheAdvertStaysLoaded) {
    VideoAds::Initialize("1234567", false);
    // Initialization also finishes in a later frame, so the test must run frames before using the
    // video network.
    ASSERT_TRUE(Runtime::RunUntil([] { return VideoAds::IsInitialized(); }, 100));
    InterstitialAd ad("unit-i");
    RewardedAd video;
    std::vector<std::string> events;
    ad.AddClosedHandler([&] { events.push_back("closed"); });
    video.AddRewardHandler([&](const AdReward&) { events.push_back("reward"); });
    ad.Load();
    video.Load("unit-r");
    // Completed in the opposite order to the loads: a hook finds its advert by ad-unit id.
    MobileAds::CompleteLoad("unit-r");
    MobileAds::CompleteLoad("unit-i");
    Runtime::Frame();
    ASSERT_TRUE(ad.IsLoaded() && video.IsLoaded());
    video.Show();
    LogCapture log;
    ad.Show();
    EXPECT_FALSE(ad.IsShowing());
    EXPECT_TRUE(ad.IsLoaded()) << "a refused advert is not used up";
    EXPECT_TRUE(log.Has(LogLevel::Warning, "another advert is on screen")) << log.Dump();
    bool videoResult = false;
    // Makes a video available, so that having none ready is not the reason for the refusal below.
    VideoAds::SetReady(true);
    // The flag turns true only for the Failed result; any other result leaves it false and fails
    // the later check.
    VideoAds::Show("", [&](VideoAdResult r) { videoResult = r == VideoAdResult::Failed; });
    EXPECT_FALSE(VideoAds::IsShowing()) << "the video-ads network refuses too";
    EXPECT_TRUE(log.Has(LogLevel::Warning, "an advert is showing")) << log.Dump();

    // Rewarding also ends the video, which frees the screen for the interstitial.
    EXPECT_TRUE(MobileAds::Reward("unit-r"));
    Runtime::Frame();
    EXPECT_TRUE(videoResult) << "the refused placement reports failed";
    // No new load is requested: the advert refused earlier is still loaded and can be shown now.
    ad.Show();
    EXPECT_TRUE(MobileAds::Close("unit-i"));
    Runtime::Frame();
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "closed"}));
}

TEST_F(MobileAdsTest, ABannerShowsOnlyOnceLoadedAndHides) {
    BannerView banner("unit-b", BannerPosition::Bottom);
    banner.Show();
    EXPECT_FALSE(banner.IsVisible()) << "nothing to show before a load";
    banner.Load();
    EXPECT_FALSE(banner.IsLoaded()) << "a load never completes inside Load";
    ASSERT_TRUE(Runtime::RunUntil([&] { return banner.IsLoaded(); }, 100));
    // Show is not called again: the request made before the load is remembered and takes effect
    // once the banner has loaded.
    EXPECT_TRUE(banner.IsVisible());
    banner.Hide();
    EXPECT_FALSE(banner.IsVisible());
}

TEST_F(MobileAdsTest, AnAdvertWithoutAnAdUnitIdLoadsNothing) {
    LogCapture log;
    InterstitialAd ad("");
    ad.Load();
    Runtime::RunFrames(40);
    EXPECT_FALSE(ad.IsLoaded());
    // The request is turned down before it counts as a load, so there is nothing for a hook to
    // settle either.
    EXPECT_EQ(MobileAds::LoadCount(""), 0);
    EXPECT_TRUE(log.HasError("has no ad-unit id")) << log.Dump();
}

TEST_F(MobileAdsTest, AnAdvertDestroyedWhileLoadingReceivesNothing) {
    int closed = 0;
    {
        // The inner block destroys the advert while its load is still pending.
        InterstitialAd ad("unit-i");
        ad.AddClosedHandler([&] { ++closed; });
        ad.Load();
    }
    // Runs past the 30-frame delay, so the abandoned load would have come due by now.
    Runtime::RunFrames(40);
    EXPECT_FALSE(MobileAds::CompleteLoad("unit-i"));
    EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace platform
