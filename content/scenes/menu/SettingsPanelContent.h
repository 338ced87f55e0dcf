#pragma once
// The settings panel over the menu page: mute and unmute, subscribe and close.
#include "content/scenes/menu/MenuParts.h"

namespace content {

class SettingsPanelContent {
  public:
    static void Build(MenuParts& parts);
};

}  // namespace content
