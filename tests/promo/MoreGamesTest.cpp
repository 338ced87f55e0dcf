// The promoted games: the more-games text, the list page's tiles, the store links and their
// click record, and this game's store page through the Android host.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Builder.h"
#include "platform/present/Button.h"
#include "platform/present/RawImage.h"
#include "platform/present/Text.h"
#include "platform/services/HostBridge.h"
#include "platform/services/HostError.h"
#include "platform/services/Prefs.h"
#include "promo/MoreGames.h"
#include "promo/QuorvelSdk.h"
#include "promo/UISdkMoreGame.h"
#include "tests/promo/PromoFixture.h"

using namespace platform;
using promotest::Store;

namespace {

// Feeds small texts to MoreGames and checks what comes out at each end: the lists it reads, the
// tiles that show them, the store pages that clicks open and the clicks it records. The lists are
// filled when the component is created, so the text has to be in place first; Games takes care of
// that. Opened pages are collected by the app service and read through Opened(), while click
// records go to Prefs. The last tests follow the route through the Android host, where handles
// must be given back even when a call fails.
const std::string ThreeGames =
    "Harbour Hop\ncom.example.harbourhop\nFerry the town across the bay\n"
    "Sky Courier\ncom.example.skycourier\nFly parcels over the hills\n"
    "Mine Cart Rush\ncom.example.minecart\nRace the carts through the caves\n";

class MoreGamesTest : public promotest::PromoTest {
  protected:
    // A MoreGames made from the text, as the library UI template makes one.
    static Ref<MoreGames> Games(const std::string& text, const std::string& name = "Games") {
        BuildScope scope;  // its creation runs once the text is set
        return Build(name)
            .With<MoreGames>([&](MoreGames& m) { m.gameInfo = text; })
            .Get<MoreGames>();
    }
    // Puts the three lists into one string, so that a failed case shows all of them at once, for
    // example "titles[A|B] urls[com.a.b] des[First]".
    static std::string Lists(const MoreGames& m) {
        auto join = [](const std::vector<std::string>& v) {
            std::string s;
            for (const std::string& e : v) s += (s.empty() ? "" : "|") + e;
            return s;
        };
        return "titles[" + join(m.moregame_titles) + "] urls[" + join(m.moregame_url) + "] des[" +
               join(m.moregame_des) + "]";
    }
};

// Lines take the roles title, url and description in turn, by position alone. A line in the url
// place is kept if it looks like "com.a.b"; "org.a.b" is dropped, which leaves one url beside two
// titles.
TEST_F(MoreGamesTest, TheTextIsReadByLinesInThreesAsTheRulesSay) {
    // In the empty-line case the fourth line is an empty title and is dropped. That puts "B" in
    // the url place, where it is dropped too, "com.c.d" in the description place and "Second" in
    // the title place. A final line feed matters for short texts: two lines without one are
    // refused with two errors, with one they are read.
    struct Case {
        const char* name;
        std::string text;
        std::string lists;
        int errors;
    } cases[] = {
        {"six lines", "A\ncom.a.b\nFirst game\nB\ncom.c.d\nSecond game",
         "titles[A|B] urls[com.a.b|com.c.d] des[First game|Second game]", 0},
        {"a trailing line feed adds nothing", "A\ncom.a.b\nFirst game\nB\ncom.c.d\nSecond game\n",
         "titles[A|B] urls[com.a.b|com.c.d] des[First game|Second game]", 0},
        {"two lines without a final line feed", "A\ncom.a.b", "titles[] urls[] des[]", 2},
        {"two lines with a final line feed", "A\ncom.a.b\n", "titles[A] urls[com.a.b] des[]", 0},
        {"an empty line shifts the roles", "A\ncom.a.b\nFirst\n\nB\ncom.c.d\nSecond",
         "titles[A|Second] urls[com.a.b] des[First|com.c.d]", 0},
        {"org.a.b is dropped", "A\norg.a.b\nFirst\nB\ncom.c.d\nSecond",
         "titles[A|B] urls[com.c.d] des[First|Second]", 0},
        {"a carriage return stays", "A\r\ncom.a.b\r\nFirst\r\n",
         "titles[A\r] urls[com.a.b\r] des[First\r]", 0},
        {"an empty text", "", "titles[] urls[] des[]", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Runtime::Reset();
        // The instance is static and outlives a case. Left set, it would make the next MoreGames a
        // duplicate that destroys itself.
        MoreGames::_instance = nullptr;
        // Must exist before Games runs, because the text is read, and its errors logged, during
        // creation.
        LogCapture log;
        Ref<MoreGames> games = Games(c.text);
        EXPECT_EQ(Lists(*games), c.lists);
        EXPECT_EQ(log.Count(LogLevel::Error), c.errors) << log.Dump();
        if (c.errors > 0) {
            EXPECT_TRUE(log.HasError("contents has error.")) << log.Dump();
        }
        // The count follows the titles, not the urls: the "org.a.b" case has two titles and one
        // url and counts 2.
        EXPECT_EQ(MoreGames::count, static_cast<int>(games->moregame_titles.size()));
    }
}

TEST_F(MoreGamesTest, ADuplicateDestroysItselfButSetsTheCountFromItsOwnText) {
    Ref<MoreGames> first = Games(ThreeGames, "First");
    Ref<MoreGames> second = Games("A\ncom.a.b\nOnly one\n", "Second");
    // The first object read three games, yet the shared count is now 1, since the second one
    // writes it before it finds that it is not needed.
    EXPECT_EQ(MoreGames::count, 1) << "set before the duplicate test";
    // The second object is gone once this frame has run, and its Ref then tests false.
    Runtime::Frame();
    EXPECT_FALSE(second);
    EXPECT_EQ(MoreGames::Instance().Raw(), first.Raw());
}

TEST_F(MoreGamesTest, GettersOutsideTheListsGiveNothing) {
    Ref<MoreGames> games = Games(ThreeGames);
    // One icon for three games and no banners at all, so the picture getters have to check their
    // own arrays, not the number of games.
    games->icon_sprite = {Texture::Create("Icon0", 4, 4)};
    EXPECT_EQ(games->GetMoreGameTitle(2), "Mine Cart Rush");
    EXPECT_EQ(games->GetBannerTitle(0), "Harbour Hop");
    EXPECT_EQ(games->GetMoreGameDes(1), "Fly parcels over the hills");
    EXPECT_TRUE(games->GetNormalIconTexture(0));
    // 3 is the first index past the end of a list of three.
    for (int bad : {-1, 3, 1000}) {
        EXPECT_EQ(games->GetMoreGameTitle(bad), "") << bad;
        EXPECT_EQ(games->GetMoreGameDes(bad), "") << bad;
    }
    EXPECT_FALSE(games->GetBannerIconTexture(1)) << "the picture array is shorter";
    EXPECT_FALSE(games->GetBannerTexture(0));
}

// The record for game i is i + 1 under the key "url_i", so game 2 leaves 3 under "url_2". Game 3
// opens its page but leaves no record, and an index outside the list does neither.
TEST_F(MoreGamesTest, ClicksOpenTheGamesStorePageAndRecordTheFirstThree) {
    const std::string four = ThreeGames + "Tide Runner\ncom.example.tide\nSail the tides\n";
    Ref<MoreGames> games = Games(four);
    struct Case {
        int index;
        const char* opened;  // "" when nothing opens
        const char* key;
        int recorded;
    } cases[] = {
        {0, "details?id=com.example.harbourhop", "url_0", 1},
        {2, "details?id=com.example.minecart", "url_2", 3},
        {3, "details?id=com.example.tide", "url_3", 0},
        {-1, "", "url_-1", 0},
        {4, "", "url_4", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The list of opened pages grows through the whole test, so each case compares with its
        // size just before the click.
        const std::size_t before = Opened().size();
        games->ClickUrl(c.index);
        if (*c.opened == '\0') {
            EXPECT_EQ(Opened().size(), before);
        } else {
            ASSERT_EQ(Opened().size(), before + 1);
            EXPECT_EQ(Opened().back(), Store + c.opened);
        }
        // The default 0 stands for no record, which works because the smallest recorded value is
        // 1.
        EXPECT_EQ(Prefs::GetInt(c.key, 0), c.recorded);
    }
    games->ClickSpecialUrl(1);
    EXPECT_EQ(Opened().back(), Store + "details?id=com.example.skycourier");
    EXPECT_EQ(Prefs::GetInt("url_1", 0), 2);
}

// The pop-ad panel comes up until each of the first three games has been opened once.
TEST_F(MoreGamesTest, TheLocalAdShowsUntilAllThreeFirstGamesWereOpened) {
    Ref<MoreGames> games = Games(ThreeGames);
    auto popAd = Build("PopAd").Object();
    games->popAdObj = popAd;
    for (int opened = 0; opened <= 3; ++opened) {
        SCOPED_TRACE(opened);
        // Switched off first, so that an active panel can only come from the ShowLocalAd call that
        // follows.
        popAd->SetActive(false);
        games->ShowLocalAd();
        EXPECT_EQ(popAd->ActiveSelf(), opened < 3);
        // Opens one more game per round: after rounds 0, 1 and 2 all three are recorded, and round
        // 3 must leave the panel off.
        if (opened < 3) games->ClickSpecialUrl(opened);
    }
}

TEST_F(MoreGamesTest, TilesShowTheGamesAndATileOpensTheGameItsNameEndsIn) {
    // The pictures are set before the page exists, so they are there when the tiles are filled.
    Games(ThreeGames)->icon_sprite = {Texture::Create("I0", 4, 4), Texture::Create("I1", 4, 4),
                                      Texture::Create("I2", 4, 4)};
    auto page = Build("List");
    std::vector<Ref<SceneObject>> tiles;
    // Five tiles for three games: the two left over must be switched off.
    for (int i = 0; i < 5; ++i) {
        auto tile = page.Child("Tile" + std::to_string(i));
        // The page finds a tile's parts by these child names, as the checks below do.
        tile.Child("Icon").Add<RawImage>();
        tile.Child("Title").Add<Text>();
        tile.Child("Des").Add<Text>();
        tiles.push_back(tile);
    }
    page.With<UISdkMoreGame>([&](UISdkMoreGame& p) { p.allIconObj = tiles; });
    Runtime::Frame();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tiles[i]->ActiveSelf(), i < 3) << "tile " << i;
    auto text = [](const Ref<SceneObject>& tile, const char* child) {
        return tile->GetTransform().Find(child)->Object().GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(text(tiles[1], "Title"), "Sky Courier");
    EXPECT_EQ(text(tiles[2], "Des"), "Race the carts through the caves");
    EXPECT_EQ(tiles[0]
                  ->GetTransform()
                  .Find("Icon")
                  ->Object()
                  .GetComponent<RawImage>()
                  ->GetTexture()
                  .Name(),
              "I0");

    Ref<UISdkMoreGame> list = page.Get<UISdkMoreGame>();
    list->ClickIconURL(tiles[2]);
    EXPECT_EQ(Opened().back(), Store + "details?id=com.example.minecart");
    const std::size_t before = Opened().size();
    // The tile stays the same object and just its name changes, which shows that the name picks
    // the game and not the place in the list. "Tile2" opens game 2, while a missing number, a
    // letter after it, a space before it or a name that is too short opens nothing.
    for (const char* name : {"Tile2x", "Tile", "Til", "Tile 2", "TileTwo"}) {
        tiles[2]->SetName(name);
        list->ClickIconURL(tiles[2]);
        EXPECT_EQ(Opened().size(), before) << "'" << name << "' opens nothing";
    }
}

TEST_F(MoreGamesTest, RateCurAppOpensThisGamesPageOnAndroidOnly) {
    MoreGames::RateCurApp();
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_EQ(Opened()[0], Store + "details?id=com.example.thisgame");
    // The call has to give back each host handle it took, on success as well as on failure.
    EXPECT_EQ(HostBridge::LiveHandleCount(), 0);

    Settings::Set("android.useIdentity", false);
    // Clears the calls of the first, successful run, so that an empty list proves the host was not
    // touched this time.
    HostBridge::ClearCalls();
    MoreGames::RateCurApp();
    EXPECT_EQ(Opened().size(), 1u) << "nothing off Android";
    EXPECT_TRUE(HostBridge::Calls().empty());
}

TEST_F(MoreGamesTest, AFailingHostCallReleasesContextActivityAndClassThenOpensNothing) {
    HostBridge::SetFailing("android.content.Context", "getPackageName", true);
    HostBridge::ClearCalls();
    // The error is passed on to the caller, but the handles must be released on the way out.
    EXPECT_THROW(MoreGames::RateCurApp(), HostError) << "the error reaches the caller";
    EXPECT_TRUE(Opened().empty());
    std::vector<std::string> released;
    for (const HostCall& c : HostBridge::Calls()) {
        if (c.kind == HostCall::Kind::Release) released.push_back(c.className);
    }
    // The order counts: the context goes first, then the activity, then the player class, from the
    // innermost handle outwards.
    EXPECT_EQ(released, (std::vector<std::string>{"android.content.Context", "android.app.Activity",
                                                  "test.HostPlayer"}));
    EXPECT_EQ(HostBridge::LiveHandleCount(), 0);
}

TEST_F(MoreGamesTest, TheLibraryOpensTheDeveloperPageOnEveryPlatformAndRatesThroughTheHost) {
    for (bool android : {true, false}) {
        Settings::Set("android.useIdentity", android);
        // Made as a plain local object, outside any scene, so these calls must not need a scene
        // object around them.
        QuorvelSdk sdk;
        sdk.OpenMoreGame();
        EXPECT_EQ(Opened().back(), Store + "developer?id=Halvend+Game+Studio") << android;
    }
    // The loop ended with Android switched off, and rating opens nothing in that state.
    Settings::Set("android.useIdentity", true);
    QuorvelSdk sdk;
    sdk.RateApp();
    EXPECT_EQ(Opened().back(), Store + "details?id=com.example.thisgame");
    sdk.OnExit();
    sdk.ToastTextTest("hello");
    // Two developer pages from the loop and one rating page make 3, so OnExit and ToastTextTest
    // opened none.
    EXPECT_EQ(Opened().size(), 3u);
}

}  // namespace
