/*
 * Checks how UseIfLive treats a live reference, one that was never set and one whose object is
 * gone. SwitchOff wraps the helper so that each test varies only the target, the owner and the
 * field name, while the captured log shows what was reported.
 */
#include <gtest/gtest.h>

#include "platform/core/LiveRef.h"
#include "platform/core/SceneObject.h"
#include "tests/core/CoreFixture.h"

using namespace platform;
using coretest::CoreTest;
using coretest::Recorder;

namespace {

class LiveRefTest : public CoreTest {
  protected:
    static Ref<Recorder> MakeOwner(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<Recorder>();
    }
    // Switches `target` off through the helper; returns whether it was used.
    static bool SwitchOff(const Ref<SceneObject>& target, const Recorder& owner,
                          const char* field) {
        return UseIfLive(
            target, owner, field, [](SceneObject& o) { o.SetActive(false); }, "the panel stays");
    }
    LogCapture log;
};

}  // namespace

TEST_F(LiveRefTest, ALiveReferenceIsUsedWithoutAMessage) {
    Ref<Recorder> owner = MakeOwner("Hud");
    Ref<SceneObject> panel = SceneObject::Create("Panel");
    EXPECT_TRUE(SwitchOff(panel, *owner, "Panel"));
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}

TEST_F(LiveRefTest, AnUnsetReferenceIsSkippedAndLoggedOncePerOwnerAndField) {
    Ref<Recorder> hud = MakeOwner("Hud");
    Ref<Recorder> other = MakeOwner("Other");
    EXPECT_FALSE(SwitchOff({}, *hud, "Pauseset"));
    EXPECT_FALSE(SwitchOff({}, *hud, "Pauseset"));
    Runtime::RunFrames(3);
    EXPECT_FALSE(SwitchOff({}, *hud, "Pauseset"));
    // Three attempts, with frames in between, leave one line, so a check made every frame cannot
    // flood the log.
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "one owner and field: " << log.Dump();
    EXPECT_TRUE(log.HasError(
        "coretest::Recorder on 'Hud': Pauseset is not set in the scene; the panel stays"))
        << log.Dump();
    SwitchOff({}, *hud, "Levelfail");
    SwitchOff({}, *other, "Pauseset");
    // The count is cumulative: one from before, one for Hud with Levelfail and one for Other with
    // Pauseset.
    EXPECT_EQ(log.Count(LogLevel::Error), 3) << "another field, another owner: " << log.Dump();
}

TEST_F(LiveRefTest, AReferenceWhoseObjectWasDestroyedIsSkippedQuietly) {
    Ref<Recorder> owner = MakeOwner("Hud");
    Ref<SceneObject> panel = SceneObject::Create("Panel");
    SceneObject::Destroy(panel);
    Runtime::Frame();
    ASSERT_FALSE(panel);
    // Reads as false like an unset reference, but the helper tells them apart: an object that is
    // gone is no scene mistake to report.
    EXPECT_FALSE(SwitchOff(panel, *owner, "Panel"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Dump();
}
