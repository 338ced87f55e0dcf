#pragma once
// Text drawn in the world on its object's x-y plane (HUD labels, counters, banners). Switch it
// with its enabled flag or its object.
#include <string>

#include "platform/present/Color.h"
#include "platform/present/LiveComponent.h"

namespace platform {

class TextMesh : public LiveComponent<TextMesh> {
  public:
    explicit TextMesh(std::string text = {}, Color color = Color::White(), float size = 1)
        : text(std::move(text)), color(color), size(size) {}

    [[nodiscard]] const std::string& GetText() const { return text; }  // UTF-8
    void SetText(std::string t) { text = std::move(t); }
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    [[nodiscard]] float Size() const { return size; }  // line height, units
    void SetSize(float s) { size = s; }
    // A rim drawn around the glyphs so light text reads on sky, grass and red; clear: none.
    [[nodiscard]] Color Outline() const { return outline; }
    void SetOutline(Color c) { outline = c; }

  private:
    std::string text;
    Color color;
    float size;
    Color outline = Color::Clear();
};

}  // namespace platform
