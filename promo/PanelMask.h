#pragma once
// Shows the library's shared backdrop while any of its panels is up: each frame the mask is on
// when the pop-ad, more-games or quit panel is active by its own flag (its parents do not
// count), off otherwise. With a panel or the mask unset it does nothing.
#include "platform/core/Behaviour.h"

class PanelMask : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> popad;
    platform::Ref<platform::SceneObject> moreGame;
    platform::Ref<platform::SceneObject> quitGame;
    platform::Ref<platform::SceneObject> mask;

    void Update() override;
};
