// A first run through the real scenes in one process: the first scene's welcome gift, its claim,
// the wait, and the menu page showing the starting coins with the gift.
#include <gtest/gtest.h>

#include "content/scenes/FirstScene.h"
#include "frontend/Showcoins.h"
#include "liveops/AdManager.h"
#include "liveops/WelcomeGiftPage.h"
#include "platform/core/Time.h"
#include "tests/e2e/PlayDriver.h"

using namespace e2e;

namespace {

class FirstRunTest : public ::testing::Test {
  protected:
    void SetUp() override { PlayDriver::Begin(); }
    void TearDown() override { PlayDriver::End(); }
    PlayDriver play;
};

}  // namespace

TEST_F(FirstRunTest, TheClaimedGiftIsOnTheMenusCoinLabelEightSecondsAfterThePageCloses) {
    Scenes::Load(0);
    play.Seconds(1);
    ASSERT_TRUE(WelcomeGiftPage::instance &&
                WelcomeGiftPage::instance->Object().ActiveInHierarchy());
    play.TapUi("ClaimBtn");
    const double closed = Time::Now();
    ASSERT_TRUE(play.Until([] { return Scenes::Active().name == "Menupage"; }, 10));
    EXPECT_NEAR(Time::Now() - closed, 8, 0.1);
    play.Frames(2);
    ASSERT_TRUE(Showcoins::Obj);
    EXPECT_EQ(Showcoins::Obj->_Currettext->GetText(),
              std::to_string(1000 + content::FirstScene::WelcomeGiftReward));
    EXPECT_FALSE(AdManager::instance->Loading->ActiveInHierarchy());
}
