#include "platform/physics/internal/BehaviourProbe.h"

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"

namespace platform::physics {

bool BehaviourProbe::HasBehaviours(const SceneObject& object) {
    const auto& components = object.Components();
    std::uint64_t last = components.empty() ? 0 : components.back()->CreationId();
    if (components.size() == count && last == lastId) return has;
    count = components.size();
    lastId = last;
    has = false;
    for (const auto& c : components) has = has || c->IsBehaviour();
    return has;
}

}  // namespace platform::physics
