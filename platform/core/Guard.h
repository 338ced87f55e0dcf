#pragma once
// The error guard around every call the engine makes into game code: an exception ends that
// call only and is logged as an error naming the class and the method.
#include <exception>
#include <functional>
#include <string>

#include "platform/core/Log.h"

namespace platform {

class Component;

// Logs "CORE: <who>.<method> on '<object>' failed: <what>" (the object part only when given).
void LogGuardedFailure(const std::string& who, const std::string& method, const std::string& object,
                       const std::exception_ptr& e);

// `who` names the class in the message; returns false when the call threw.
template <typename F>
bool Guarded(const std::string& who, const std::string& method, F&& f) {
    try {
        f();
        return true;
    } catch (...) {
        LogGuardedFailure(who, method, "", std::current_exception());
        return false;
    }
}

template <typename F>
bool Guarded(const Component& c, const char* method, F&& f);

}  // namespace platform

#include "platform/core/Component.h"

namespace platform {
template <typename F>
bool Guarded(const Component& c, const char* method, F&& f) {
    try {
        f();
        return true;
    } catch (...) {
        LogGuardedFailure(c.ClassName(), method, c.Name(), std::current_exception());
        return false;
    }
}
}  // namespace platform
