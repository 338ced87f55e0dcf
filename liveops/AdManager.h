// Declared early; the owning work completes it.
#pragma once
#include "platform/core/Behaviour.h"

class AdManager : public platform::Behaviour {
  public:
    enum class PageType {
        Menu = 0,
        LvlSelection = 1,
        Upgrade = 2,
        InGame = 3,
        LC = 4,
        LF = 5,
        PreLF = 6
    };

    static inline platform::Ref<AdManager> instance;

    void RunActions(PageType CurrentPage, int LvlNo, int score) {
        (void)CurrentPage;
        (void)LvlNo;
        (void)score;
    }
    void ShowAchievements() {}
    void ShowLeaderBoards() {}
};
