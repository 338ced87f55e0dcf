#pragma once
// The train's nine sound sources, in the order the engine lists them, and its clip table.
#include <vector>

#include "platform/core/Builder.h"
#include "platform/present/AudioClip.h"
#include "sim/Engine.h"

namespace content {

class TrainSounds {
  public:
    // Sources as children of `body`, written into the engine's nine source fields.
    static void Build(platform::ObjectBuilder& body, Engine& engine);
    // The eleven clips, by the engine's clip index.
    [[nodiscard]] static std::vector<platform::AudioClip> Clips();
};

}  // namespace content
