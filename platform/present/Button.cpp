/*
 * Checks a binding twice: Bind refuses a target that is gone or lacks the method, and Click looks
 * the target up again, since it may have been destroyed in between. A release over the button is
 * what leads to Click, which runs copies of both lists.
 */
#include "platform/present/Button.h"

#include "platform/core/Guard.h"
#include "platform/core/Log.h"

namespace platform {

bool Button::Bind(const Ref<Behaviour>& target, const std::string& method, MethodArg arg) {
    Behaviour* b = target.TryGet();
    if (!b) {
        Log::Error("UI: button '" + Name() + "': cannot bind '" + method +
                   "' to an object that is gone");
        return false;
    }
    if (!b->HasMethod(method)) {
        Log::Error("UI: button '" + Name() + "': " + b->ClassName() + " on '" + b->Name() +
                   "' has no method '" + method +
                   "' callable by name; declare it in DeclareMethods");
        return false;
    }
    // Stores the Ref rather than b, so that Click can still find out whether the target exists.
    bindings.push_back({target, method, std::move(arg)});
    return true;
}

void Button::AddListener(std::function<void()> listener) {
    // Calling an empty std::function throws, so one is dropped here instead of failing on each
    // click.
    if (listener) listeners.push_back(std::move(listener));
}

void Button::OnPointerRelease(Vector2, bool over) {
    if (over) Click();
}

void Button::Click() {
    // Copies: a callback may rebind or clear this button, or destroy it.
    std::vector<Binding> calls = bindings;
    std::vector<std::function<void()>> runs = listeners;
    std::string name = Name();
    for (const Binding& binding : calls) {
        if (Behaviour* b = binding.target.TryGet()) {
            b->Invoke(binding.method, binding.arg);
        } else {
            Log::Error("UI: button '" + name + "': the target of its binding '" + binding.method +
                       "' is gone");
        }
    }
    for (const auto& listener : runs) Guarded("Button '" + name + "'", "click listener", listener);
}

}  // namespace platform
