#pragma once
// The menu page: its items on their canvas, the five menu sounds, the spinning backdrop and the
// camera that sees it, and the loading panel.
#include "content/scenes/menu/MenuParts.h"

namespace content {

class MenuPageContent {
  public:
    static void Build(MenuParts& parts);
};

}  // namespace content
