// The remote documents bundled in the content folder, read from the addresses in the settings as
// the game starts: every configuration element applies, the pictures they name come from the
// content folder, and the two more-games entries of one address share one picture.
#include <chrono>
#include <thread>

#include "content/Content.h"
#include "content/ContentData.h"
#include "liveops/AdManager.h"
#include "liveops/LCMoreGames.h"
#include "liveops/MenuAdPage.h"
#include "liveops/NotificationController.h"
#include "platform/core/Log.h"
#include "platform/core/Scenes.h"
#include "platform/present/Image.h"
#include "platform/services/Downloads.h"
#include "platform/services/Prefs.h"
#include "tests/content/ContentFixture.h"

using namespace platform;

namespace {

// Loads scene 0 with the bundled documents as its remote source and waits until the downloads
// settle before a test looks at the result.
class BundledDocumentsTest : public contenttest::ContentTest {
  protected:
    void SetUp() override {
        // The base set-up resets the settings and loads the defaults, so the overrides below must
        // come after it.
        ContentTest::SetUp();
        Log::SetEcho(false);
        Settings::Set("content.folder", content::ContentData::Folder());
        Settings::Set("reachability", "lan");
        Prefs::Close();  // an in-memory store
        content::RegisterAll();
        Scenes::Load(0);
        Runtime::Frame();
        // The limit is wall-clock time, not game time. Reaching it fails nothing by itself; the
        // expectations in the test then show what did not arrive.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        int quiet = 0;
        while (quiet < 5 && std::chrono::steady_clock::now() < end) {
            Runtime::Frame();
            // Five idle frames in a row are needed, because one idle frame may fall between a
            // document and the pictures it names. Active counts of 0, 0, 1, 0 give quiet values of
            // 1, 2, 0, 1.
            quiet = Downloads::ActiveCount() == 0 ? quiet + 1 : 0;
        }
    }
    void TearDown() override {
        ContentTest::TearDown();
        Prefs::Close();
    }
    // Built with the fixture, before SetUp runs, so it exists while the scene loads.
    LogCapture log;
};

}  // namespace

TEST_F(BundledDocumentsTest, TheBundledDocumentsApplyWithTheirPicturesFromTheContentFolder) {
    ASSERT_TRUE(AdManager::instance);
    const AdManager& m = *AdManager::instance;
    EXPECT_FALSE(log.HasError("XMLReader")) << log.Dump();
    EXPECT_FALSE(log.HasError("DOWNLOADS")) << log.Dump();
    // The parentheses keep the commas inside the braces from splitting the macro's arguments. The
    // values repeat the bundled documents and change with them.
    EXPECT_EQ(m.RatingPopInLevels, (std::vector<int>{3, 8, 15}));
    EXPECT_EQ(m.RotationVideoAdsList, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(m.AdDelay, 90);
    EXPECT_EQ(m.AdInPages, (std::array<int, 6>{1, 0, 0, 4, 0, 6}));
    EXPECT_EQ(NotificationController::instance->PushAppID, "example-push-app");
    EXPECT_EQ(NotificationController::instance->GoogleProjectID, "000000000000");

    // Stops the test here on a wrong count, since indices up to 2 are read below.
    ASSERT_EQ(m.MgImgList.size(), 3u);
    EXPECT_EQ(m.MgLinkToList.size(), 3u);
    for (const Sprite& s : m.MgImgList) EXPECT_EQ(s.GetTexture().Width(), 260);
    EXPECT_TRUE(m.MgImgList[2] == m.MgImgList[0]);
    // A different picture for the middle entry shows that the equality above is not true of every
    // pair.
    EXPECT_FALSE(m.MgImgList[1] == m.MgImgList[0]);
    EXPECT_TRUE(LCMoreGames::instance->IsCreatedMGList);
    EXPECT_TRUE(LCMoreGames::instance->MGList[1]->GetComponent<Image>()->GetSprite() ==
                m.MgImgList[1]);

    // This app's own entry.
    EXPECT_TRUE(log.Has(LogLevel::Info, "---------- found"));
    EXPECT_EQ(m.MenuAdImgLink, "file:docs/menuad.png");
    ASSERT_TRUE(m.menuAdImg);
    EXPECT_EQ(m.menuAdImg.GetTexture().Width(), 560);
    EXPECT_TRUE(MenuAdPage::instance->MenuAdImg->GetSprite() == m.menuAdImg);
    // Only presence is checked for these two links, so their targets may change freely.
    EXPECT_FALSE(m.ExitLink.empty());
    EXPECT_FALSE(m.MgLink.empty());
}
