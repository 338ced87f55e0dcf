#pragma once
// Inside the kit: the shared white plate that tints to any colour.
#include "platform/present/Sprite.h"

namespace content::kit {

inline constexpr int PlatePixels = 100;  // one unit as a sprite renderer draws it

// A white square picture; an image or sprite renderer tints it to its colour.
[[nodiscard]] platform::Sprite PlateSprite();

}  // namespace content::kit
