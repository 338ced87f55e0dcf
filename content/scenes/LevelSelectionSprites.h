#pragma once
// The level grid's tile faces, drawn by code once per process: open, and locked with a padlock.
#include "platform/present/Sprite.h"

namespace content {

class LevelSelectionSprites {
  public:
    [[nodiscard]] static platform::Sprite Tile(bool unlocked);  // locked: grey with a padlock
};

}  // namespace content
