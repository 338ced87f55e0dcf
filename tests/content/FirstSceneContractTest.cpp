// The first scene against what the live-operations code looks up in it: scene 0 of the list,
// the kept-alive root with its behaviours and settings, the loading panel, the pop-ups active at
// load (so they register), the host's receiver under its configured name, the library object.
#include <string>

#include "content/Content.h"
#include "content/scenes/FirstScene.h"
#include "liveops/AdManager.h"
#include "liveops/CallbacksController.h"
#include "liveops/CoinsAddedPopUp.h"
#include "liveops/FacebookController.h"
#include "liveops/PlayServicesController.h"
#include "liveops/SceneKeeper.h"
#include "liveops/WebViewController.h"
#include "liveops/WelcomeGiftPage.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/present/Button.h"
#include "platform/present/Canvas.h"
#include "platform/present/UIHitTester.h"
#include "platform/services/Prefs.h"
#include "promo/QuorvelSdk.h"
#include "tests/content/ContentFixture.h"

using namespace platform;

namespace {

// Each test starts with scene 0 loaded from an empty store and one frame run, so the instance
// pointers it reads are those of a fresh first scene.
class FirstSceneContractTest : public contenttest::ContentTest {
  protected:
    void SetUp() override {
        // Comes first because it resets the runtime; the content is registered and the scene
        // requested on the clean state.
        ContentTest::SetUp();
        Log::SetEcho(false);
        Prefs::Close();  // an in-memory store: a first run
        content::RegisterAll();
        Scenes::Load(0);
        // Load only requests the scene; this frame brings it in and lets its behaviours register
        // themselves.
        Runtime::Frame();
    }
    void TearDown() override {
        ContentTest::TearDown();
        Prefs::Close();
    }
};

}  // namespace

TEST_F(FirstSceneContractTest, TheRootCarriesTheManagerItsSatellitesAndTheirSettings) {
    EXPECT_EQ(Scenes::NameOf(0), content::FirstScene::Name);
    EXPECT_EQ(Scenes::NameOf(1), "Menupage");
    // Stops the test if the manager is absent, because the next line goes through the pointer.
    ASSERT_TRUE(AdManager::instance);
    SceneObject& root = AdManager::instance->Object();
    EXPECT_EQ(root.Name(), "AdManager");
    EXPECT_EQ(root.ParentObject(), nullptr);
    // The four references have different types, so each is turned into a bool to fit one list.
    for (bool present :
         {bool(root.GetComponent<SceneKeeper>()), bool(root.GetComponent<CallbacksController>()),
          bool(root.GetComponent<PlayServicesController>()),
          bool(root.GetComponent<FacebookController>())})
        EXPECT_TRUE(present);
    const AdManager& m = *AdManager::instance;
    // Compared with the settings, not with literal addresses, so a changed setting needs no change
    // here.
    EXPECT_EQ(m.AllCommonUrl, Settings::GetString("docs.commonConfigUrl"));
    EXPECT_EQ(m.MenuAdUrl, Settings::GetString("docs.menuAdUrl"));
    // The comparison above would also hold for two empty strings; this rules that out.
    EXPECT_FALSE(m.AllCommonUrl.empty());
    // The rewards may be tuned, but a zero or negative one fails.
    EXPECT_GT(m.WelcomeGiftReward, 0);
    EXPECT_GT(m.RewardToWatchAnotherVideo, 0);
    EXPECT_EQ(m.Game_Category, AdManager::GameCategory::Driving);
    EXPECT_EQ(m.menuAdDelay, 1);
    ASSERT_TRUE(m.Loading);
    EXPECT_TRUE(m.Loading->GetTransform().IsChildOf(root.GetTransform()));
}

TEST_F(FirstSceneContractTest, ThePopUpsRegisteredUnderTheRootAndTheReceiverHasItsName) {
    SceneObject& root = AdManager::instance->Object();
    // Both pages are converted to Ref of Behaviour so that one loop can check them.
    for (Ref<Behaviour> page :
         {Ref<Behaviour>(WelcomeGiftPage::instance), Ref<Behaviour>(CoinsAddedPopUp::instance)}) {
        ASSERT_TRUE(page);
        EXPECT_TRUE(page->GetTransform().IsChildOf(root.GetTransform()));
        Ref<Canvas> canvas = page->GetComponentInParent<Canvas>(true);
        // Ends the whole test, not just this round, when a page has no canvas above it.
        ASSERT_TRUE(canvas);
        // The hit tester must sit on the same object as the canvas found above the page.
        EXPECT_TRUE(canvas->GetComponent<UIHitTester>());
    }
    WelcomeGiftPage& gift = *WelcomeGiftPage::instance;
    // The order matters: ClaimBtn is tested before it is followed to look for its Button.
    EXPECT_TRUE(gift.PopUp && gift.Desc && gift.ClaimBtn && gift.ClaimBtn->GetComponent<Button>());
    CoinsAddedPopUp& coins = *CoinsAddedPopUp::instance;
    EXPECT_TRUE(coins.PopUp && coins.CloseBtn && coins.Desc && coins.RewardDesc);

    ASSERT_TRUE(WebViewController::instance);
    // The name comes from the settings, so renaming the object or changing the setting alone fails
    // here.
    EXPECT_EQ(WebViewController::instance->Object().Name(),
              Settings::GetString("host.receiverObject"));
    EXPECT_TRUE(WebViewController::instance->GetTransform().IsChildOf(root.GetTransform()));
    EXPECT_TRUE(QuorvelSdk::Instance());
}
