#pragma once
// Stored templates, registered by resource path ("Train", "ThemePieces/PC12"), and Instantiate.
// A template's builder makes a hierarchy; Instantiate places it and activates it, running the
// creation and OnEnable of its behaviours before returning.
#include <any>
#include <functional>
#include <optional>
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
    Template(std::string path, Builder builder)
        : path(std::move(path)), builder(std::move(builder)) {}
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
    static void Clear();  // templates and assets
    // The template at the path, or an invalid one (with a warning) when none is registered.
    static Template Load(const std::string& path);

    // Other stored assets (audio clips, ...) by path, held as values of any copyable type.
    static void RegisterAsset(const std::string& path, std::any asset);
    // The asset at the path when it is a T; none, with a warning, when missing or of another type.
    template <typename T>
    [[nodiscard]] static std::optional<T> LoadAsset(const std::string& path);

    // Releases the assets nothing references any more and returns how many went. Every
    // registered asset stays reachable by its path for the process, so none ever goes here.
    static int UnloadUnusedAssets() { return 0; }

  private:
    [[nodiscard]] static const std::any* FindAsset(const std::string& path);  // null when none
    static void WarnAsset(const std::string& path, bool found);
};

template <typename T>
std::optional<T> Resources::LoadAsset(const std::string& path) {
    const std::any* asset = FindAsset(path);
    if (const T* value = asset ? std::any_cast<T>(asset) : nullptr) return *value;
    WarnAsset(path, asset != nullptr);
    return std::nullopt;
}

// Builds a copy of the template at the world pose, under the parent when given. An invalid
// template logs an error and gives an empty reference.
Ref<SceneObject> Instantiate(const Template& t, Vector3 position, Quaternion rotation,
                             Transform* parent = nullptr);
Ref<SceneObject> Instantiate(const Template& t);

}  // namespace platform
