#pragma once
// The train page. Its static key names are the one home of the save model's preference keys:
// every reader and writer names a key through them.
#include <string>

#include "frontend/Addcoins.h"
#include "platform/core/Behaviour.h"
#include "platform/services/Prefs.h"

class Upgradepage : public platform::Behaviour {
  public:
    static inline const std::string AlltrainsStatus = "AlltrainsStatus";
    static inline const std::string Totallevelsunlocked = "Totallevelsunlocked";
    static inline const std::string Totallevelsplayed = "Totallevelsplayed";
    static inline const std::string Levelsstarsunlocked = "Levelsstarsunlocked";
    static inline const std::string TotalCash = "TotalCash";
    static inline const std::string Tutorialcheck = "Tutorialcheck";
    static inline const std::string Leveltutorialcheck = "Leveltutorialcheck";
    static inline const std::string Handanimshown = "Handanimshown";

    // Declared early with what the level-selection page calls; the owning work completes it.
    void AddCash(int num) {
        platform::Prefs::SetInt(TotalCash,
                                SaturatingAdd(platform::Prefs::GetInt(TotalCash, 0), num));
    }
    void DeclareMethods(platform::MethodTable& t) override {
        t.Add("ShowUpgradepage", &Upgradepage::ShowUpgradepage);
    }
    void ShowUpgradepage() { Object().SetActive(true); }
};
