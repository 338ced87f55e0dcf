#pragma once
// The scene list (index -> name -> builder) and scene switching. A load asked for during a
// frame happens at the start of the next one; a second request in the same frame replaces the
// first. The switch destroys every object not kept alive, builds the new scene, creates its
// active objects and fires the scene-loaded event; Start follows in the same frame.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Ref.h"

namespace platform {

class Behaviour;

enum class LoadMode { Single };

struct SceneInfo {
    std::string name;
    int index = -1;
    LoadMode mode = LoadMode::Single;
};

class Scenes {
  public:
    using Builder = std::function<void()>;

    // Appends a scene; its index is its position in the list.
    static int Add(const std::string& name, Builder builder);
    static void Clear();
    [[nodiscard]] static int Count();
    [[nodiscard]] static int IndexOf(const std::string& name);  // -1 when missing
    [[nodiscard]] static std::string NameOf(int index);         // "" when missing

    // Requests a switch; unknown names or indices log an error and change nothing.
    static void Load(const std::string& name);
    static void Load(int index);
    [[nodiscard]] static const SceneInfo& Active();
    [[nodiscard]] static bool IsLoadPending();

    // Scene-loaded event. A listener owned by a behaviour is dropped with it.
    using Listener = std::function<void(const SceneInfo&)>;
    static int OnLoaded(Listener listener, Ref<Behaviour> owner = {});
    static void RemoveListener(int id);
};

}  // namespace platform
