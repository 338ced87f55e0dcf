#pragma once
// A texture shown on a canvas as it is (no sprite rectangle), filling the element's UIRect.
#include "platform/present/Color.h"
#include "platform/present/LiveComponent.h"
#include "platform/present/Texture.h"

namespace platform {

class RawImage : public LiveComponent<RawImage> {
  public:
    explicit RawImage(Texture texture = {}, Color color = Color::White())
        : texture(std::move(texture)), color(color) {}

    [[nodiscard]] const Texture& GetTexture() const { return texture; }
    void SetTexture(Texture t) {
        texture = std::move(t);
    }  // empty: draws a plain rectangle in the colour
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }

  private:
    Texture texture;
    Color color;
};

}  // namespace platform
