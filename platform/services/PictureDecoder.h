#pragma once
// Turns the bytes of a PNG or JPEG file into a Picture. The format is told by the file's
// signature, not by its name or the server's content type. Pictures past MaxSide on either side
// or past MaxPixels in all are refused: a small compressed file can claim a huge size, and we
// must not allocate gigabytes for it.
#include <cstdint>
#include <span>
#include <string>

#include "platform/services/Picture.h"

namespace platform {

class PictureDecoder {
  public:
    static constexpr int MaxSide = 8192;                 // pixels
    static constexpr long long MaxPixels = 4096 * 4096;  // 64 MiB of RGBA

    // The picture, or null with `error` set to why not ("not a PNG or JPEG picture",
    // "PNG: ...", "JPEG: ..."). Never throws for bad bytes.
    static PictureRef Decode(std::span<const std::uint8_t> bytes, std::string& error);

    [[nodiscard]] static bool LooksLikePng(std::span<const std::uint8_t> bytes);
    [[nodiscard]] static bool LooksLikeJpeg(std::span<const std::uint8_t> bytes);
};

}  // namespace platform
