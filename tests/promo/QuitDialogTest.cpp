// The library's quit dialog opened by the Back key, its three choices, and the shared backdrop
// that follows the library's panels.
#include <gtest/gtest.h>

#include "platform/core/Builder.h"
#include "platform/core/Scenes.h"
#include "platform/present/InputFeed.h"
#include "promo/PanelMask.h"
#include "promo/QuitGameNormal.h"
#include "promo/QuorvelSdk.h"
#include "promo/RateMoreGame.h"
#include "tests/promo/PromoFixture.h"

using namespace platform;

namespace {

// Drives the quit dialog with simulated key presses and the backdrop with panel flags, without a
// window. SetUp places the library object and the key listener; Owner adds the dialog's owner when
// a test wants one, and Back then sends a press through a frame to the listener, which reaches the
// dialog through the static QuitGameNormal instance. The choices are checked by the pages opened
// and the quit flag. PanelMask is tested apart from the dialog, on bare scene objects.
class QuitDialogTest : public promotest::PromoTest {
  protected:
    void SetUp() override {
        PromoTest::SetUp();
        Build("QuorvelSdk").Add<QuorvelSdk>();
        Build("Keys").Add<RateMoreGame>();
    }
    // The dialog owner with its dialog, hidden as the template leaves it.
    static Ref<QuitGameNormal> Owner(const std::string& name = "Owner") {
        // Without the scope the owner could be created before its dialog is assigned.
        BuildScope scope;
        auto owner = Build(name);
        auto dialog = owner.Child("Dialog").Active(false);
        owner.With<QuitGameNormal>([&](QuitGameNormal& q) { q.quitgameObj = dialog; });
        return owner.Get<QuitGameNormal>();
    }
    // Takes two frames, one with the key down and one with it up, so that the next call counts as
    // a new press.
    static void Back() {
        InputFeed::PressKey(Key::Back);
        Runtime::Frame();
        InputFeed::ReleaseKey(Key::Back);
        Runtime::Frame();
    }
};

TEST_F(QuitDialogTest, BackWithoutADialogOwnerDoesNothing) {
    LogCapture log;
    Back();
    EXPECT_FALSE(QuitGameNormal::Instance());
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST_F(QuitDialogTest, BackShowsTheDialogAndPressingItAgainLeavesItUp) {
    Ref<QuitGameNormal> owner = Owner();
    ASSERT_EQ(QuitGameNormal::Instance().Raw(), owner.Raw());
    Ref<SceneObject> dialog = owner->quitgameObj;
    // The second press must not act as a toggle: the dialog goes away through UnShowUI, not
    // through the key.
    for (int press = 1; press <= 2; ++press) {
        Back();
        EXPECT_TRUE(dialog->ActiveSelf()) << "after press " << press;
    }
    // The dialog opens on the frame in which the key goes down. The key is then left down while
    // the dialog is hidden, so reacting to the held state would show it again within the three
    // frames.
    InputFeed::PressKey(Key::Back);
    Runtime::Frame();
    owner->UnShowUI();
    Runtime::RunFrames(3);  // holding the key does not open it again
    EXPECT_FALSE(dialog->ActiveSelf());
}

TEST_F(QuitDialogTest, TheChoicesRateThisGameOpenTheStudioPageAndQuit) {
    Ref<QuitGameNormal> owner = Owner();
    owner->RateApp();
    owner->MoreGame();
    ASSERT_EQ(Opened().size(), 2u);
    EXPECT_EQ(Opened()[0], promotest::Store + "details?id=com.example.thisgame");
    EXPECT_EQ(Opened()[1], promotest::Store + "developer?id=Halvend+Game+Studio");
    // Checked before QuitGame, so that neither of the other two choices can be what sets the flag.
    // Quitting is a flag here; the test goes on running.
    EXPECT_FALSE(App::IsQuitting());
    owner->QuitGame();
    EXPECT_TRUE(App::IsQuitting());
}

TEST_F(QuitDialogTest, ASecondOwnerDestroysItselfAndTheFirstSurvivesSceneLoads) {
    // The next scene is empty, so an owner found after the load must be the first one, carried
    // over.
    Scenes::Add("Next", [] {});
    Ref<QuitGameNormal> first = Owner("First");
    Ref<QuitGameNormal> second = Owner("Second");
    // Lets the second owner's destruction take effect before the load, so that its loss is not
    // mistaken for the work of the scene change.
    Runtime::Frame();
    EXPECT_FALSE(second);
    Scenes::Load("Next");
    Runtime::Frame();
    ASSERT_TRUE(first);
    EXPECT_EQ(QuitGameNormal::Instance().Raw(), first.Raw());
}

TEST_F(QuitDialogTest, TheMaskFollowsThePanelsOwnFlags) {
    auto root = Build("Template");
    Ref<SceneObject> parent = root;
    Ref<SceneObject> popad = root.Child("PopAd").Active(false);
    Ref<SceneObject> more = root.Child("MoreGames").Active(false);
    Ref<SceneObject> quit = root.Child("Quit").Active(false);
    // The mask and its watcher stand outside the template, so switching the parent off does not
    // stop the watcher.
    Ref<SceneObject> mask = Build("Mask").Active(false);
    Ref<PanelMask> watch = Build("Watch")
                               .With<PanelMask>([&](PanelMask& m) {
                                   m.popad = popad;
                                   m.moreGame = more;
                                   m.quitGame = quit;
                                   m.mask = mask;
                               })
                               .Get<PanelMask>();
    // The mask is on when at least one of the three panels has its own flag set. The parent's
    // state changes nothing: with quit on and the parent off the mask is still expected.
    struct Case {
        bool popad, more, quit, parentActive, mask;
    } cases[] = {
        {false, false, false, true, false},  {true, false, false, true, true},
        {false, true, false, true, true},    {false, false, true, true, true},
        {false, false, true, false, true},  // inside an inactive parent it still counts
        {false, false, false, false, false},
    };
    for (const Case& c : cases) {
        popad->SetActive(c.popad);
        more->SetActive(c.more);
        quit->SetActive(c.quit);
        parent->SetActive(c.parentActive);
        Runtime::Frame();
        EXPECT_EQ(mask->ActiveSelf(), c.mask)
            << c.popad << c.more << c.quit << " parent " << c.parentActive;
    }
    // The pop-ad panel off and the quit panel on in one frame: the mask stays on.
    parent->SetActive(true);
    popad->SetActive(true);
    Runtime::Frame();
    popad->SetActive(false);
    quit->SetActive(true);
    Runtime::Frame();
    EXPECT_TRUE(mask->ActiveSelf());

    // A reference left unset: the mask is left as it is.
    watch->moreGame = nullptr;
    // All three panel flags are now off, which would normally take the mask down. That it stays up
    // shows that the watcher does nothing while one of its references is unset.
    quit->SetActive(false);
    Runtime::Frame();
    EXPECT_TRUE(mask->ActiveSelf());
}

}  // namespace
