#pragma once
// Whether an object has any behaviour, remembered until its component list changes. Most contacts
// (a train against its guides) reach objects without behaviours; this spares the contact dispatch
// a cast of every component of both objects each step. Components are only appended or erased,
// so their count and the creation id of the last one tell any change.
#include <cstddef>
#include <cstdint>

namespace platform {
class SceneObject;
}

namespace platform::physics {

class BehaviourProbe {
  public:
    [[nodiscard]] bool HasBehaviours(const SceneObject& object);

  private:
    std::size_t count = SIZE_MAX;
    std::uint64_t lastId = 0;
    bool has = false;
};

}  // namespace platform::physics
