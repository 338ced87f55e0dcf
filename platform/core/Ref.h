#pragma once
// Checked references to scene objects and components. A Ref tests false when empty or when its
// target has been destroyed (removed at the end of the frame it was destroyed in); using a gone
// reference throws MissingReference, which the frame's error guard logs.
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace platform {

class MissingReference : public std::runtime_error {
  public:
    explicit MissingReference(const std::string& what) : std::runtime_error(what) {}
};

// Shared by a target and every Ref to it; cleared when the target is removed.
struct Life {
    bool alive = true;
};
using LifeToken = std::shared_ptr<Life>;

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, LifeToken life) : ptr(target), token(std::move(life)) {}
    // Any object or component converts to a Ref through its own token.
    Ref(T* target) : ptr(target), token(target ? target->Token() : nullptr) {}
    Ref(T& target) : Ref(&target) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : ptr(other.Raw()), token(other.TokenOf()) {}

    [[nodiscard]] bool IsAlive() const { return ptr && token && token->alive; }
    explicit operator bool() const { return IsAlive(); }

    T* operator->() const { return &Get(); }
    T& operator*() const { return Get(); }
    T& Get() const {
        if (!IsAlive())
            throw MissingReference(ptr ? "reference to a destroyed object" : "empty reference");
        return *ptr;
    }
    // Null when gone; for code that tests and uses in one step.
    [[nodiscard]] T* TryGet() const { return IsAlive() ? ptr : nullptr; }

    // The referenced object as another type, empty when it is not one.
    template <typename U>
    [[nodiscard]] Ref<U> As() const {
        U* u = IsAlive() ? dynamic_cast<U*>(ptr) : nullptr;
        return u ? Ref<U>(u, token) : Ref<U>();
    }

    void Reset() {
        ptr = nullptr;
        token.reset();
    }

    // Identity comparison; two gone references compare equal to an empty one.
    template <typename U>
    bool operator==(const Ref<U>& o) const {
        return TryGet() == o.TryGet();
    }
    bool operator==(std::nullptr_t) const { return !IsAlive(); }

    T* Raw() const { return ptr; }
    const LifeToken& TokenOf() const { return token; }

  private:
    T* ptr = nullptr;
    LifeToken token;
};

}  // namespace platform
