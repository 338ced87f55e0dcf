#pragma once
// The icon and banner pictures of the promoted games, painted from a few flat shapes (as the
// rest of the world is made of generated meshes). Game i of the more-games text has picture i.
#include <vector>

#include "platform/present/Texture.h"

namespace content {

class PromoPictures {
  public:
    static constexpr int IconSide = 128;  // pixels
    static constexpr int BannerWidth = 430, BannerHeight = 161;

    // One picture per promoted game, in the order of the more-games text.
    [[nodiscard]] static std::vector<platform::Texture> Icons();
    [[nodiscard]] static std::vector<platform::Texture> Banners();
};

}  // namespace content
