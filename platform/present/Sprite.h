#pragma once
// A handle to a picture drawn as a flat image: a rectangle of a texture and the point it is
// placed by. Cheap to copy; an empty handle means "no sprite".
#include "platform/core/Vector2.h"
#include "platform/present/Texture.h"

namespace platform {

// Pixels of a texture, x from the left, y from the top.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
};

class Sprite {
  public:
    Sprite() = default;

    // The rectangle must lie inside the texture; pivot is 0..1 across the rectangle, from
    // bottom-left. Bad input logs an error and gives an empty handle.
    static Sprite Create(const Texture& texture, PixelRect rect, Vector2 pivot = {0.5f, 0.5f});
    // The whole texture, pivot at the centre.
    static Sprite FromTexture(const Texture& texture);

    [[nodiscard]] bool IsValid() const { return texture.IsValid(); }
    explicit operator bool() const { return IsValid(); }
    [[nodiscard]] const Texture& GetTexture() const { return texture; }
    [[nodiscard]] PixelRect Rect() const { return rect; }
    [[nodiscard]] Vector2 Pivot() const { return pivot; }
    [[nodiscard]] const std::string& Name() const { return texture.Name(); }
    bool operator==(const Sprite& o) const {
        return texture == o.texture && rect == o.rect && pivot == o.pivot;
    }

  private:
    Texture texture;
    PixelRect rect;
    Vector2 pivot{0.5f, 0.5f};
};

}  // namespace platform
