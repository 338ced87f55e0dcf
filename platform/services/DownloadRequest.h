#pragma once
// One download: made by Downloads::GetText or GetPicture, finished in the service-delivery step
// of a later frame (never inside the call that made it). Until IsDone() every result reads
// empty. Main thread only. Keep it through the shared pointer the Downloads call gave.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/Picture.h"

namespace platform {

class DownloadRequest {
  public:
    enum class Kind { Text, Picture };

    DownloadRequest(std::string url, Kind kind) : url(std::move(url)), kind(kind) {}

    [[nodiscard]] const std::string& Url() const { return url; }
    [[nodiscard]] Kind GetKind() const { return kind; }

    // ---- Results (valid once done) ----
    [[nodiscard]] bool IsDone() const { return done; }
    // Empty on success; otherwise why it failed: a transport failure, a status of 400 or more
    // ("HTTP 404"), an address we do not fetch, the size cap, or a picture that is not one.
    [[nodiscard]] const std::string& Error() const { return error; }
    [[nodiscard]] bool HasError() const { return !error.empty(); }
    // The HTTP status; 0 for file addresses and when no response came.
    [[nodiscard]] int Status() const { return status; }
    // The body as UTF-8 text with a leading byte-order mark removed (also for error statuses).
    [[nodiscard]] const std::string& Text() const { return text; }
    // The body as it came.
    [[nodiscard]] const std::vector<std::uint8_t>& Bytes() const { return bytes; }
    // Picture requests: the decoded picture, or Picture::Placeholder() when the request failed
    // in any way. Text requests: null.
    [[nodiscard]] const PictureRef& GetPicture() const { return picture; }

    // Called by Downloads when the transfer ends; not for game code.
    void Finish(int status, std::vector<std::uint8_t> body, std::string error);

  private:
    std::string url;
    Kind kind;
    bool done = false;
    std::string error;
    int status = 0;
    std::string text;
    std::vector<std::uint8_t> bytes;
    PictureRef picture;
};

using DownloadRef = std::shared_ptr<DownloadRequest>;

}  // namespace platform
