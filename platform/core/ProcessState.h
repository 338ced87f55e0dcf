#pragma once
// The one instance of a module's process-wide state, made on first use. Making it sits in a cold
// function of its own, so the look-up that per-frame paths do stays a test of its guard.
//
//   InputState& State() { return ProcessState<InputState>(); }

namespace platform {

namespace detail {
template <typename T>
[[gnu::noinline, gnu::cold]] T& MakeProcessState() {
    static T state;
    return state;
}
}  // namespace detail

template <typename T>
T& ProcessState() {
    static T& state = detail::MakeProcessState<T>();
    return state;
}

}  // namespace platform
