// The play-throughs load a level scene directly, with the selection state written by hand:
// for every level it must be what the level grid's own start writes.
#include "tests/e2e/HandSelection.h"
#include "tests/frontend/LevelPageFixture.h"

using namespace frontendtest;

namespace {

struct Selection {
    int start, destination, reward, level;
    std::string subStation;
    bool operator==(const Selection&) const = default;
};

Selection Taken() {
    return {AllstationsContainer::MainstationNumber, AllstationsContainer::DestinationStationNumber,
            Levelselction::Rewardvalue, UIcontrols::LevelNumber,
            AllstationsContainer::TargetSubStationName};
}

std::string Describe(const Selection& s) {
    return "start " + std::to_string(s.start) + ", destination " + std::to_string(s.destination) +
           ", sub-station \"" + s.subStation + "\", reward " + std::to_string(s.reward) +
           ", level " + std::to_string(s.level);
}

}  // namespace

TEST_F(LevelPageTest, ThePlaythroughsSelectEveryLevelAsTheGridDoes) {
    Open();
    for (int n = 1; n <= 90; ++n) {
        ResetSelection();
        e2e::SelectByHand(n);
        const Selection byHand = Taken();
        ResetSelection();
        Levelselction::Selectedlevlenumber = n;
        page->Playbuttonclicked();
        EXPECT_EQ(Taken(), byHand) << "level " << n << ": the grid writes " << Describe(Taken())
                                   << ", the play-throughs " << Describe(byHand);
    }
}
