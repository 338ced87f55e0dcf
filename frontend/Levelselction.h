#pragma once
// The level-selection page, and the save model's static accessors for level status and stars.
// Level numbers are 1-based (1..100); every read goes to the preferences store and every change
// is stored at once as a whole string.
#include "platform/core/Behaviour.h"

class Levelselction : public platform::Behaviour {
  public:
    // Writes the default of every missing save key, then opens level 1.
    static void Initializedata();
    // 1 when level n is open (its character is anything but '0'), else 0.
    static int GetLevelStatus(int LevelNumber);
    // Opens level n.
    static void SetLevelStatus(int LevelNumber);
    // The best star count stored for level n (its character read as a digit).
    static int GetLevelStarstatus(int LevelNumber);
    // Stores `starscollected` as level n's star count; callers compare with the old count first.
    static void SetLevelStarsStatus(int LevelNumber, int starscollected);
    // How many levels are open (the '1' characters of the whole string).
    static int GetHighestlevelunlocked();

    // Opens the page (started by name by the menu page, called by the train page).
    void ShowLevelSelection();
    void DeclareMethods(platform::MethodTable& table) override;

    // Selection state carried into the level: the reward of the chosen level.
    static inline int Rewardvalue = 0;
    // The last chosen level other than level 1; the menu page reports it + 1.
    static inline int AssignTimerIndexvalue = 0;
};
