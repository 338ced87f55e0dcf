#include "platform/services/DownloadRequest.h"

#include "platform/services/PictureDecoder.h"

namespace platform {

namespace {

std::string WithoutByteOrderMark(const std::vector<std::uint8_t>& body) {
    size_t skip = body.size() >= 3 && body[0] == 0xef && body[1] == 0xbb && body[2] == 0xbf ? 3 : 0;
    return std::string(body.begin() + static_cast<std::ptrdiff_t>(skip), body.end());
}

}  // namespace

void DownloadRequest::Finish(int httpStatus, std::vector<std::uint8_t> body, std::string why) {
    status = httpStatus;
    bytes = std::move(body);
    text = WithoutByteOrderMark(bytes);
    error = std::move(why);
    if (kind == Kind::Picture) {
        if (error.empty()) {
            std::string decodeError;
            picture = PictureDecoder::Decode(bytes, decodeError);
            if (!picture) error = decodeError;
        }
        if (!picture) picture = Picture::Placeholder();
    }
    done = true;
}

}  // namespace platform
