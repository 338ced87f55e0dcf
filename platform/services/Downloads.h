#pragma once
// Downloads of text documents and pictures, on libcurl's multi interface. Transfers move and
// finish only in the service-delivery step of each frame, on the main thread: no callback of
// ours ever runs on another thread, and a request is never done inside the call that made it.
//
//   Routine Fetch() {
//       DownloadRef r = Downloads::GetText(url);
//       co_await WaitForDownload(r);
//       if (r->HasError()) co_return;
//       Use(r->Text());
//   }
//
// Addresses: http, https (certificates are verified), and file: "file:docs/a.xml", resolved
// from the content folder (setting content.folder, set by the app), or "file:///abs/path"
// inside it. Only regular files inside the content folder are served; a document that came
// over the network never names a local file. Redirects go to http or https only.
// Limits come from settings: downloads.timeoutSeconds (whole transfer, default 20),
// downloads.connectTimeoutSeconds (default 10), downloads.maxBytes (default 8 MiB).
#include <string>

#include "platform/core/Routine.h"
#include "platform/services/DownloadRequest.h"

namespace platform {

class Downloads {
  public:
    // Starts a download. An address we do not fetch logs an error and gives a request that
    // fails in the next frame, like any other failure. readFrom: the address of the document
    // that named `url`, when a document did; a file address is then served only when that
    // document is itself a bundled (file:) one.
    static DownloadRef GetText(const std::string& url, const std::string& readFrom = "");
    // As GetText; the request also decodes the body as a PNG or JPEG picture.
    static DownloadRef GetPicture(const std::string& url, const std::string& readFrom = "");

    [[nodiscard]] static int ActiveCount();  // requests not yet done
};

// Resumes a routine in the first routine pass after the request is done.
inline WaitUntil WaitForDownload(DownloadRef request) {
    return WaitUntil([request = std::move(request)] { return request->IsDone(); });
}

}  // namespace platform
