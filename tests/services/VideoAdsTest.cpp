// The simulated video-ads network: initialisation, readiness, one result per show, hooks.
#include <gtest/gtest.h>

#include <vector>

#include "platform/services/VideoAds.h"
#include "tests/services/ServicesFixture.h"

namespace platform {
namespace {

class VideoAdsTest : public test::ServicesTest {
  protected:
    void SetUp() override {
        ServicesTest::SetUp();
        // Short simulated times let a load and a show finish within the frame limits that the
        // tests give to RunUntil.
        Settings::Set("ads.sim.delaySeconds", 0.5f);
        Settings::Set("ads.sim.showSeconds", 1.0f);
    }
    std::vector<VideoAdResult> results;
    // Each call appends to results, so a missing or repeated callback shows in the size of the
    // vector. The returned function holds a pointer to the fixture and must not be called after
    // the test ends.
    std::function<void(VideoAdResult)> Collect() {
        return [this](VideoAdResult r) { results.push_back(r); };
    }
    // A failed ASSERT_TRUE leaves only this helper; the calling test carries on with its next
    // line.
    void InitializeAndWaitReady() {
        VideoAds::Initialize("1234567", false);
        ASSERT_TRUE(Runtime::RunUntil([] { return VideoAds::IsReady(); }, 200));
    }
};

TEST_F(VideoAdsTest, InitialisesThenReadiesItsDefaultPlacementInLaterFrames) {
    VideoAds::Initialize("1234567", true);
    EXPECT_FALSE(VideoAds::IsInitialized()) << "initialisation completes in a later frame";
    EXPECT_EQ(VideoAds::GameId(), "1234567");
    EXPECT_TRUE(VideoAds::IsTestMode());
    EXPECT_TRUE(VideoAds::IsSupported());
    ASSERT_TRUE(Runtime::RunUntil([] { return VideoAds::IsInitialized(); }, 100));
    // Being initialised and being ready are two stages: the default placement still has to load
    // once initialisation is done.
    EXPECT_FALSE(VideoAds::IsReady());
    ASSERT_TRUE(Runtime::RunUntil([] { return VideoAds::IsReady(); }, 100));
}

TEST_F(VideoAdsTest, AShowGivesOneResultAfterItsTimeThenReadiesAgain) {
    InitializeAndWaitReady();
    VideoAds::Show("rewardedVideo", Collect());
    EXPECT_TRUE(VideoAds::IsShowing());
    EXPECT_EQ(VideoAds::ShowingPlacement(), "rewardedVideo");
    EXPECT_FALSE(VideoAds::IsReady());
    EXPECT_TRUE(results.empty()) << "the result never comes inside Show";
    ASSERT_TRUE(Runtime::RunUntil([&] { return !results.empty(); }, 100));
    EXPECT_EQ(results, std::vector<VideoAdResult>{VideoAdResult::Finished});
    EXPECT_FALSE(VideoAds::IsShowing());
    ASSERT_TRUE(Runtime::RunUntil([] { return VideoAds::IsReady(); }, 100));
    // The extra frames give a second callback the time to arrive before the count is checked.
    Runtime::RunFrames(100);
    EXPECT_EQ(results.size(), 1u) << "exactly one result per show";
}

TEST_F(VideoAdsTest, HooksEndTheShowWithTheirResultInTheNextFrame) {
    InitializeAndWaitReady();
    struct Case {
        bool (*hook)();
        VideoAdResult result;
    };
    for (const Case& c :
         {Case{VideoAds::Skip, VideoAdResult::Skipped}, Case{VideoAds::Fail, VideoAdResult::Failed},
          Case{VideoAds::Finish, VideoAdResult::Finished}}) {
        results.clear();
        // The show in the previous round used up the loaded ad, so readiness is forced here
        // instead of waiting for the next load.
        VideoAds::SetReady(true);
        VideoAds::Show("", Collect());
        // An empty placement name stands for "default".
        EXPECT_EQ(VideoAds::ShowingPlacement(), "default");
        // A hook returns true when there was a show to end. The callback still waits for the next
        // frame, so results stays empty until Runtime::Frame runs.
        ASSERT_TRUE(c.hook());
        EXPECT_TRUE(results.empty());
        Runtime::Frame();
        EXPECT_EQ(results, std::vector<VideoAdResult>{c.result});
    }
    EXPECT_FALSE(VideoAds::Finish()) << "nothing is showing";
}

TEST_F(VideoAdsTest, ShowingWhenNotReadyFailsInALaterFrame) {
    LogCapture log;
    // Nothing was initialised, yet the caller still gets its one result through the callback and
    // not inside Show, just as with a real show.
    VideoAds::Show("", Collect());
    EXPECT_TRUE(results.empty());
    Runtime::Frame();
    EXPECT_EQ(results, std::vector<VideoAdResult>{VideoAdResult::Failed});
    EXPECT_TRUE(log.Has(LogLevel::Warning, "placement 'default' cannot show now (not initialised)"))
        << log.Dump();
}

TEST_F(VideoAdsTest, ThePlayersSettingDecidesTheResultAndSetReadyHoldsReadiness) {
    Settings::Set("ads.sim.playerAction", "skip");
    InitializeAndWaitReady();
    VideoAds::SetReady(false);
    EXPECT_FALSE(VideoAds::IsReady());
    // The frames would be enough for a normal load, so staying not ready shows that
    // SetReady(false) holds the loading back.
    Runtime::RunFrames(100);
    EXPECT_FALSE(VideoAds::IsReady()) << "not ready stays until set or a show ends";
    VideoAds::SetReady(true);
    VideoAds::Show("", Collect());
    ASSERT_TRUE(Runtime::RunUntil([&] { return !results.empty(); }, 100));
    EXPECT_EQ(results, std::vector<VideoAdResult>{VideoAdResult::Skipped});
}

TEST_F(VideoAdsTest, AnEmptyGameIdIsAnErrorAndASecondInitialisationIsIgnored) {
    LogCapture log;
    VideoAds::Initialize("", false);
    Runtime::RunFrames(60);
    EXPECT_FALSE(VideoAds::IsInitialized());
    EXPECT_TRUE(log.HasError("set ads.videoGameId")) << log.Dump();
    // The refused empty id left nothing initialised, so this call is accepted. The next one is
    // ignored although no frame has run in between: the guard works from the first accepted call,
    // not from the completed initialisation.
    VideoAds::Initialize("1111111", false);
    VideoAds::Initialize("2222222", true);
    EXPECT_EQ(VideoAds::GameId(), "1111111");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "already initialised")) << log.Dump();
}

}  // namespace
}  // namespace platform
