#pragma once
// Base of the presentation components that the frame systems and the window walk: each keeps a
// list of its live instances (enabled, on an object active in the hierarchy), in the order they
// went live, so nothing has to search the scene.
#include <algorithm>
#include <vector>

#include "platform/core/Component.h"
#include "platform/present/PresentSystems.h"

namespace platform {

template <typename T>
class LiveComponent : public Component {
  public:
    // Valid until the next activation change: copy it before calling code that may switch
    // objects on or off, and never keep it.
    static const std::vector<T*>& Live() { return List(); }

  protected:
    void OnLive() override {
        PresentSystems::Ensure();
        List().push_back(static_cast<T*>(this));
    }
    void OnDead() override {
        auto& list = List();
        auto it = std::find(list.begin(), list.end(), static_cast<T*>(this));
        if (it != list.end()) list.erase(it);
    }

  private:
    static std::vector<T*>& List() {
        static std::vector<T*> list;
        return list;
    }
};

}  // namespace platform
