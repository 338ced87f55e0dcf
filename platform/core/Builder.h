#pragma once
// A small fluent API for making objects, as an editor would: used by scene builders, stored
// templates and tests.
//
//   auto train = Build("Train").Tag("Player").At({0, 0, 5});
//   train.Add<Engine>([](Engine& e) { e.Speed = 40; });
//   auto cab = train.Child("Cab").At({0, 2, 3}).Active(false);
#include <functional>
#include <string>

#include "platform/core/SceneObject.h"

namespace platform {

class ObjectBuilder {
  public:
    explicit ObjectBuilder(const std::string& name, Transform* parent = nullptr);
    explicit ObjectBuilder(Ref<SceneObject> existing);

    ObjectBuilder& Tag(const std::string& tag);
    ObjectBuilder& Layer(int layer);
    ObjectBuilder& At(Vector3 localPosition);
    ObjectBuilder& Euler(Vector3 localDegrees);
    ObjectBuilder& Scale(Vector3 localScale);
    ObjectBuilder& Active(bool active);

    // Adds a component built from the arguments.
    template <typename T, typename... Args>
    ObjectBuilder& Add(Args&&... args) {
        object->AddComponent<T>(std::forward<Args>(args)...);
        return *this;
    }
    // Adds a default-made component, then lets `init` set its fields.
    template <typename T>
    ObjectBuilder& With(const std::function<void(T&)>& init) {
        Ref<T> c = object->AddComponent<T>();
        if (init) init(*c);
        return *this;
    }
    // Changes a component already on the object (the first of that type).
    template <typename T>
    ObjectBuilder& Set(const std::function<void(T&)>& change) {
        Ref<T> c = object->GetComponent<T>();
        if (c) change(*c);
        return *this;
    }

    // A new child; its builder is independent of this one.
    [[nodiscard]] ObjectBuilder Child(const std::string& name) const;

    template <typename T>
    [[nodiscard]] Ref<T> Get() const {
        return object->GetComponent<T>();
    }
    [[nodiscard]] const Ref<SceneObject>& Object() const { return object; }
    [[nodiscard]] Transform& GetTransform() const { return object->GetTransform(); }
    operator Ref<SceneObject>() const { return object; }

  private:
    Ref<SceneObject> object;
};

// While one lives, new hierarchies wait: their creation callbacks run when the outermost scope
// ends, after every field has been set (scene builders and templates run inside one).
class BuildScope {
  public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

inline ObjectBuilder Build(const std::string& name, Transform* parent = nullptr) {
    return ObjectBuilder(name, parent);
}

}  // namespace platform
