#pragma once
// Hides the scenery triggers ("PC" followed by the piece number) whose piece has already been
// recorded by InstantiateThemePieces.
#include <vector>

#include "platform/core/Behaviour.h"

class ThemeTriggerhandler : public platform::Behaviour {
  public:
    static inline platform::Ref<ThemeTriggerhandler> Obj;  // set at creation; test before use
    std::vector<platform::Ref<platform::SceneObject>> AllthemeTriggers;

    void Awake() override;
    // Deactivates every trigger whose number is in the piece record; called after each creation.
    void CheckThemeTriggers();

  private:
    // The number after "PC", or -1 (logged) when the name carries none.
    [[nodiscard]] int PieceNumber(const platform::SceneObject& trigger) const;
};
