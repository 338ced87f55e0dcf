// The game started with its two remote documents on a loopback server, on a later run: the
// configuration applies (rotation, delays, page switches), the pictures arrive, the menu advert
// cuts the wait and shows once when the menu opens, the host gets both web-view addresses, and
// the level-selection switch shows an advert after the document's delay.
#include <string>
#include <vector>

#include "liveops/AdManager.h"
#include "liveops/LCMoreGames.h"
#include "liveops/MenuAdPage.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/Downloads.h"
#include "platform/services/HostBridge.h"
#include "tests/e2e/PlayDriver.h"
#include "tests/e2e/ServedDocuments.h"
#include "tests/services/LoopbackServer.h"
#include "tests/services/TestPictures.h"

namespace {

using namespace platform;
using e2e::PlayDriver;
using e2e::UntilServed;
using Server = platform::test::LoopbackServer;

class RemoteDocumentsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        PlayDriver::Begin();
        Log::SetEcho(false);
        server = std::make_unique<Server>(std::map<std::string, Server::Route>{
            {"/common.xml",
             [this](int s, const auto& stop) {
                 Server::Respond(200, common, "text/xml")(s, stop);
             }},
            {"/menuad.xml",
             [this](int s, const auto& stop) {
                 Server::Respond(200, menuAd, "text/xml")(s, stop);
             }},
            {"/ad.png", Server::Respond(200, test::MakePng(32, 18), "image/png")},
            {"/a.png", Server::Respond(200, test::MakePng(8, 8), "image/png")},
            {"/b.png", Server::Respond(200, test::MakePng(12, 12), "image/png")},
        });
        common = Common();  // the documents name the server's own port
        menuAd = MenuAd();
        Settings::Set("docs.commonConfigUrl", server->Url("/common.xml"));
        Settings::Set("docs.menuAdUrl", server->Url("/menuad.xml"));
        Settings::Set("reachability", "lan");
        Prefs::SetString("IsGotWelcomeGift", "true");  // a later run
    }
    void TearDown() override { PlayDriver::End(); }

    std::string Common() const {
        return "<GameData><PopUpLvls RateInLvls='4' ShareInLvls='6'/>"
               "<Coins RateCoins='120' ShareCoins='130'/>"
               "<AdType RotationType='2_3' RotationRewardType='3'/>"
               "<Desc RateDesc='Rate' ShareDesc='Share'/>"
               "<Addelay lcaddelay='1' lfaddelay='1' prelfdelay='1' upldelay='2' Addelay='0'/>"
               "<shareLink urlFB='https://example.invalid/share'/><AdIn pages='1_2_0_4_0_6'/>"
               "<moregames mgImgLink1='" +
               server->Url("/a.png") + "' mgImgLink2='" + server->Url("/b.png") +
               "' mgLinkto1='https://example.invalid/g1' "
               "mgLinkto2='https://example.invalid/g2'/></GameData>";
    }
    std::string MenuAd() const {
        return "<games><com.example.railgame mimg='" + server->Url("/ad.png") +
               "' linkto='https://example.invalid/ad' MgLink='https://example.invalid/more' "
               "exitLink='https://example.invalid/exit'/></games>";
    }
    static bool MenuShown() { return Scenes::Active().name == "Menupage"; }
    static bool AdShowing() {
        return MenuAdPage::instance && MenuAdPage::instance->Object().ActiveInHierarchy();
    }
    [[nodiscard]] int Lines(const std::string& fragment) const {
        int n = 0;
        for (auto& e : log.Entries()) n += e.text.find(fragment) != std::string::npos;
        return n;
    }

    LogCapture log;
    PlayDriver play;
    std::unique_ptr<Server> server;
    std::string common, menuAd;  // set before the game starts, read by the server's threads
};

}  // namespace

TEST_F(RemoteDocumentsTest, TheDocumentsConfigureTheGameAndTheAdvertShowsOnceAtTheMenu) {
    Scenes::Load(0);
    play.Frames(1);
    ASSERT_TRUE(AdManager::instance) << log.Dump();
    const double start = Time::Now();
    ASSERT_TRUE(UntilServed([] { return MenuShown(); })) << log.Dump();
    EXPECT_LT(Time::Now() - start, 8) << "the advert picture cut the wait";
    ASSERT_TRUE(UntilServed(
        [] { return Downloads::ActiveCount() == 0 && LCMoreGames::instance->IsCreatedMGList; }));

    const AdManager& m = *AdManager::instance;
    EXPECT_EQ(m.RotationAdsList, (std::vector<int>{2, 3}));
    EXPECT_EQ(m.LsAdDelay, 2);
    EXPECT_EQ(m.RateCoins, 120);
    EXPECT_EQ(m.AdInPages, (std::array<int, 6>{1, 2, 0, 4, 0, 6}));
    EXPECT_EQ(m.MgImgList.size(), 2u);
    EXPECT_EQ(m.menuAdImg.GetTexture().Width(), 32);
    std::vector<std::string> views;
    for (const HostCall& c : HostBridge::Calls())
        if (c.member.rfind("LoadDummy", 0) == 0) views.push_back(c.member + "(" + c.args + ")");
    EXPECT_EQ(views, (std::vector<std::string>{
                         "LoadDummyExitView(string 'https://example.invalid/exit')",
                         "LoadDummyMoreGamesView(string 'https://example.invalid/more')"}));

    // The advert a second after the menu opened; its close button springs in 2.5 s later.
    EXPECT_TRUE(UntilServed([] { return AdShowing(); }));
    play.Seconds(3.2f);
    play.TapUi("CloseBtn");
    EXPECT_FALSE(AdShowing());

    // The level-selection switch of the document shows an advert its delay after the page.
    play.TapUi("Playbtn");
    play.Seconds(0.6f);
    play.TapUi("Selecttrainbtn");
    play.Seconds(1.8f);
    EXPECT_EQ(Lines("------------ Show Ad"), 0) << "not before upldelay";
    play.Seconds(0.4f);
    EXPECT_EQ(Lines("------------ Show Ad"), 1) << log.Dump();
    EXPECT_EQ(Lines(":::AdType=2:::count=2"), 1) << "the document's rotation";

    // Back at the menu the advert does not show again.
    Scenes::Load("Menupage");
    play.Seconds(2);
    EXPECT_FALSE(AdShowing());
}
