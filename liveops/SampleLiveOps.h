#pragma once
// What the demo screens reach of the live-operations layer, checked: started without the first
// scene (no AdManager or coins pop-up alive) a report or call is skipped with an error.
#include <string>

#include "liveops/AdManager.h"

struct SampleLiveOps {
    // The manager, or null after logging that `what` is skipped.
    static AdManager* Manager(const std::string& what);
    static void Report(AdManager::PageType page, int LvlNo, int score);
    static void OpenCoinsPopUp(int coins);  // with the video-watch reason
    // "MyCoins", the demo balance (100 when absent), and its label text "Coins:N".
    static int MyCoins();
    static std::string CoinsLabel(int coins);
};
