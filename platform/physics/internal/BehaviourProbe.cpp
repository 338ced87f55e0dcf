/*
 * Refills the probe's cache in one walk over the object's components; MayTake calls it when the
 * component count or the last creation id differs from the remembered one.
 */
#include "platform/physics/internal/BehaviourProbe.h"

#include "platform/core/SceneObject.h"

namespace platform::physics {

void BehaviourProbe::Learn(const SceneObject& object) {
    const auto& components = object.Components();
    count = components.size();
    lastId = components.empty() ? 0 : components.back()->CreationId();
    takes = 0;
    static constexpr Behaviour::Step contactSteps[] = {
        Behaviour::Step::TriggerEnter,  Behaviour::Step::TriggerStay,
        Behaviour::Step::TriggerExit,   Behaviour::Step::CollisionEnter,
        Behaviour::Step::CollisionStay, Behaviour::Step::CollisionExit};
    for (const auto& c : components) {
        if (!c->IsBehaviour()) continue;
        const auto& b = static_cast<const Behaviour&>(*c);
        for (Behaviour::Step s : contactSteps) {
            // One behaviour that does not lack the callback is enough to set its bit, so an object
            // without behaviours ends with 0.
            if (!b.Lacks(s)) takes |= static_cast<std::uint16_t>(s);
        }
    }
}

}  // namespace platform::physics
