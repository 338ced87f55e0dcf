#pragma once
// Methods of a behaviour class that can be called by name: timers, routines started by name,
// messages, tween callbacks and button bindings all go through this table.
//
//   void Engine::DeclareMethods(MethodTable& t) {
//       t.Add("SetIsKinematicFalse", &Engine::SetIsKinematicFalse);
//       t.AddRoutine("Blink", &Engine::Blink);
//   }
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "platform/core/MethodArg.h"

namespace platform {

class Behaviour;
class Routine;

class MethodTable {
  public:
    using Call = std::function<void(Behaviour&, const MethodArg&)>;
    using RoutineCall = std::function<Routine(Behaviour&)>;

    template <typename T>
    void Add(const std::string& name, void (T::*m)()) {
        methods[name] = [m](Behaviour& b, const MethodArg&) { (static_cast<T&>(b).*m)(); };
    }
    template <typename T, typename A>
    void Add(const std::string& name, void (T::*m)(A)) {
        using Plain = std::remove_cvref_t<A>;
        methods[name] = [m, name](Behaviour& b, const MethodArg& a) {
            (static_cast<T&>(b).*m)(Convert<Plain>(a, name));
        };
    }
    template <typename T>
    void AddRoutine(const std::string& name, Routine (T::*m)()) {
        routines[name] = [m](Behaviour& b) { return (static_cast<T&>(b).*m)(); };
    }

    [[nodiscard]] const Call* Find(const std::string& name) const;
    [[nodiscard]] const RoutineCall* FindRoutine(const std::string& name) const;

  private:
    // A missing argument gives the type's default; a mismatched one throws (logged by the guard).
    template <typename P>
    static P Convert(const MethodArg& a, const std::string& name);

    std::unordered_map<std::string, Call> methods;
    std::unordered_map<std::string, RoutineCall> routines;
};

[[noreturn]] void ThrowArgumentMismatch(const std::string& method, const char* wanted,
                                        const MethodArg& got);

template <typename P>
P MethodTable::Convert(const MethodArg& a, const std::string& name) {
    if (a.IsNone()) return P{};
    if (auto* v = std::get_if<P>(&a.value)) return *v;
    if constexpr (std::is_same_v<P, float>) {
        if (auto* i = std::get_if<int>(&a.value)) return static_cast<float>(*i);
    }
    ThrowArgumentMismatch(name, typeid(P).name(), a);
}

}  // namespace platform
