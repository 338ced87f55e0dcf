#pragma once
// A UI button. A click is a press and a release over the same button (see Selectable for the
// routing); it runs the bindings, then the listeners, each inside the error guard, in the
// input snapshot phase of the frame of the release.
//
//   button.Bind(levelPage, "Gotolevel", 12);          // as the scene editor binds it
//   button.AddListener([this] { RateClicked(); });    // as game code adds one at start
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/MethodArg.h"
#include "platform/present/Selectable.h"

namespace platform {

class Button : public Selectable {
  public:
    // Calls the named method of the behaviour on each click, with the argument when given. A
    // method the behaviour does not declare logs an error and is not bound.
    bool Bind(const Ref<Behaviour>& target, const std::string& method, MethodArg arg = {});
    [[nodiscard]] int BindingCount() const { return static_cast<int>(bindings.size()); }

    // Listeners run after the bindings, in the order added. RemoveAllListeners keeps bindings.
    void AddListener(std::function<void()> listener);
    void RemoveAllListeners() { listeners.clear(); }
    [[nodiscard]] int ListenerCount() const { return static_cast<int>(listeners.size()); }

  protected:
    void OnPointerRelease(Vector2 pixel, bool over) override;

  private:
    struct Binding {
        Ref<Behaviour> target;
        std::string method;
        MethodArg arg;
    };
    void Click();

    std::vector<Binding> bindings;
    std::vector<std::function<void()>> listeners;
};

}  // namespace platform
