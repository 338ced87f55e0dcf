// The common configuration document over HTTP: which fields each element fills, where a bad
// document stops the read (what came before stays applied), and the more-games pictures, fetched
// one at a time and handed to the tiles after the last.
#include <functional>
#include <string>
#include <vector>

#include "liveops/LCMoreGames.h"
#include "platform/present/Image.h"
#include "tests/liveops/DocumentsFixture.h"

using namespace liveopstest;

namespace {

// Element and attribute are only pointers and must refer to text that outlives the row, such as
// literals. The value goes into the document as it stands, so it must already be escaped and must
// not hold a double quote.
struct Row {
    const char* element;
    const char* attribute;
    std::string value;
};

// The document's rows in reading order; Xml() groups them by element, in first-seen order.
std::vector<Row> FullRows() {
    // The position of a row is its stage number in Applied and its expected count in the test of
    // stopped reads. A row added or moved here must be changed there as well. The value with &amp;
    // must come back as a plain &.
    return {
        {"PopUpLvls", "RateInLvls", "3_7_12"},
        {"PopUpLvls", "ShareInLvls", "5_9"},
        {"Coins", "RateCoins", "150"},
        {"Coins", "ShareCoins", "250"},
        {"AdType", "RotationType", "2_0_1"},
        {"AdType", "RotationRewardType", "3_3"},
        {"Desc", "RateDesc", "Rate &amp; win"},
        {"Desc", "ShareDesc", "Share it"},
        {"Addelay", "lcaddelay", "1.5"},
        {"Addelay", "lfaddelay", "2.5"},
        {"Addelay", "prelfdelay", "0.5"},
        {"Addelay", "upldelay", "4.5"},
        {"Addelay", "Addelay", "60"},
        {"shareLink", "urlFB", "https://example.invalid/share"},
        {"AdIn", "pages", "1_2_3_4"},
        {"Notification", "pushservice", "push-app_4242_extra"},
    };
}

std::string Xml(const std::vector<Row>& rows, const std::string& extra = "",
                const std::string& root = "GameData") {
    // The map sorts its keys, so the order in which elements first appear is kept separately.
    std::vector<std::string> order;
    std::map<std::string, std::string> attrs;
    for (const Row& r : rows) {
        // The count comes before the line below, because operator[] creates the key and the
        // element would then never enter the order.
        if (!attrs.count(r.element)) order.push_back(r.element);
        attrs[r.element] += std::string(" ") + r.attribute + "=\"" + r.value + "\"";
    }
    std::string out = "<" + root + ">";
    for (auto& e : order) out += "<" + e + attrs[e] + "/>";
    // The extra text goes inside the root, after all the rows. An element whose only row was
    // removed is not written at all.
    return out + extra + "</" + root + ">";
}

std::vector<Row> Without(std::vector<Row> rows, const std::string& attribute) {
    // The rows are taken by value, so the caller's list stays complete and can be used for the
    // next case.
    std::erase_if(rows, [&](const Row& r) { return attribute == r.attribute; });
    return rows;
}
std::vector<Row> With(std::vector<Row> rows, const std::string& attribute, std::string value) {
    // The value is moved into the row it matches, which relies on each attribute name occurring
    // only once. The match is on the attribute, so "Addelay" changes that one row and not the
    // whole element of the same name.
    for (Row& r : rows)
        if (attribute == r.attribute) r.value = std::move(value);
    return rows;
}

class CommonDocumentTest : public DocumentsTest {
  protected:
    // Serves the document, marks every field it may fill, then lets the downloads finish.
    // nullptr: the download fails.
    void Read(const std::string& common) { Read(common.c_str()); }
    void Read(const char* common) {
        Serve(common, nullptr);
        // Serve starts the requests and Settle lets them finish. Markers set in between are in
        // place before the document is read, and none of them equals a value from FullRows().
        AdManager& m = Manager();
        m.RatingPopInLevels = {99};
        m.SharingPopInLevels = {99};
        m.RateCoins = m.ShareCoins = -1;
        m.RotationAdsList = {9};
        m.RotationVideoAdsList = {9};
        m.RateDesc = m.ShareDesc = m.ShareUrl = "old";
        m.LcAdDelay = m.LfAdDelay = m.PreLfAdDelay = m.LsAdDelay = m.UpgradeAdDelay = -1;
        m.AdDelay = -1;
        m.LastAdShownTime = 123;
        m.AdInPages = {9, 9, 9, 9, 9, 9};
        Push().PushAppID = Push().GoogleProjectID = "old";
        m.MgImgLinkList = {"old"};
        m.MgLinkToList = {"old"};
        Settle();
    }

    // Checks that the first `count` stages of the read were applied and the others were not.
    // Stages: the rows of FullRows() in order (upldelay and Addelay fill two fields each), then
    // the more-games element.
    void Applied(size_t count) const {
        const AdManager& m = Manager();
        // Each stage brings two checks, one for the new value and one for the marker, and the
        // count decides which must hold. A stage with two fields that set only one of them fails
        // both.
        auto stage = [&](size_t k, bool fresh, bool old, const char* what) {
            if (k < count)
                EXPECT_TRUE(fresh) << what << " not applied";
            else
                EXPECT_TRUE(old) << what << " changed";
        };
        stage(0, m.RatingPopInLevels == std::vector<int>{3, 7, 12},
              m.RatingPopInLevels == std::vector<int>{99}, "RateInLvls");
        stage(1, m.SharingPopInLevels == std::vector<int>{5, 9},
              m.SharingPopInLevels == std::vector<int>{99}, "ShareInLvls");
        stage(2, m.RateCoins == 150, m.RateCoins == -1, "RateCoins");
        stage(3, m.ShareCoins == 250, m.ShareCoins == -1, "ShareCoins");
        stage(4, m.RotationAdsList == std::vector<int>{2, 0, 1},
              m.RotationAdsList == std::vector<int>{9}, "RotationType");
        stage(5, m.RotationVideoAdsList == std::vector<int>{3, 3},
              m.RotationVideoAdsList == std::vector<int>{9}, "RotationRewardType");
        stage(6, m.RateDesc == "Rate & win", m.RateDesc == "old", "RateDesc");
        stage(7, m.ShareDesc == "Share it", m.ShareDesc == "old", "ShareDesc");
        // The delays are halves, which a float holds exactly, so plain equality is enough.
        stage(8, m.LcAdDelay == 1.5f, m.LcAdDelay == -1, "lcaddelay");
        stage(9, m.LfAdDelay == 2.5f, m.LfAdDelay == -1, "lfaddelay");
        stage(10, m.PreLfAdDelay == 0.5f, m.PreLfAdDelay == -1, "prelfdelay");
        stage(11, m.LsAdDelay == 4.5f && m.UpgradeAdDelay == 4.5f,
              m.LsAdDelay == -1 && m.UpgradeAdDelay == -1, "upldelay");
        // The last ad time is set to minus the delay. At time 0 the distance is then 0 - (-60) =
        // 60, so the first turn is due at once.
        stage(12, m.AdDelay == 60 && m.LastAdShownTime == -60,
              m.AdDelay == -1 && m.LastAdShownTime == 123, "Addelay");
        stage(13, m.ShareUrl == "https://example.invalid/share", m.ShareUrl == "old", "urlFB");
        // Four pages are given for six slots, so the last two keep their marker.
        stage(14, m.AdInPages == std::array<int, 6>{1, 2, 3, 4, 9, 9},
              m.AdInPages == std::array<int, 6>{9, 9, 9, 9, 9, 9}, "pages");
        // The value is split at its underscores: the first part is the app id, the second the
        // project id, and the third is dropped.
        stage(15, Push().PushAppID == "push-app" && Push().GoogleProjectID == "4242",
              Push().PushAppID == "old" && Push().GoogleProjectID == "old", "pushservice");
        stage(16, m.MgImgLinkList.empty(), m.MgImgLinkList == std::vector<std::string>{"old"},
              "moregames");
    }
};

}  // namespace

TEST_F(CommonDocumentTest, AFullDocumentFillsEveryFieldInItsOrder) {
    Read(Xml(FullRows(), "<moregames/><Unknown x='1'/>"));
    // Sixteen rows and the more-games element make 17 stages.
    Applied(17);
    EXPECT_TRUE(log.HasError("implement code"));
    EXPECT_FALSE(log.HasError("XMLReader")) << log.Dump();
    EXPECT_EQ(Requests("/common.xml"), 1);
}

TEST_F(CommonDocumentTest, AReadThatStopsKeepsWhatItAppliedBeforeAndLogsTheFault) {
    struct Case {
        std::string name;
        std::string doc;
        size_t applied;
    };
    std::vector<Case> cases;
    // Leaving out row k stops the read at stage k, so k is also the number of stages applied:
    // without RateCoins, row 2, only the two level lists are filled. The loop ends one row early
    // to leave out pushservice.
    const std::vector<Row> rows = FullRows();
    // (pushservice is the only attribute of an optional element: its own test.)
    for (size_t k = 0; k + 1 < rows.size(); ++k)
        cases.push_back({std::string("without ") + rows[k].attribute,
                         Xml(Without(rows, rows[k].attribute), "<moregames/>"), k});
    // The attribute is there but holds no number, so the read stops at ShareCoins, stage 3, with
    // RateCoins already applied.
    cases.push_back({"an empty Coins value", Xml(With(rows, "ShareCoins", ""), "<moregames/>"), 3});
    cases.push_back(
        {"a number with a comma", Xml(With(rows, "lfaddelay", "2,5"), "<moregames/>"), 9});
    // The page delays in rows 8 to 11 may have fractions, but Addelay is read as a whole number,
    // so 60.5 stops the read at stage 12.
    cases.push_back(
        {"a fractional Addelay", Xml(With(rows, "Addelay", "60.5"), "<moregames/>"), 12});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the error of the case before could satisfy the check below.
        log.Clear();
        Read(c.doc);
        Applied(c.applied);
        EXPECT_TRUE(log.HasError("the common configuration read stopped")) << log.Dump();
    }
}

TEST_F(CommonDocumentTest, NothingIsAppliedWithoutAGameDataDocument) {
    // The second document has a usable RateInLvls ahead of its fault, yet nothing is applied. The
    // whole root must therefore be parsed before the first field is filled.
    struct Case {
        const char* name;
        std::string doc;
    } cases[] = {
        {"another root", Xml(FullRows(), "", "Config")},
        {"a fault inside the root", "<GameData><PopUpLvls RateInLvls='1'></GameData>"},
        {"not XML", "offline page"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Read(c.doc);
        Applied(0);
    }
    // A download that fails ends the read silently.
    log.Clear();
    Read(nullptr);
    Applied(0);
    EXPECT_FALSE(log.Has(LogLevel::Error, "common configuration")) << log.Dump();
}

TEST_F(CommonDocumentTest, ListsAndPagesStopAtTheirFirstBadItem) {
    const std::vector<Row> rows = FullRows();
    // An empty item between two separators keeps the items before it, and nothing after it.
    Read(Xml(With(rows, "ShareInLvls", "5__9")));
    // Items go into the list one by one, so the 5 stays when the empty item after it stops the
    // read. RateCoins, the next stage, still has its marker.
    EXPECT_EQ(Manager().SharingPopInLevels, std::vector<int>{5});
    EXPECT_EQ(Manager().RateCoins, -1);
    // An empty rotation list stays empty: the read ends before the rotation restarts.
    Read(Xml(With(rows, "RotationType", "")));
    // The old list is emptied before the items are read, so even the marker is gone here, while
    // the video list, the next stage, is untouched.
    EXPECT_TRUE(Manager().RotationAdsList.empty());
    EXPECT_EQ(Manager().RotationVideoAdsList, std::vector<int>{9});
    // Seven pages: all six slots are set, then the read ends before the push ids.
    Read(Xml(With(rows, "pages", "1_2_3_4_5_6_7"), "<moregames/>"));
    // It is the seventh item that ends the read, and by then the six before it are stored.
    EXPECT_EQ(Manager().AdInPages, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(Push().PushAppID, "old");
    EXPECT_TRUE(log.HasError("more than six")) << log.Dump();
    // A bad page item: the slots before it are set.
    Read(Xml(With(rows, "pages", "1_x_3")));
    // The 1 is stored, x ends the read, and the 3 is never reached, so five markers remain.
    EXPECT_EQ(Manager().AdInPages, (std::array<int, 6>{1, 9, 9, 9, 9, 9}));
    EXPECT_EQ(Push().PushAppID, "old");
}

TEST_F(CommonDocumentTest, ThePushElementIsOptionalButNeedsItsSeparator) {
    const std::vector<Row> rows = FullRows();
    Read(Xml(Without(rows, "pushservice"), "<moregames/>"));
    EXPECT_EQ(Push().PushAppID, "old");  // no Notification element: the ids stay
    EXPECT_EQ(Push().GoogleProjectID, "old");
    EXPECT_TRUE(Manager().MgImgLinkList.empty()) << "the read goes on";
    EXPECT_EQ(Manager().ShareUrl, "https://example.invalid/share");

    // The element without its attribute ends the read.
    Read(Xml(Without(rows, "pushservice"), "<Notification/><moregames/>"));
    EXPECT_EQ(Push().PushAppID, "old");
    // The more-games stage comes after the push ids, so its marker shows that the read did not get
    // past them.
    EXPECT_EQ(Manager().MgImgLinkList, std::vector<std::string>{"old"});

    Read(Xml(With(rows, "pushservice", "lonely"), "<moregames/>"));
    // The app id is stored before the separator is looked for, so a value without one changes the
    // first id and leaves the second.
    EXPECT_EQ(Push().PushAppID, "lonely");
    EXPECT_EQ(Push().GoogleProjectID, "old");
    EXPECT_EQ(Manager().MgImgLinkList, std::vector<std::string>{"old"}) << "the read ended";
    EXPECT_TRUE(log.HasError("pushservice")) << log.Dump();
}

TEST_F(CommonDocumentTest, TrailingTextAfterACompleteDocumentIsReadAsUsual) {
    // The extra text stands behind the closing root tag, where parsing has already ended. The same
    // fault inside the root would keep every field from being filled.
    Read(Xml(FullRows(), "<moregames/>") + "<oops");
    Applied(17);
}

TEST_F(CommonDocumentTest, PictureAddressesCloseUpAndLinksFollowByPosition) {
    auto moregames = [](const std::string& attrs) {
        return Xml(FullRows(), "<moregames " + attrs + "/>");
    };
    // The number in the name decides the order, not the place in the text: 2 becomes the first
    // entry and 5 the second, and the gaps close. Only as many links are kept as there are
    // pictures, so the third is dropped.
    Read(moregames("mgImgLink5='" + Url("/b.png") + "' mgImgLink2='" + Url("/a.png") +
                   "' mgLinkto1='one' mgLinkto2='two' mgLinkto3='three'"));
    EXPECT_EQ(Manager().MgImgLinkList, (std::vector<std::string>{Url("/a.png"), Url("/b.png")}));
    EXPECT_EQ(Manager().MgLinkToList, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(LCMoreGames::instance->IsCreatedMGList);

    // A missing link shifts the later ones down.
    Read(moregames("mgImgLink1='" + Url("/a.png") + "' mgImgLink2='" + Url("/b.png") +
                   "' mgLinkto2='two'"));
    // The links close up on their own, without regard to the pictures, so the link numbered 2
    // becomes the first entry.
    EXPECT_EQ(Manager().MgLinkToList, std::vector<std::string>{"two"});

    // Without pictures the three lists empty and nothing is fetched.
    Read(moregames(""));
    EXPECT_TRUE(Manager().MgImgLinkList.empty());
    EXPECT_TRUE(Manager().MgLinkToList.empty());
    EXPECT_TRUE(Manager().MgImgList.empty());
    // The reads before this one fetched both pictures, so a sum of 0 shows that the counts cover
    // only the latest read.
    EXPECT_EQ(Requests("/a.png") + Requests("/b.png"), 0);
    EXPECT_FALSE(LCMoreGames::instance->IsCreatedMGList);
}

TEST_F(CommonDocumentTest, RepeatedAddressesShareOnePictureAndTheTilesGetThemAfterTheLast) {
    // Entries 0 and 2 have the same address, so three entries need only two requests. The widths
    // below, 4 and 6, tell the two pictures apart.
    Read(Xml(FullRows(), "<moregames mgImgLink1='" + Url("/a.png") + "' mgImgLink2='" +
                             Url("/b.png") + "' mgImgLink3='" + Url("/a.png") +
                             "' mgLinkto1='l1' mgLinkto2='l2' mgLinkto3='l3'/>"));
    const AdManager& m = Manager();
    EXPECT_EQ(Requests("/a.png"), 1);
    EXPECT_EQ(Requests("/b.png"), 1);
    EXPECT_EQ(MostPicturesAtOnce(), 1) << "one picture at a time";
    ASSERT_EQ(m.MgImgList.size(), 3u);
    EXPECT_EQ(m.MgImgList[0].GetTexture().Width(), 4);
    EXPECT_EQ(m.MgImgList[1].GetTexture().Width(), 6);
    EXPECT_TRUE(m.MgImgList[2] == m.MgImgList[0]) << "one sprite for one address";
    ASSERT_TRUE(LCMoreGames::instance->IsCreatedMGList);
    const auto& tiles = LCMoreGames::instance->MGList;
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(tiles[k]->GetComponent<Image>()->GetSprite() == m.MgImgList[k]) << k;
    // There are three pictures, so the fourth tile is left without a sprite.
    EXPECT_FALSE(tiles[3]->GetComponent<Image>()->GetSprite());
}

TEST_F(CommonDocumentTest, TheChainRunsOnlyAsFarAsTheLinksAndAFailedPictureIsThePlaceholder) {
    // Three pictures but only two links: the chain handles entries 0 and 1 and ends, so the third
    // picture is never asked for. The first one fails, and the chain still goes on to the second.
    Read(Xml(FullRows(), "<moregames mgImgLink1='" + Url("/missing.png") + "' mgImgLink2='" +
                             Url("/b.png") + "' mgImgLink3='" + Url("/c.png") +
                             "' mgLinkto1='l1' mgLinkto2='l2'/>"));
    const AdManager& m = Manager();
    EXPECT_EQ(Requests("/missing.png"), 0) << "not a served picture: the route answers 404";
    EXPECT_EQ(Requests("/b.png"), 1);
    EXPECT_EQ(Requests("/c.png"), 0);
    // The list has its full length from the number of pictures, so the entry that was not fetched
    // is present but empty.
    ASSERT_EQ(m.MgImgList.size(), 3u);
    EXPECT_EQ(m.MgImgList[0].GetTexture().Width(), 8) << "the 8 x 8 placeholder";
    EXPECT_FALSE(m.MgImgList[2]);
    EXPECT_FALSE(LCMoreGames::instance->IsCreatedMGList) << "no hand-over without every picture";
}

TEST_F(CommonDocumentTest, BothDocumentsAreAskedForInOneFrameAndNeverAgain) {
    // Both downloads fail here, so the counts after 30 s also show that a failure is not followed
    // by another try.
    Serve(nullptr, nullptr);
    EXPECT_EQ(Downloads::ActiveCount(), 2) << "both requests in the first frame";
    Settle();
    RunGameSeconds(30);
    EXPECT_EQ(Requests("/common.xml"), 1);
    EXPECT_EQ(Requests("/menuad.xml"), 1);
}

TEST_F(CommonDocumentTest, OfflineAtStartNothingIsAskedForEvenWhenTheNetworkComesBack) {
    // This is set before Serve because the network is looked at when the manager starts. Coming
    // back before Settle is already too late.
    Settings::Set("reachability", "none");
    Serve(Xml(FullRows()).c_str(), nullptr);
    EXPECT_EQ(Downloads::ActiveCount(), 0);
    Settings::Set("reachability", "lan");
    Settle();
    RunGameSeconds(30);
    EXPECT_TRUE(Requested().empty());
    // Read is not used in this test, so no marker was set and the field still has its value from
    // the scene.
    EXPECT_EQ(Manager().RateCoins, 0) << "the editor-set value stays";
}

TEST_F(CommonDocumentTest, ARepeatInTheMiddleOfTheChainWaitsForTheLastPictureBeforeTheHandOver) {
    Serve(Xml(FullRows(), "<moregames mgImgLink1='" + Url("/a.png") + "' mgImgLink2='" +
                              Url("/a.png") + "' mgImgLink3='" + Url("/c.png") +
                              "' mgLinkto1='l1' mgLinkto2='l2' mgLinkto3='l3'/>")
              .c_str(),
          nullptr);
    // Frames until entry 1 took entry 0's picture and picture 2 is on its way.
    ASSERT_TRUE(Runtime::RunUntil(
        [] { return Manager().MgImgList.size() == 3 && Manager().MgImgList[1]; }, 100000));
    // Entry 1 was filled without a download of its own and is not the last entry. Filling it must
    // neither end the chain nor hand the tiles an incomplete list.
    EXPECT_FALSE(Manager().MgImgList[2]);
    EXPECT_FALSE(LCMoreGames::instance->IsCreatedMGList) << "not before the last picture";
    Settle();
    EXPECT_EQ(Manager().MgImgList[2].GetTexture().Width(), 8);
    EXPECT_TRUE(LCMoreGames::instance->IsCreatedMGList);
    EXPECT_EQ(Requests("/a.png"), 1);
}
