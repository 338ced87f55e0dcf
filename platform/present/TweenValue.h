#pragma once
// One named parameter of a tween: a number, a flag, a text, a vector, an object, or a callback.
#include <functional>
#include <string>
#include <type_traits>
#include <variant>

#include "platform/core/MethodArg.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace platform {

class SceneObject;

using TweenCallback = std::function<void()>;     // completion
using TweenUpdate = std::function<void(float)>;  // each step of a value tween, with the value

class TweenValue {
  public:
    TweenValue(int v) : value(v) {}
    TweenValue(float v) : value(v) {}
    TweenValue(double v) : value(static_cast<float>(v)) {}
    TweenValue(bool v) : value(v) {}
    TweenValue(const char* v) : value(std::string(v)) {}
    TweenValue(std::string v) : value(std::move(v)) {}
    TweenValue(Vector3 v) : value(v) {}
    TweenValue(Ref<SceneObject> v) : value(std::move(v)) {}
    TweenValue(SceneObject& v);
    TweenValue(SceneObject* v);
    // Callables: no argument makes a completion callback, one float an update callback.
    template <typename F, std::enable_if_t<std::is_invocable_v<F&>, int> = 0>
    TweenValue(F f) : value(TweenCallback(std::move(f))) {}
    template <typename F,
              std::enable_if_t<!std::is_invocable_v<F&> && std::is_invocable_v<F&, float>, int> = 0>
    TweenValue(F f) : value(TweenUpdate(std::move(f))) {}

    [[nodiscard]] bool IsNumber() const;  // int or float
    [[nodiscard]] float AsNumber() const;
    [[nodiscard]] bool IsBool() const { return std::holds_alternative<bool>(value); }
    [[nodiscard]] bool AsBool() const { return std::get<bool>(value); }
    [[nodiscard]] bool IsText() const { return std::holds_alternative<std::string>(value); }
    [[nodiscard]] const std::string& AsText() const { return std::get<std::string>(value); }
    [[nodiscard]] bool IsVector() const { return std::holds_alternative<Vector3>(value); }
    [[nodiscard]] Vector3 AsVector() const { return std::get<Vector3>(value); }
    [[nodiscard]] bool IsObject() const { return std::holds_alternative<Ref<SceneObject>>(value); }
    [[nodiscard]] const Ref<SceneObject>& AsObject() const {
        return std::get<Ref<SceneObject>>(value);
    }
    [[nodiscard]] bool IsCallback() const { return std::holds_alternative<TweenCallback>(value); }
    [[nodiscard]] const TweenCallback& AsCallback() const { return std::get<TweenCallback>(value); }
    [[nodiscard]] bool IsUpdate() const { return std::holds_alternative<TweenUpdate>(value); }
    [[nodiscard]] const TweenUpdate& AsUpdate() const { return std::get<TweenUpdate>(value); }
    // An int, float, bool or text as the argument of a named method; other kinds give none.
    [[nodiscard]] bool IsMethodArg() const;
    [[nodiscard]] MethodArg AsMethodArg() const;
    // For messages: "number 0.4", "text 'spring'", "a vector" ...
    [[nodiscard]] std::string Describe() const;

  private:
    std::variant<int, float, bool, std::string, Vector3, Ref<SceneObject>, TweenCallback,
                 TweenUpdate>
        value;
};

}  // namespace platform
