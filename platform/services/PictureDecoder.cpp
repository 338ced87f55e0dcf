/*
 * Decodes PNG or JPEG bytes held in memory into an RGBA8 Picture, choosing the path by the leading
 * signature bytes. Both paths read the header first, put the claimed size through one shared limit
 * check, and only then allocate the pixel buffer. The PNG path lets libpng write RGBA straight
 * into that buffer, while the JPEG path decodes one RGB row at a time and widens it. Failures come
 * back as a null picture with the reason in the error text.
 */
#include "platform/services/PictureDecoder.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t first
#include <csetjmp>
#include <jpeglib.h>
#include <png.h>
// clang-format on

#include <cstring>

namespace platform {
namespace {

// The sides arrive as long long so that their product cannot wrap for 32-bit header values. The
// area limit bites before the side limit does: 8192 x 2048 is exactly 16777216 pixels and passes,
// while 8192 x 2049 is refused although both sides fit.
bool SizeAllowed(long long width, long long height, std::string& error) {
    if (width <= 0 || height <= 0) {
        error = "picture has no pixels";
        return false;
    }
    if (width > PictureDecoder::MaxSide || height > PictureDecoder::MaxSide ||
        width * height > PictureDecoder::MaxPixels) {
        error = "picture of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels is too large (at most " + std::to_string(PictureDecoder::MaxSide) +
                " on a side and " + std::to_string(PictureDecoder::MaxPixels) + " in all)";
        return false;
    }
    return true;
}

// ---- PNG, through libpng's simplified API (it converts every PNG kind to RGBA8) ----

PictureRef DecodePng(std::span<const std::uint8_t> bytes, std::string& error) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        error = std::string("PNG: ") + image.message;
        png_image_free(&image);
        return nullptr;
    }
    if (!SizeAllowed(image.width, image.height, error)) {
        png_image_free(&image);
        return nullptr;
    }
    // Set after the header read, which fills in the file's own format, and before PNG_IMAGE_SIZE,
    // which computes the buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, top to bottom, as Picture wants them. libpng
    // releases its own read state here, so the success path needs no png_image_free.
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        error = std::string("PNG: ") + image.message;
        png_image_free(&image);
        return nullptr;
    }
    return std::make_shared<const Picture>(static_cast<int>(image.width),
                                           static_cast<int>(image.height), std::move(rgba));
}

// ---- JPEG, through libjpeg; its errors come back by longjmp ----

struct JpegErrors {
    // Must stay the first member: OnJpegError casts libjpeg's pointer to it back to the whole
    // struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that its error exit never returns, so this formats the text and jumps back into
// RunJpeg.
[[noreturn]] void OnJpegError(j_common_ptr info) {
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void OnJpegMessage(j_common_ptr, int) {}  // warnings stay quiet; the picture is still used

// What the decode fills in. It lives in the caller, so nothing the longjmp skips owns memory.
struct JpegOutput {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::vector<std::uint8_t> row;
    std::string error;
};

void CopyRow(const JpegOutput& out, int y, std::vector<std::uint8_t>& rgba) {
    // Four bytes per pixel: at width 100, row 2 starts at byte 800.
    std::uint8_t* dst = &rgba[static_cast<size_t>(y) * out.width * 4];
    for (int x = 0; x < out.width; ++x) {
        dst[x * 4 + 0] = out.row[x * 3 + 0];
        dst[x * 4 + 1] = out.row[x * 3 + 1];
        dst[x * 4 + 2] = out.row[x * 3 + 2];
        dst[x * 4 + 3] = 255;
    }
}

bool RunJpeg(std::span<const std::uint8_t> bytes, JpegOutput* out) {
    jpeg_decompress_struct info;
    JpegErrors errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = OnJpegError;
    errors.base.emit_message = OnJpegMessage;
    // Armed before the first libjpeg call that can fail. A later error lands here with a nonzero
    // result; `out` is not reassigned after this point, so it is still valid.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        out->error = std::string("JPEG: ") + errors.message;
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (!SizeAllowed(info.image_width, info.image_height, out->error)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    // Must come between the header read, which picks a default, and the start of decompression.
    // Greyscale is expanded to RGB, so a row has 3 bytes per pixel whatever the file held.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    out->width = static_cast<int>(info.output_width);
    out->height = static_cast<int>(info.output_height);
    out->rgba.resize(static_cast<size_t>(out->width) * out->height * 4);
    out->row.resize(static_cast<size_t>(out->width) * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = out->row.data();
        // Taken before the read, which advances output_scanline.
        int y = static_cast<int>(info.output_scanline);
        jpeg_read_scanlines(&info, &row, 1);
        CopyRow(*out, y, out->rgba);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

PictureRef DecodeJpeg(std::span<const std::uint8_t> bytes, std::string& error) {
    JpegOutput out;
    if (!RunJpeg(bytes, &out)) {
        error = out.error;
        return nullptr;
    }
    return std::make_shared<const Picture>(out.width, out.height, std::move(out.rgba));
}

}  // namespace

bool PictureDecoder::LooksLikePng(std::span<const std::uint8_t> bytes) {
    static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    return bytes.size() >= 8 && std::memcmp(bytes.data(), signature, 8) == 0;
}

bool PictureDecoder::LooksLikeJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xff && bytes[1] == 0xd8 && bytes[2] == 0xff;
}

PictureRef PictureDecoder::Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    // Clears text left from an earlier call, so after a success the error is empty.
    error.clear();
    if (LooksLikePng(bytes)) return DecodePng(bytes, error);
    if (LooksLikeJpeg(bytes)) return DecodeJpeg(bytes, error);
    error = "not a PNG or JPEG picture";
    return nullptr;
}

}  // namespace platform
