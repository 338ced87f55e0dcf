// The menu advert page and the more-games tiles as the player sees them: the advert's timing after
// the menu scene opens, its tap and close button; the tiles taken in turn across opens and runs.
#include <string>
#include <vector>

#include "liveops/LCMoreGames.h"
#include "liveops/MenuAdPage.h"
#include "platform/present/Image.h"
#include "platform/present/Texture.h"
#include "platform/services/App.h"
#include "tests/liveops/LiveOpsFixture.h"

using namespace liveopstest;

namespace {

// Pictures and links are handed straight to the manager, game time is run on, and the outcome is
// read from the scene objects, the opened addresses and the log. The tiles' turn lives in the
// stored LastShownMGIndex: opening the panel moves on to the tile after the stored one and wraps
// to 0 past the last picture.
class CrossPromoPagesTest : public LiveOpsTest {
  protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        Restart();  // a later run: no gift page
    }
    static Sprite APicture(int size) {
        return Sprite::FromTexture(Texture::Create("picture", size, size));
    }
    static MenuAdPage& Ad() { return *MenuAdPage::instance; }
    static bool AdShowing() { return Ad().Object().ActiveInHierarchy(); }
    static float CloseScale() { return Ad().CloseBtn->GetTransform().LocalScale().x; }

    // Hands `count` pictures with their links to the tiles, as the documents would.
    static void HandOver(int count, int links) {
        // Emptied first, so a second call replaces the pictures and links and does not add to
        // them. `links` may be smaller than `count`, which leaves the last tiles without an
        // address.
        Manager().MgImgList.clear();
        Manager().MgLinkToList.clear();
        for (int k = 0; k < count; ++k) Manager().MgImgList.push_back(APicture(4 + k));
        for (int k = 0; k < links; ++k)
            Manager().MgLinkToList.push_back("https://example.invalid/game" + std::to_string(k));
        LCMoreGames::instance->CreateMGList(count);
    }
    static LCMoreGames& Games() { return *LCMoreGames::instance; }
    // Gives every index that shows, in rising order, so a comparison with {1} also fails when a
    // second tile is left on.
    static std::vector<int> ShownTiles() {
        std::vector<int> out;
        for (size_t k = 0; k < Games().MGList.size(); ++k)
            if (Games().MGList[k]->ActiveInHierarchy()) out.push_back(static_cast<int>(k));
        return out;
    }
    // Opens the panel and says which tiles show, then closes it.
    static std::vector<int> OpenOnce() {
        Manager().ShowLCMoreGames();
        Runtime::Frame();
        std::vector<int> shown = ShownTiles();
        Manager().HideLCMoreGames();
        return shown;
    }
};

}  // namespace

TEST_F(CrossPromoPagesTest, TheAdvertShowsASecondAfterTheMenuAndItsCloseButtonSpringsInLater) {
    Manager().menuAdImg = APicture(16);
    Ad().SetMenuAdTexture();
    ASSERT_GT(SecondsUntilMenu(), 7);
    EXPECT_FALSE(AdShowing());
    RunGameSeconds(0.95);
    EXPECT_FALSE(AdShowing()) << "menuAdDelay is 1 s of game time";
    RunGameSeconds(0.1);
    ASSERT_TRUE(AdShowing());
    EXPECT_TRUE(Ad().MenuAdImg->GetSprite() == Manager().menuAdImg);
    EXPECT_EQ(CloseScale(), 0) << "the close button is out of sight at first";
    // 3.4 s since the texture was set, less the 1 s delay, makes 2.4 s of page time; the next run
    // reaches 2.65 s, so the growth must begin between the two.
    RunGameSeconds(2.35);
    EXPECT_EQ(CloseScale(), 0) << "still hidden 2.4 s after the page";
    RunGameSeconds(0.25);
    EXPECT_GT(CloseScale(), 0) << "growing";
    RunGameSeconds(0.4);
    EXPECT_NEAR(CloseScale(), 1, 1e-4) << "grown after 0.4 s";
}

TEST_F(CrossPromoPagesTest, ATapOnTheAdvertOpensItsLinkAndTheCloseButtonOnlyCloses) {
    Manager().MenuAdLinkTo = "https://example.invalid/advert";
    struct Case {
        const char* name;
        std::string part;
        size_t opened;
    } cases[] = {{"the picture", "MenuAdImg", 1}, {"the close button", "CloseBtn", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Addresses pile up over the two cases, so each case compares with the count it started
        // from: one more for the picture, none for the close button.
        const size_t before = App::OpenedUrls().size();
        Ad().Open();
        // Longer than the 4.05 s after which the timing test finds the close button at full size,
        // so it is there to tap.
        RunGameSeconds(4.5);
        ASSERT_TRUE(AdShowing());
        Tap(Part("PopUps/MenuAdPage/" + c.part));
        EXPECT_FALSE(AdShowing());
        ASSERT_EQ(App::OpenedUrls().size(), before + c.opened);
        if (c.opened) {
            EXPECT_EQ(App::OpenedUrls().back(), "https://example.invalid/advert");
            EXPECT_TRUE(log.Has(LogLevel::Info, "MenuAdLink=https://example.invalid/advert"));
        }
    }
}

TEST_F(CrossPromoPagesTest, TheTilesTakeTurnsAcrossOpensAndRuns) {
    HandOver(3, 3);
    EXPECT_EQ(OpenOnce(), std::vector<int>{0});
    EXPECT_EQ(OpenOnce(), std::vector<int>{1});
    // The turn outlives the run because it is stored: 0 and 1 were shown before, so 2 follows, and
    // then 3 equals the number of pictures and wraps to 0.
    Restart();
    HandOver(3, 3);
    EXPECT_EQ(OpenOnce(), std::vector<int>{2});
    EXPECT_EQ(OpenOnce(), std::vector<int>{0});
    EXPECT_TRUE(Games().MGList[0]->GetComponent<Image>()->GetSprite() == Manager().MgImgList[0]);

    // A stored 2 with two pictures on the next run starts over.
    Prefs::SetInt("LastShownMGIndex", 2);
    Restart();
    HandOver(2, 2);
    EXPECT_EQ(OpenOnce(), std::vector<int>{0});
}

TEST_F(CrossPromoPagesTest, ATileTapOpensItsGameAndATileWithoutALinkOpensNothing) {
    HandOver(2, 1);
    // -1 + 1 = 0 fixes which tile opens first; with a single link only tile 0 has an address.
    Prefs::SetInt("LastShownMGIndex", -1);
    Manager().ShowLCMoreGames();
    Runtime::Frame();
    const size_t before = App::OpenedUrls().size();
    Tap(Games().MGList[0]);
    ASSERT_EQ(App::OpenedUrls().size(), before + 1);
    EXPECT_EQ(App::OpenedUrls().back(), "https://example.invalid/game0");
    EXPECT_TRUE(Games().Object().ActiveInHierarchy()) << "the panel stays open";
    Manager().HideLCMoreGames();
    Manager().ShowLCMoreGames();
    Runtime::Frame();
    ASSERT_EQ(ShownTiles(), std::vector<int>{1});
    Tap(Games().MGList[1]);
    EXPECT_EQ(App::OpenedUrls().size(), before + 1) << "no link target for tile 1";
    Tap(Part("LCMoreGames/Panel/CloseBtn"));
    EXPECT_FALSE(Games().Object().ActiveInHierarchy());
}

TEST_F(CrossPromoPagesTest, TheTilesShowNothingWithoutPicturesOrWithABadStoredIndex) {
    EXPECT_TRUE(OpenOnce().empty());
    EXPECT_FALSE(Games().Object().ActiveInHierarchy());

    // Listed but not yet handed over: tile 0 with its own picture.
    Manager().MgImgList = {Sprite{}, Sprite{}};
    // After a stored 0 the turn would be tile 1, but CreateMGList has not been given these
    // pictures, so tile 0 shows and 0 is stored again.
    Prefs::SetInt("LastShownMGIndex", 0);
    EXPECT_EQ(OpenOnce(), std::vector<int>{0});
    EXPECT_EQ(Prefs::GetInt("LastShownMGIndex"), 0);

    HandOver(3, 3);
    // Wrapping happens at the upper end, not below 0: -7 + 1 = -6 is looked up as it is, which
    // logs an error and shows no tile.
    Prefs::SetInt("LastShownMGIndex", -7);
    EXPECT_TRUE(OpenOnce().empty());
    EXPECT_TRUE(log.HasError("LCMoreGames: no tile -6")) << log.Dump();

    // More pictures than tiles: the tiles get theirs, the rest are left out.
    HandOver(12, 12);
    EXPECT_TRUE(log.HasError("12 pictures for 10 tiles"));
    EXPECT_TRUE(Games().MGList[9]->GetComponent<Image>()->GetSprite() == Manager().MgImgList[9]);
}
