/*
 * Checks a record of scenery pieces and the handler that hides the triggers belonging to them. The
 * two meet through the static InstantiateThemePieces::Obj, which tests assign by hand when the
 * handler should find a record. Triggers carry their piece number in their name, and the tests
 * read which of them remain active. The handler also runs its check when it is created, so a
 * record it should see then must be assigned before BuildTriggers.
 */
#include <gtest/gtest.h>

#include "level/InstantiateThemePieces.h"
#include "level/ThemeTriggerhandler.h"
#include "platform/core/Resources.h"
#include "tests/level/TrainSceneFixture.h"

using namespace platform;
using leveltest::TrainSceneTest;

namespace {

class SceneryRecordTest : public TrainSceneTest {
  protected:
    // Triggers named "PC<n>" under one handler, made in one build.
    Ref<ThemeTriggerhandler> BuildTriggers(const std::vector<std::string>& names) {
        // Creation waits for the scope to close, so the handler's first check finds its trigger
        // list filled.
        BuildScope scope;
        std::vector<Ref<SceneObject>> list;
        for (const auto& n : names) {
            triggers.push_back(Build(n).Object());
            list.push_back(triggers.back());
        }
        return Build("ThemeTriggers")
            .With<ThemeTriggerhandler>([&](ThemeTriggerhandler& h) { h.AllthemeTriggers = list; })
            .Get<ThemeTriggerhandler>();
    }
    static void RegisterPieces() {
        for (int n = 1; n <= 61; ++n) {
            // All templates give an object named "Piece", so a piece later found as "PC44" was
            // renamed by the record.
            Resources::Register("ThemePieces/PC" + std::to_string(n), [] {
                return Build("Piece").At({0, 0, 500}).Object();
            });
        }
    }
    int ActiveTriggers() const {
        int n = 0;
        for (const auto& t : triggers) n += t->ActiveSelf() ? 1 : 0;
        return n;
    }
    std::vector<Ref<SceneObject>> triggers;
};

}  // namespace

TEST_F(SceneryRecordTest, WithTheRecordUnassignedAsInEveryLevelTheCheckChangesNothing) {
    auto handler = BuildTriggers({"PC44", "PC49", "PC1"});
    auto holder = Build("Themes").With<InstantiateThemePieces>([](InstantiateThemePieces& p) {
        // The numbers match all three triggers, so each would be hidden if the handler could reach
        // this record. Obj is left unassigned, and all three stay active.
        p._Allthemecount = {44, 49, 1};
    });
    handler->CheckThemeTriggers();
    EXPECT_EQ(ActiveTriggers(), 3);
    EXPECT_EQ(ThemeTriggerhandler::Obj, handler);
    EXPECT_TRUE(handler->Object().ActiveSelf());
}

// The timed creation step has no scheduler in the game; it is driven here by its timer name.
TEST_F(SceneryRecordTest, TheTimedCreationStepMakesPiecesInTableOrderAndHidesTheirTriggers) {
    RegisterPieces();
    // The names cover a piece that gets made, one already made elsewhere, another that gets made,
    // and a name without a number.
    auto handler = BuildTriggers({"PC44", "PC49", "PC57", "PC-x"});
    auto holder =
        Build("Themes").At({0, 0, 100}).With<InstantiateThemePieces>([](InstantiateThemePieces& p) {
            p.CreatedThemePieces = {49};  // already made by a level trigger
        });
    auto record = holder.Get<InstantiateThemePieces>();
    InstantiateThemePieces::Obj = record;  // as if the record were assigned
    record->Invoke("CreateThemesNow");
    record->Invoke("CreateThemesNow");
    record->Invoke("CreateThemesNow");
    // Three steps record two pieces: 49 is already listed in CreatedThemePieces, so it is passed
    // over and not added here.
    EXPECT_EQ(record->_Allthemecount, (std::vector<int>{44, 57}));
    ASSERT_EQ(record->_AllthemePieces.size(), 2u);
    const Transform& piece = record->_AllthemePieces[0]->GetTransform();
    EXPECT_EQ(piece.Object().Name(), "PC44");
    EXPECT_EQ(piece.Parent(), &holder.GetTransform());
    // The holder stands at z 100 and the piece still ends at 500, not 600, so parenting keeps its
    // world position.
    EXPECT_EQ(piece.Position(), Vector3(0, 0, 500)) << "the template's own placement is kept";
    EXPECT_FALSE(triggers[0]->ActiveSelf());
    EXPECT_TRUE(triggers[1]->ActiveSelf()) << "piece 49 was not made here";
    EXPECT_FALSE(triggers[2]->ActiveSelf());
    EXPECT_TRUE(triggers[3]->ActiveSelf());
    EXPECT_TRUE(log.HasError("trigger 'PC-x' carries no piece number")) << log.Dump();

    // From the twelfth piece on it repeats by itself every 6 seconds, the first at once.
    for (int i = 3; i < 12; ++i) record->Invoke("CreateThemesNow");
    // Twelve steps have now been driven by name and no more follow, so further growth comes from
    // the record's own timer: one piece in the next frame, none by 5.9 s, another by 6.1 s.
    size_t made = record->_AllthemePieces.size();
    Runtime::Frame();
    EXPECT_EQ(record->_AllthemePieces.size(), made + 1);
    Runtime::RunSeconds(5.9);
    EXPECT_EQ(record->_AllthemePieces.size(), made + 1);
    Runtime::RunSeconds(0.2);
    EXPECT_EQ(record->_AllthemePieces.size(), made + 2);
}

TEST_F(SceneryRecordTest, AHandlerHidesItselfWhenThirtyPiecesAreAlreadyRecorded) {
    auto holder = Build("Themes").With<InstantiateThemePieces>([](InstantiateThemePieces& p) {
        for (int i = 0; i < 30; ++i) p._AllthemePieces.push_back(Build("Piece").Object());
        p._Allthemecount = {44};
    });
    // Assigned before the triggers are built, because the handler looks for the record as it is
    // created. The record lists 44, which is why that trigger is hidden along with the handler.
    InstantiateThemePieces::Obj = holder.Get<InstantiateThemePieces>();
    BuildTriggers({"PC44"});
    EXPECT_FALSE(SceneObject::Find("ThemeTriggers"));
    EXPECT_FALSE(triggers[0]->ActiveSelf()) << "its check still runs at creation";
}
