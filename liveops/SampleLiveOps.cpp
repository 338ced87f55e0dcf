/*
 * Tests the static references to the manager and the coins pop-up before using them, so a demo
 * screen started on its own logs an error instead of dereferencing an empty one. The balance
 * helpers need neither object, because they work from the preferences and plain text.
 */
#include "liveops/SampleLiveOps.h"

#include "liveops/CoinsAddedPopUp.h"
#include "platform/core/Log.h"
#include "platform/services/Prefs.h"

using namespace platform;

AdManager* SampleLiveOps::Manager(const std::string& what) {
    if (AdManager::instance) return &*AdManager::instance;
    Log::Error("Samples: no live-operations objects (start from the first scene); " + what +
               " skipped");
    return nullptr;
}

void SampleLiveOps::Report(AdManager::PageType page, int LvlNo, int score) {
    if (AdManager* m = Manager("the page report")) m->RunActions(page, LvlNo, score);
}

void SampleLiveOps::OpenCoinsPopUp(int coins) {
    if (!CoinsAddedPopUp::instance) {
        Log::Error("Samples: no coins pop-up (start from the first scene); its opening skipped");
        return;
    }
    CoinsAddedPopUp::instance->Open(coins, AdManager::RewardDescType::WatchVideo);
}

int SampleLiveOps::MyCoins() {
    // The 100 is only a read default and is not stored here, so whoever adds to it must write the
    // sum back.
    return Prefs::GetInt("MyCoins", 100);
}

std::string SampleLiveOps::CoinsLabel(int coins) {
    return "Coins:" + std::to_string(coins);
}
