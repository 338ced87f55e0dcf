// The simulated mobile-ads network: loads, shows, events in later frames and in order, hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/services/InterstitialAd.h"
#include "platform/services/MobileAds.h"
#include "platform/services/RewardedAd.h"
#include "tests/services/ServicesFixture.h"

namespace platform {
namespace {

class MobileAdsTest : public test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        Settings::Set("ads.sim.delaySeconds", 0.5f);  // 30 frames
        Settings::Set("ads.sim.showSeconds", 1.0f);   // 60 frames
    }
    std::vector<std::string> journal;
    void Note(const std::string& what) {
        journal.push_back(what + "@" + std::to_string(Time::FrameCount()));
    }
};

TEST_F(MobileAdsTest, AnInterstitialLoadsShowsAndClosesInLaterFramesOnly) {
    InterstitialAd ad("unit-i");
    ad.AddClosedHandler([&] { Note("closed"); });
    ad.Load();
    EXPECT_FALSE(ad.IsLoaded()) << "a load never completes inside Load";
    ASSERT_TRUE(Runtime::RunUntil([&] { return ad.IsLoaded(); }, 100));
    EXPECT_NEAR(static_cast<double>(Time::FrameCount()), 30, 1) << "after ads.sim.delaySeconds";

    ad.Show();
    EXPECT_TRUE(ad.IsShowing());
    EXPECT_FALSE(ad.IsLoaded()) << "a shown advert is used up";
    EXPECT_EQ(MobileAds::ShowingAdUnit(), "unit-i");
    EXPECT_TRUE(journal.empty()) << "closed never runs inside Show";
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
    EXPECT_TRUE(MobileAds::FailLoad("unit-i"));
    EXPECT_TRUE(MobileAds::CompleteLoad("unit-i"));
    EXPECT_FALSE(MobileAds::CompleteLoad("unit-i")) << "only two loads were pending";
    EXPECT_FALSE(ad.IsLoaded()) << "a hook acts in a later frame, not inside the call";
    Runtime::Frame();
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "interstitial 'unit-i' failed to load: no fill"))
        << log.Dump();

    ad.Show();
    EXPECT_TRUE(MobileAds::Close("unit-i"));
    EXPECT_TRUE(journal.empty());
    Runtime::Frame();
    EXPECT_EQ(journal, std::vector<std::string>{"closed@2"});
    EXPECT_FALSE(MobileAds::Close("unit-i")) << "nothing is showing any more";
}

TEST_F(MobileAdsTest, WithoutFillNothingLoadsAndShowDoesNothing) {
    Settings::Set("ads.sim.fill", false);
    InterstitialAd ad("unit-i");
    ad.AddClosedHandler([&] { Note("closed"); });
    LogCapture log;
    ad.Load();
    Runtime::RunFrames(40);
    EXPECT_FALSE(ad.IsLoaded());
    ad.Show();
    EXPECT_FALSE(ad.IsShowing());
    Runtime::RunFrames(80);
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "is not loaded, so Show does nothing")) << log.Dump();
}

TEST_F(MobileAdsTest, ARewardedVideoRewardsOnlyWhenWatchedToTheEnd) {
    struct Case {
        const char* action;
        bool rewarded;
    };
    for (const Case& c : {Case{"watch", true}, Case{"close", false}, Case{"skip", false}}) {
        Settings::Set("ads.sim.playerAction", c.action);
        RewardedAd video;
        int rewards = 0;
        video.AddRewardHandler([&](const AdReward&) { ++rewards; });
        video.Load("unit-r");
        ASSERT_TRUE(Runtime::RunUntil([&] { return video.IsLoaded(); }, 100));
        video.Show();
        EXPECT_EQ(rewards, 0) << "the reward never comes inside Show";
        ASSERT_TRUE(Runtime::RunUntil([&] { return !video.IsShowing(); }, 100));
        EXPECT_EQ(rewards, c.rewarded ? 1 : 0) << c.action;
    }
}

TEST_F(MobileAdsTest, ARemovedHandlerIsNotCalledAndReAddingSubscribesOnce) {
    RewardedAd video;
    std::vector<int> calls;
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
    EXPECT_EQ(calls, std::vector<int>{2});
}

TEST_F(MobileAdsTest, EventsOfSeveralAdvertsArriveInTheOrderTheyHappened) {
    InterstitialAd ad("unit-i");
    RewardedAd video;
    ad.AddClosedHandler([&] { Note("closed"); });
    video.AddRewardHandler([&](const AdReward&) { Note("reward"); });
    ad.Load();
    video.Load("unit-r");
    MobileAds::CompleteLoad("unit-r");
    MobileAds::CompleteLoad("unit-i");
    Runtime::Frame();
    ASSERT_TRUE(ad.IsLoaded() && video.IsLoaded());
    video.Show();
    ad.Show();
    MobileAds::Close("unit-i");
    MobileAds::Reward("unit-r");
    Runtime::Frame();
    std::vector<std::string> expected = {"closed@2", "reward@2"};
    EXPECT_EQ(journal, expected);
}

TEST_F(MobileAdsTest, AnAdvertWithoutAnAdUnitIdLoadsNothing) {
    LogCapture log;
    InterstitialAd ad("");
    ad.Load();
    Runtime::RunFrames(40);
    EXPECT_FALSE(ad.IsLoaded());
    EXPECT_EQ(MobileAds::LoadCount(""), 0);
    EXPECT_TRUE(log.HasError("has no ad-unit id")) << log.Dump();
}

TEST_F(MobileAdsTest, AnAdvertDestroyedWhileLoadingReceivesNothing) {
    int closed = 0;
    {
        InterstitialAd ad("unit-i");
        ad.AddClosedHandler([&] { ++closed; });
        ad.Load();
    }
    Runtime::RunFrames(40);
    EXPECT_FALSE(MobileAds::CompleteLoad("unit-i"));
    EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace platform
