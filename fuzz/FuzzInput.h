#pragma once
// Shared by the fuzz targets: the input as text, and a quiet log (a reader logs every fault it
// finds, and millions of inputs would flood the terminal).
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/Log.h"

namespace fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (platform::Log::SetEcho(false), true);
    (void)quiet;
    return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzz
