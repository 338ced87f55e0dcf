#pragma once
// The five engine models the player can choose, told apart by shape and colour, each with its
// door animator (triggers "Dooropen" and "Doorclose").
#include <vector>

#include "platform/core/Builder.h"
#include "platform/present/Animator.h"

namespace content {

struct EngineModelSet {
    std::vector<platform::Ref<platform::SceneObject>> models;  // by train number − 1
    std::vector<platform::Ref<platform::Animator>> doors;      // by train number − 1
};

class EngineModels {
  public:
    static constexpr int Count = 5;
    // The models as children of the engine body's builder.
    static EngineModelSet Build(platform::ObjectBuilder& body);
};

}  // namespace content
