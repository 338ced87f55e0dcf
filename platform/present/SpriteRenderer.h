#pragma once
// Draws a sprite on its object's x-y plane, tinted by a colour; one sprite pixel is one
// hundredth of a unit. Switch it with its enabled flag.
#include "platform/present/Color.h"
#include "platform/present/LiveComponent.h"
#include "platform/present/Sprite.h"

namespace platform {

class SpriteRenderer : public LiveComponent<SpriteRenderer> {
  public:
    explicit SpriteRenderer(Sprite sprite = {}, Color color = Color::White())
        : sprite(std::move(sprite)), color(color) {}

    [[nodiscard]] const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite s) { sprite = std::move(s); }  // empty: draws nothing
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }

  private:
    Sprite sprite;
    Color color;
};

}  // namespace platform
