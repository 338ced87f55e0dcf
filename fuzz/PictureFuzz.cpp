// The picture decoder: downloaded PNG and JPEG pictures.
#include <span>
#include <string>

#include "fuzz/FuzzInput.h"
#include "platform/services/PictureDecoder.h"

// fuzz::Text gets zero bytes because only its log silencing is wanted.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    (void)fuzz::Text(data, 0);
    std::string error;
    platform::PictureRef picture = platform::PictureDecoder::Decode(std::span(data, size), error);
    // The last pixel is the furthest one, so reading it exercises the end of the decoded data.
    if (picture && picture->Width() > 0 && picture->Height() > 0)
        (void)picture->PixelAt(picture->Width() - 1, picture->Height() - 1);
    return 0;
}
