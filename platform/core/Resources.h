#pragma once
// Stored templates, registered by resource path ("Train", "ThemePieces/PC12"), and Instantiate.
// A template's builder makes a hierarchy; Instantiate places it and activates it, running the
// creation and OnEnable of its behaviours before returning.
#include <functional>
#include <string>

#include "platform/core/Quaternion.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector3.h"

namespace platform {

class SceneObject;
class Transform;

class Template {
public:
    using Builder = std::function<Ref<SceneObject>()>;
    Template() = default;
    Template(std::string path, Builder builder) : path(std::move(path)), builder(std::move(builder)) {}
    [[nodiscard]] bool IsValid() const { return static_cast<bool>(builder); }
    explicit operator bool() const { return IsValid(); }
    [[nodiscard]] const std::string& Path() const { return path; }
    [[nodiscard]] const Builder& Build() const { return builder; }

private:
    std::string path;
    Builder builder;
};

class Resources {
public:
    static void Register(const std::string& path, Template::Builder builder);
    static void Clear();
    // The template at the path, or an invalid one (with a warning) when none is registered.
    static Template Load(const std::string& path);
};

// Builds a copy of the template at the world pose, under the parent when given. An invalid
// template logs an error and gives an empty reference.
Ref<SceneObject> Instantiate(const Template& t, Vector3 position, Quaternion rotation,
                             Transform* parent = nullptr);
Ref<SceneObject> Instantiate(const Template& t);

}  // namespace platform
