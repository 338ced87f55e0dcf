#pragma once
// Which contact callbacks an object's behaviours may take, remembered until its component list
// changes. Most contacts (a train against its guides) reach objects without behaviours, or whose
// behaviours lack the callback; this spares the contact dispatch a walk over every component of
// both objects each step. Components are only appended or erased, so their count and the creation
// id of the last one tell any change. A behaviour only ever comes to lack a callback, so the
// answer may be stale only in saying a callback is taken: the dispatch then walks the components,
// finds none, and calls Forget.
#include <cstddef>
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

namespace platform::physics {

class BehaviourProbe {
  public:
    // False only when no behaviour of the object takes that callback.
    [[nodiscard]] bool MayTake(const SceneObject& object, Behaviour::Step step) {
        const auto& components = object.Components();
        std::uint64_t last = components.empty() ? 0 : components.back()->CreationId();
        if (components.size() != count || last != lastId) Learn(object);
        return (takes & static_cast<std::uint16_t>(step)) != 0;
    }
    void Forget() { count = SIZE_MAX; }

  private:
    void Learn(const SceneObject& object);

    std::size_t count = SIZE_MAX;
    std::uint64_t lastId = 0;
    std::uint16_t takes = 0;  // Step bits some behaviour has not been found to lack
};

}  // namespace platform::physics
