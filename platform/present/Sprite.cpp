/*
 * Makes sprite handles after checking that the texture exists and the rectangle fits it, so a
 * handle from here is either complete or empty.
 */
#include "platform/present/Sprite.h"

#include "platform/core/Log.h"

namespace platform {

Sprite Sprite::Create(const Texture& texture, PixelRect rect, Vector2 pivot) {
    if (!texture) {
        Log::Error("SPRITE: cannot make a sprite from an empty texture");
        return {};
    }
    // The far edges may touch the border: in a texture 64 wide, x = 48 with width 16 fits, and
    // width 17 does not.
    bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                  rect.x + rect.width <= texture.Width() &&
                  rect.y + rect.height <= texture.Height();
    if (!inside) {
        Log::Error("SPRITE: rectangle (" + std::to_string(rect.x) + ", " + std::to_string(rect.y) +
                   ", " + std::to_string(rect.width) + ", " + std::to_string(rect.height) +
                   ") lies outside texture '" + texture.Name() + "' of " +
                   std::to_string(texture.Width()) + " x " + std::to_string(texture.Height()));
        return {};
    }
    // The sprite holds a texture handle, so it shares the picture's pixels rather than copying
    // them.
    Sprite s;
    s.texture = texture;
    s.rect = rect;
    s.pivot = pivot;
    return s;
}

Sprite Sprite::FromTexture(const Texture& texture) {
    // Relies on Create's default pivot, and on its empty-texture check, since an empty texture
    // reports a size of 0 x 0.
    return Create(texture, {0, 0, texture.Width(), texture.Height()});
}

}  // namespace platform
