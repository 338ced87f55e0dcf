#pragma once
// Reads a network file (JSON). Every fault is logged as an error naming the file, the item and
// the broken rule ("CONTENT: network 'network.json': lines[2] 'Spur1': piece 1: radius must be
// at least 150, got 90"); the faulty item is left out and the rest is kept.
#include <string>

#include "content/network/NetworkDescription.h"

namespace content {

struct NetworkReadResult {
    NetworkDescription network;
    int errors = 0;  // faults logged; 0 when the file was read whole
    [[nodiscard]] bool IsComplete() const { return errors == 0; }
};

class NetworkReader {
  public:
    static constexpr float MinRadius = 150;  // units: the guides hold a train at full speed

    // Reads the file at `path`; a missing or malformed file gives an empty network and an error.
    [[nodiscard]] static NetworkReadResult ReadFile(const std::string& path);
    // Reads network text; `file` names it in messages.
    [[nodiscard]] static NetworkReadResult ReadText(const std::string& text,
                                                    const std::string& file);
};

}  // namespace content
