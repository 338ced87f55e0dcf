/*
 * Switches a page object off and on and checks that its canvas, scaler and hit tester follow. The
 * second test leaves two of the three references unset, which must produce one error for each and
 * still switch the part that is set.
 */
#include <gtest/gtest.h>

#include "level/Canvashandler.h"
#include "platform/present/Canvas.h"
#include "platform/present/CanvasScaler.h"
#include "platform/present/UIHitTester.h"
#include "tests/level/TrainSceneFixture.h"

using namespace platform;
using leveltest::TrainSceneTest;

namespace {
using CanvasSwitchTest = TrainSceneTest;
}  // namespace

TEST_F(CanvasSwitchTest, TheCanvasItsScalerAndItsHitTesterFollowTheObject) {
    Ref<SceneObject> page;
    {
        BuildScope scope;
        auto b = Build("Page");
        b.Add<Canvas>().Add<CanvasScaler>().Add<UIHitTester>();
        b.With<Canvashandler>([&](Canvashandler& h) {
            h._Thiscanvas = b.Get<Canvas>();
            h._Thiscanvasscaler = b.Get<CanvasScaler>();
            h._Thisgraphicraycaster = b.Get<UIHitTester>();
        });
        page = b;
    }
    auto all = [&](bool on) {
        return page->GetComponent<Canvas>()->IsEnabled() == on &&
               page->GetComponent<CanvasScaler>()->IsEnabled() == on &&
               page->GetComponent<UIHitTester>()->IsEnabled() == on;
    };
    // Starting with one part already off shows that activating the page turns all three on and
    // does not restore the state each had before.
    page->GetComponent<UIHitTester>()->SetEnabled(false);  // switched off by someone else
    page->SetActive(false);
    EXPECT_TRUE(all(false));
    page->SetActive(true);
    EXPECT_TRUE(all(true)) << "showing the page lets it take touches again";
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST_F(CanvasSwitchTest, AnUnsetPartIsReportedAndTheOthersAreStillSwitched) {
    // The page is built inactive so that the handler's reference is in place before the object is
    // first activated.
    auto b = Build("Page").Active(false);
    b.Add<Canvas>();
    b.With<Canvashandler>([&](Canvashandler& h) { h._Thiscanvas = b.Get<Canvas>(); });
    // The canvas is turned off by hand, so finding it enabled after the activation proves that the
    // handler reached it despite the missing parts.
    b.Get<Canvas>()->SetEnabled(false);
    b.Object()->SetActive(true);
    EXPECT_TRUE(b.Get<Canvas>()->IsEnabled());
    EXPECT_TRUE(log.HasError("Canvashandler on 'Page': _Thiscanvasscaler is not set"))
        << log.Dump();
    EXPECT_TRUE(log.HasError("Canvashandler on 'Page': _Thisgraphicraycaster is not set"))
        << log.Dump();
}
