#include "platform/physics/internal/BehaviourProbe.h"

#include "platform/core/SceneObject.h"

namespace platform::physics {

bool BehaviourProbe::MayTake(const SceneObject& object, Behaviour::Step step) {
    const auto& components = object.Components();
    std::uint64_t last = components.empty() ? 0 : components.back()->CreationId();
    if (components.size() != count || last != lastId) {
        count = components.size();
        lastId = last;
        takes = 0;
        static constexpr Behaviour::Step contactSteps[] = {
            Behaviour::Step::TriggerEnter,  Behaviour::Step::TriggerStay,
            Behaviour::Step::TriggerExit,   Behaviour::Step::CollisionEnter,
            Behaviour::Step::CollisionStay, Behaviour::Step::CollisionExit};
        for (const auto& c : components) {
            if (!c->IsBehaviour()) continue;
            const auto& b = static_cast<const Behaviour&>(*c);
            for (Behaviour::Step s : contactSteps) {
                if (!b.Lacks(s)) takes |= static_cast<std::uint16_t>(s);
            }
        }
    }
    return (takes & static_cast<std::uint16_t>(step)) != 0;
}

}  // namespace platform::physics
