#pragma once
// The `file:` addresses of downloads: the bundled documents and pictures in the content folder.
// Internal to platform/services; game code fetches them through Downloads.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct LocalFileRead {
    std::vector<std::uint8_t> bytes;
    std::string error;  // empty when the bytes are the whole file
};

class LocalFile {
  public:
    // Reads the file a `file:` address names: "file:docs/a.xml" is resolved from the content
    // folder (never the working folder), "file:///abs/path" must lie inside it. Only a regular
    // file inside the content folder after every link is followed is read, and only up to
    // maxBytes; a FIFO, a device, a folder or anything outside is refused without blocking.
    [[nodiscard]] static LocalFileRead Read(const std::string& url, const std::string& folder,
                                            std::size_t maxBytes);
};

}  // namespace platform
