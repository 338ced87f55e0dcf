// The rate pop-up and the rate button handler, played by taps: the star table, rating with and
// without coins, the thank-you button counting as rated, and the handler at start and when
// the player rates.
#include <string>
#include <vector>

#include "content/ui/Kit.h"
#include "liveops/RateBtnHandler.h"
#include "liveops/RatePage.h"
#include "platform/present/Button.h"
#include "platform/present/Text.h"
#include "tests/liveops/LiveOpsFixture.h"

using namespace liveopstest;

namespace {

// The pop-up is opened as the scene does it, given time to arrive and then played through taps at
// screen positions. Results are read from the hierarchy, the store and the coin balance. The extra
// restart is needed because a welcome gift on a first run would cover the page.
class RatePageTest : public LiveOpsTest {
  protected:
    void SetUp() override {
        LiveOpsTest::SetUp();
        Restart();  // a later run: no welcome gift in the way
    }
    static Ref<SceneObject> Popup(const std::string& part) {
        return Part("PopUps/RatePage/PopUp/" + part);
    }
    // Stars are numbered from 1, so Star(5) is the highest rating.
    static Ref<SceneObject> Star(int n) { return Popup("Stars/Star" + std::to_string(n)); }
    static bool Showing() { return RatePage::instance->Object().ActiveInHierarchy(); }
    // Opened as its scene binding does, and left to arrive.
    static void OpenAndArrive() {
        RatePage::instance->Open();
        // Tap() aims at where an element is at that moment, so the page needs half a second of
        // game time to reach its place.
        RunGameSeconds(0.5);
    }
    static int LitStars() {
        int n = 0;
        // The star's own flag is read, so the count does not depend on whether the page itself is
        // showing.
        for (auto& s : RatePage::instance->FillStars) n += s->ActiveSelf();
        return n;
    }
    // A kit button carrying a rate button handler, on a canvas of its own in this scene.
    static Ref<SceneObject> HandlerButton() {
        auto screen = content::kit::Screen(Build("HandlerCanvas"), "Screen", 60);
        // Beside the pop-up's panel, so taps on the panel do not reach it.
        auto button = content::kit::UiButton(
            screen,
            {.name = "RateUs", .label = "RATE US", .at = {-500, 300, 0}, .size = {240, 96}});
        // The handler works on the Button of the same object and takes its first state when it
        // starts, so tests run a frame before they look at it.
        button.Add<RateBtnHandler>();
        return button;
    }
    static bool Interactable(const Ref<SceneObject>& button) {
        return button->GetComponent<Button>()->IsInteractable();
    }
};

}  // namespace

TEST_F(RatePageTest, StarsChooseBetweenTheRateAndTheThankYouButton) {
    struct Case {
        std::vector<int> taps;
        int lit;
        // Four stars or more bring the rate button, and the last tap alone decides. After {5, 2}
        // five stars stay lit, yet the thank-you button shows because 2 is below 4.
        bool rate;  // else thank you
    } cases[] = {
        {{5}, 5, true},    {{4}, 4, true},     {{3}, 3, false},
        {{1}, 1, false},   {{5, 2}, 5, false},  // a lower click leaves the higher stars lit
        {{2, 4}, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("taps " + ::testing::PrintToString(c.taps));
        OpenAndArrive();
        // The case before left its stars lit, so zero here shows that opening resets them, along
        // with both buttons.
        EXPECT_EQ(LitStars(), 0) << "each opening puts the stars out";
        EXPECT_FALSE(On(Popup("RateBtn")));
        EXPECT_FALSE(On(Popup("ThankYouBtn")));
        for (int n : c.taps) Tap(Star(n));
        EXPECT_EQ(LitStars(), c.lit);
        EXPECT_EQ(On(Popup("RateBtn")), c.rate);
        EXPECT_EQ(On(Popup("ThankYouBtn")), !c.rate);
        // The next case needs a real new opening, as that is what clears the stars and buttons.
        RatePage::instance->Close();
    }
}

// StarClick() is called directly because there is no ninth star to tap. 9 lights the five there
// are and counts as a high rating; -2 lights none and counts as a low one.
TEST_F(RatePageTest, AStarCountPastTheStarsThereAreLightsThemAllAndNoMore) {
    OpenAndArrive();
    RatePage::instance->StarClick(9);
    EXPECT_EQ(LitStars(), 5);
    EXPECT_TRUE(On(Popup("RateBtn")));
    RatePage::instance->Close();
    OpenAndArrive();
    RatePage::instance->StarClick(-2);
    EXPECT_EQ(LitStars(), 0);
    EXPECT_TRUE(On(Popup("ThankYouBtn")));
    EXPECT_FALSE(log.HasError("RatePage")) << log.Dump();
}

TEST_F(RatePageTest, TheRemoteQuestionReplacesTheSceneWordingOnlyWhenThereIsOne) {
    OpenAndArrive();
    const std::string wording = RatePage::instance->Desc->GetText();
    EXPECT_FALSE(wording.empty());
    RatePage::instance->Close();
    // The text is set while the page is closed and shows up at the next opening. With no remote
    // text, as in the first opening, the scene's own wording stays.
    Manager().RateDesc = "Five stars for the driver?";
    OpenAndArrive();
    EXPECT_EQ(RatePage::instance->Desc->GetText(), "Five stars for the driver?");
}

TEST_F(RatePageTest, RatingStoresIsRatedTellsTheListenersAndPaysRateCoinsTwoSecondsLater) {
    struct Case {
        int rateCoins;
        int paid;
    } cases[] = {{50, 50}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rateCoins);
        Restart();
        int told = 0;
        // The address of `told` is the owner key by which the callback is removed later. The
        // callback also refers to that local variable, so it must be gone before the loop body
        // ends.
        RatePage::RateSuccessCallBack.Add(RatePage::RateSuccessCheck(&told, [&told] { ++told; }));
        Manager().RateCoins = c.rateCoins;
        const int before = Coins();
        OpenAndArrive();
        Tap(Star(5));
        Tap(Popup("RateBtn"));
        EXPECT_FALSE(Showing());
        EXPECT_EQ(Prefs::GetString("IsRated"), "true");
        EXPECT_EQ(told, 1);
        // The coins come 2 s after the tap. At 1.9 s the balance is unchanged, and at 2.1 s it has
        // grown by the amount. With 0 coins there is no payment and no coins pop-up.
        RunGameSeconds(1.9);
        EXPECT_EQ(Coins(), before);
        RunGameSeconds(0.2);
        EXPECT_EQ(Coins(), before + c.paid);
        EXPECT_EQ(CoinsShowing(), c.paid > 0);
        if (c.paid > 0) {
            EXPECT_EQ(CoinsAddedPopUp::instance->Desc->GetText(), "Thank you for Rating!");
        }
        RatePage::RateSuccessCallBack.Remove(&told);
        // The store survives Restart(), so the next case would otherwise begin as already rated.
        Prefs::DeleteKey("IsRated");
    }
}

TEST_F(RatePageTest, TheThankYouButtonCountsAsRatedSoTheLevelCompletePromptStops) {
    Manager().RatingPopInLevels = {3};
    // An amount is configured on purpose: the unchanged balance at the end then shows that the
    // thank-you button does not pay, and not that there was nothing to pay.
    Manager().RateCoins = 50;
    EXPECT_TRUE(Manager().CheckAndDisplayPopUp(3)) << "not rated yet: the prompt is scheduled";
    // The prompt just scheduled would otherwise fire during the later waiting and open the page
    // again.
    Manager().CancelCalls("ShowRatePopUp");
    const int before = Coins();
    OpenAndArrive();
    Tap(Star(2));
    Tap(Popup("ThankYouBtn"));
    EXPECT_FALSE(Showing());
    EXPECT_EQ(Prefs::GetString("IsRated"), "true");
    EXPECT_FALSE(Manager().CheckAndDisplayPopUp(3));
    EXPECT_FALSE(Manager().IsCalling("ShowRatePopUp"));
    // Longer than the 2 s after which a real rating pays, so a late payment would be noticed.
    RunGameSeconds(3);
    EXPECT_EQ(Coins(), before) << "thanks pay nothing";
    EXPECT_FALSE(CoinsShowing());
}

TEST_F(RatePageTest, TheCloseButtonStoresNothing) {
    OpenAndArrive();
    Tap(Popup("CloseBtn"));
    EXPECT_FALSE(Showing());
    // The key must be absent, not just different from "true", so closing leaves the player as
    // unrated as before.
    EXPECT_FALSE(Prefs::HasKey("IsRated"));
}

TEST_F(RatePageTest, ARateButtonHandlerListensUntilThePlayerRatesThenTurnsOff) {
    Ref<SceneObject> button = HandlerButton();
    // The handler starts in this frame; only then has it read the rating state and added its click
    // listener.
    Runtime::Frame();
    EXPECT_TRUE(Interactable(button));
    EXPECT_EQ(button->GetComponent<Button>()->ListenerCount(), 1);
    Tap(button);
    EXPECT_FALSE(Showing()) << "the handler's own click reaches ShowRatePopUp, which does nothing";
    EXPECT_TRUE(RatePage::RateSuccessCallBack.HasCallbacks());

    OpenAndArrive();
    Tap(Star(4));
    Tap(Popup("RateBtn"));
    // The handler hears of the rating through the page's callback, so the button goes off without
    // a restart or a new scene.
    EXPECT_FALSE(Interactable(button)) << "rated while it listened";

    // A handler made after the player rated starts off, without a listener.
    Ref<SceneObject> later = HandlerButton();
    Runtime::Frame();
    EXPECT_FALSE(Interactable(later));
    EXPECT_EQ(later->GetComponent<Button>()->ListenerCount(), 0);
}

TEST_F(RatePageTest, ADisabledHandlerIsNoLongerToldAndNeitherIsAGoneOne) {
    Ref<SceneObject> button = HandlerButton();
    Runtime::Frame();
    // Switching the object off removes its callback at once, with no frame in between, and
    // switching it on adds it again.
    button->SetActive(false);
    EXPECT_FALSE(RatePage::RateSuccessCallBack.HasCallbacks());
    button->SetActive(true);
    EXPECT_TRUE(RatePage::RateSuccessCallBack.HasCallbacks());
    // The scene change destroys the button but not the rating page, which is opened again below.
    // Rating then must not reach the destroyed handler.
    Scenes::Load("Menupage");
    Runtime::RunFrames(2);
    EXPECT_FALSE(RatePage::RateSuccessCallBack.HasCallbacks()) << "destroyed with its scene";
    OpenAndArrive();
    Tap(Star(5));
    Tap(Popup("RateBtn"));
    EXPECT_EQ(Prefs::GetString("IsRated"), "true");
    EXPECT_FALSE(log.HasError("MissingReference")) << log.Dump();
}

TEST_F(RatePageTest, TheEventFiresInTheOrderAddedAndRemovesByOwner) {
    std::string order;
    // Only the addresses matter, as owner keys; the values are not used.
    int a = 0, b = 0;
    RatePage::RateSuccessCallBack.Add(RatePage::RateSuccessCheck(&a, [&] { order += "a"; }));
    RatePage::RateSuccessCallBack.Add(RatePage::RateSuccessCheck(&b, [&] { order += "b"; }));
    RatePage::RateSuccessCallBack.Add(RatePage::RateSuccessCheck(&a, [&] { order += "A"; }));
    RatePage::RateSuccessCallBack.Invoke();
    EXPECT_EQ(order, "abA");
    // Removes both callbacks of this owner, the first and the third, and leaves the one between
    // them.
    RatePage::RateSuccessCallBack.Remove(&a);
    order.clear();
    RatePage::RateSuccessCallBack.Invoke();
    EXPECT_EQ(order, "b");
    // The event outlives this test body while the callbacks refer to its locals, so the last one
    // has to be removed as well.
    RatePage::RateSuccessCallBack.Remove(&b);
    EXPECT_FALSE(RatePage::RateSuccessCallBack.HasCallbacks());
}
