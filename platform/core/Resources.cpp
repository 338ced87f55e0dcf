/*
 * Keeps two process-wide maps by path, one of template builders and one of assets, and makes scene
 * objects from the builders. Load wraps a registered builder in a Template, and Instantiate runs
 * it under a guard, between BeginBuild and EndBuild. In Load, a path with no builder gives a
 * warning and a default Template.
 */
#include "platform/core/Resources.h"

#include <unordered_map>

#include "platform/core/Guard.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeState.h"
#include "platform/core/SceneObject.h"

namespace platform {
namespace {

std::unordered_map<std::string, Template::Builder>& Registry() {
    static std::unordered_map<std::string, Template::Builder> registry;
    return registry;
}

std::unordered_map<std::string, std::any>& Assets() {
    static std::unordered_map<std::string, std::any> assets;
    return assets;
}

}  // namespace

void Resources::Register(const std::string& path, Template::Builder builder) {
    Registry()[path] = std::move(builder);
}

void Resources::Clear() {
    Registry().clear();
    Assets().clear();
}

void Resources::RegisterAsset(const std::string& path, std::any asset) {
    Assets()[path] = std::move(asset);
}

// The pointer leads into the map, so Clear makes it dangle and registering the path again changes
// what it points to.
const std::any* Resources::FindAsset(const std::string& path) {
    auto it = Assets().find(path);
    return it == Assets().end() ? nullptr : &it->second;
}

void Resources::WarnAsset(const std::string& path, bool found) {
    Log::Warning(
        "CORE: Resources.LoadAsset: " +
        (found ? "the asset at '" + path + "' is of another kind" : "no asset at '" + path + "'"));
}

Template Resources::Load(const std::string& path) {
    auto it = Registry().find(path);
    if (it == Registry().end()) {
        Log::Warning("CORE: Resources.Load: no stored template at '" + path + "'");
        return {};
    }
    return Template(path, it->second);
}

Ref<SceneObject> Instantiate(const Template& t, Vector3 position, Quaternion rotation,
                             Transform* parent) {
    if (!t.IsValid()) {
        Log::Error("CORE: Instantiate: the template is missing" +
                   (t.Path().empty() ? std::string() : " ('" + t.Path() + "')") +
                   "; nothing was made");
        return {};
    }
    Ref<SceneObject> root;
    Core::BeginBuild();
    // The guard's result tells a failed build from a builder that returned nothing; only the
    // second is reported below.
    bool ok = Guarded("Template '" + t.Path() + "'", "build", [&] { root = t.Build()(); });
    if (ok && root) {
        Transform& tf = root->GetTransform();
        // The parent goes first, so position and rotation are the last values written.
        if (parent) tf.SetParent(parent, false);
        tf.SetPosition(position);
        tf.SetRotation(rotation);
    } else if (ok) {
        Log::Error("CORE: Instantiate: template '" + t.Path() + "' built no object");
    }
    Core::EndBuild();
    return root;
}

Ref<SceneObject> Instantiate(const Template& t) {
    Ref<SceneObject> root;
    // The longer overload words the error for an invalid template; a valid one keeps the placement
    // its builder gave it.
    if (!t.IsValid()) return Instantiate(t, {}, {}, nullptr);
    Core::BeginBuild();
    Guarded("Template '" + t.Path() + "'", "build", [&] { root = t.Build()(); });
    Core::EndBuild();
    return root;
}

}  // namespace platform
