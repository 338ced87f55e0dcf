#pragma once
// A line or block of text on a canvas, filling the element's UIRect.
#include <string>

#include "platform/present/Color.h"
#include "platform/present/LiveComponent.h"

namespace platform {

class Text : public LiveComponent<Text> {
  public:
    explicit Text(std::string text = {}, Color color = Color::Black(), int fontSize = 14)
        : text(std::move(text)), color(color), fontSize(fontSize) {}

    [[nodiscard]] const std::string& GetText() const { return text; }  // UTF-8
    void SetText(std::string t) { text = std::move(t); }
    [[nodiscard]] Color GetColor() const { return color; }
    void SetColor(Color c) { color = c; }
    [[nodiscard]] int FontSize() const { return fontSize; }  // canvas units
    void SetFontSize(int size) { fontSize = size; }
    // A rim drawn around the glyphs so light text reads over any picture; clear: none.
    [[nodiscard]] Color Outline() const { return outline; }
    void SetOutline(Color c) { outline = c; }

  private:
    std::string text;
    Color color;
    int fontSize;
    Color outline = Color::Clear();
};

}  // namespace platform
