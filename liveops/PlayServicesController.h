#pragma once
// The game-services facade: sign-in, leaderboards and achievements reach no service here. It
// must live whenever a page report arrives, so it sits on the live-operations root.
#include <vector>

#include "platform/core/Behaviour.h"

class PlayServicesController : public platform::Behaviour {
  public:
    static inline platform::Ref<PlayServicesController> instance;
    std::vector<int> UnlockAchievementsInLvls;  // levels whose completion unlocks an achievement
    bool IsCheckedSignIn = false;

    void Awake() override;

    void CheckAutoSignIn();  // only remembers that it was asked
    void SignIn() {}
    void SignInCallback(bool success) { (void)success; }
    void ShowLeaderBoards() {}
    void ShowAchievements() {}
    // Logs the level and, when it is listed, the position of its first listing.
    void Check_UnlockAchievement(int LvlNo);
    void SubmitScoreToLB(int score) { (void)score; }
};
