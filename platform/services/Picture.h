#pragma once
// A decoded picture: width × height RGBA8 pixels, rows top to bottom, immutable once made.
// Pictures are shared through PictureRef; the presentation layer wraps them in its textures
// and sprites. Any thread may read a picture.
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Picture;
using PictureRef = std::shared_ptr<const Picture>;

class Picture {
  public:
    // `rgba` holds width * height * 4 bytes (asserted).
    Picture(int width, int height, std::vector<std::uint8_t> rgba, bool isPlaceholder = false);

    [[nodiscard]] int Width() const { return width; }    // pixels
    [[nodiscard]] int Height() const { return height; }  // pixels
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    // The RGBA of one pixel; (0, 0) is the top-left corner (asserted in range).
    [[nodiscard]] std::uint32_t PixelAt(int x, int y) const;  // 0xRRGGBBAA
    // True for the stand-in a failed picture request gives.
    [[nodiscard]] bool IsPlaceholder() const { return placeholder; }

    // The stand-in for a picture that could not be had: 8 × 8 magenta and black squares of
    // 4 × 4 pixels, magenta top-left, opaque. One shared object.
    static const PictureRef& Placeholder();

  private:
    int width;
    int height;
    std::vector<std::uint8_t> pixels;
    bool placeholder;
};

}  // namespace platform
