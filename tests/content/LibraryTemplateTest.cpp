// The library UI template against what the library's classes look for: the more-games text
// and its pictures, the panels, the tiles, and the components on the always-active root.
#include <gtest/gtest.h>

#include <string>

#include "content/library/LibraryTemplate.h"
#include "content/library/PromoPictures.h"
#include "content/scenes/LibraryObject.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneObject.h"
#include "promo/MoreGames.h"
#include "promo/PanelMask.h"
#include "promo/QuitGameNormal.h"
#include "promo/QuorvelSdk.h"
#include "promo/RateMoreGame.h"
#include "promo/ScrollViewController.h"
#include "promo/UISdkInterstitial.h"
#include "promo/UISdkMoreGame.h"
#include "tests/content/ContentFixture.h"

using namespace platform;

namespace {

// Builds the library object as the game does and inspects the template it holds, and separately
// parses the more-games text with the library's own parser. MakeTemplate builds the object, runs
// two frames and takes the template from the QuorvelSdk instance, so the component checks see it
// after start-up. The text test needs no scene and works on a MoreGames value of its own.
class LibraryTemplateTest : public contenttest::ContentTest {
  protected:
    static Ref<SceneObject> MakeTemplate() {
        content::LibraryObject::Build();
        Runtime::RunFrames(2);
        Ref<QuorvelSdk> sdk = QuorvelSdk::Instance();
        // EXPECT is used because an ASSERT returns without a value and so compiles only in a void
        // function. The caller gets a null reference when the instance is missing and must assert
        // on it.
        EXPECT_TRUE(sdk && sdk->moregameObj) << "the library object holds the template";
        return sdk ? sdk->curMoreGameObj : Ref<SceneObject>();
    }
};

TEST_F(LibraryTemplateTest, TheMoreGamesTextHoldsWellFormedGamesOfOurOwn) {
    const std::string text = content::LibraryTemplate::GameInfo();
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.find('\r'), std::string::npos) << "line feeds only";
    EXPECT_EQ(text.back(), '\n');
    MoreGames parsed;
    parsed.gameInfo = text;
    // Parsing fills parallel lists of titles, identifiers and descriptions. Comparing their sizes
    // shows a dropped or incomplete entry, which would otherwise pair a title with the wrong game.
    parsed.SetContents();
    EXPECT_GE(parsed.moregame_titles.size(), 3u) << "the carousel shows three";
    EXPECT_EQ(parsed.moregame_url.size(), parsed.moregame_titles.size())
        << "every identifier contains \"com.\", so none is dropped";
    EXPECT_EQ(parsed.moregame_des.size(), parsed.moregame_titles.size());
    for (const std::string& id : parsed.moregame_url) {
        // Searching backward from position 0 can match only at the start, so this tests for a
        // prefix and not for the text anywhere in the identifier.
        EXPECT_EQ(id.rfind("com.example.", 0), 0u) << id;
    }
    // There may be more pictures than games but not fewer, or a game would be left without its own
    // icon or banner.
    EXPECT_GE(content::PromoPictures::Icons().size(), parsed.moregame_titles.size());
    EXPECT_GE(content::PromoPictures::Banners().size(), parsed.moregame_titles.size());
}

TEST_F(LibraryTemplateTest, TheTemplateCarriesWhatTheLibraryLooksFor) {
    Ref<SceneObject> root = MakeTemplate();
    ASSERT_TRUE(root);
    EXPECT_TRUE(root->ActiveSelf());
    Ref<MoreGames> games = root->GetComponent<MoreGames>();
    ASSERT_TRUE(games);
    // The static instance must be the component on this root; a second MoreGames elsewhere would
    // leave the library working with other panels.
    EXPECT_EQ(MoreGames::Instance().Raw(), games.Raw());
    EXPECT_TRUE(root->GetComponent<RateMoreGame>());
    EXPECT_TRUE(root->GetComponent<PanelMask>());
    ASSERT_TRUE(QuitGameNormal::Instance());
    EXPECT_EQ(QuitGameNormal::Instance()->quitgameObj, games->quitGameObj);
    for (const Ref<SceneObject>& panel :
         {games->moreGameObj, games->quitGameObj, games->popAdObj}) {
        ASSERT_TRUE(panel);
        EXPECT_FALSE(panel->ActiveSelf()) << panel->Name() << " starts hidden";
    }
    EXPECT_TRUE(games->popAdObj->GetComponent<UISdkInterstitial>());
    // The argument true includes inactive children, which matters because the panel itself starts
    // hidden.
    EXPECT_FALSE(games->popAdObj->GetComponentInChildren<ScrollViewController>(true))
        << "one strip controller";

    Ref<UISdkMoreGame> list = games->moreGameObj->GetComponent<UISdkMoreGame>();
    ASSERT_TRUE(list);
    ASSERT_EQ(static_cast<int>(list->allIconObj.size()), content::LibraryTemplate::Tiles);
    for (std::size_t i = 0; i < list->allIconObj.size(); ++i) {
        const Ref<SceneObject>& tile = list->allIconObj[i];
        // The list order must match the number in the name, so entry 0 is Tile0; a shuffled list
        // would fail here even with all tiles present.
        EXPECT_EQ(tile->Name(), "Tile" + std::to_string(i));
        for (const char* child : {"Icon", "Title", "Des"}) {
            EXPECT_TRUE(tile->GetTransform().Find(child)) << tile->Name() << "/" << child;
        }
    }
}

}  // namespace
