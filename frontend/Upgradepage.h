#pragma once
// The train page. Its static key names are the one home of the save model's preference keys:
// every reader and writer names a key through them.
#include <string>

#include "platform/core/Behaviour.h"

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
};
