#pragma once
// A handle to a picture (a downloaded image, a bundled one, or a plain placeholder). Handles are
// cheap to copy and share one immutable picture; an empty handle means "no picture".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

class Texture {
  public:
    Texture() = default;

    // A picture of width x height pixels. `rgba` holds 4 bytes per pixel, rows from top to
    // bottom as image files store them; empty means a plain white picture. A bad size logs an
    // error and gives an empty handle.
    static Texture Create(const std::string& name, int width, int height,
                          std::vector<std::uint8_t> rgba = {});

    [[nodiscard]] bool IsValid() const { return static_cast<bool>(data); }
    explicit operator bool() const { return IsValid(); }
    [[nodiscard]] const std::string& Name() const;
    [[nodiscard]] int Width() const { return data ? data->width : 0; }    // pixels
    [[nodiscard]] int Height() const { return data ? data->height : 0; }  // pixels
    [[nodiscard]] const std::vector<std::uint8_t>& Pixels() const;
    // Two handles are equal when they share one picture.
    bool operator==(const Texture& o) const { return data == o.data; }

  private:
    struct Data {
        std::string name;
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
    };
    std::shared_ptr<const Data> data;
};

}  // namespace platform
