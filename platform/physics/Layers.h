#pragma once
// The 32 object layers and their names. Layers 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI" are named from the start; content names the rest.
// Names are process-wide and go back to these defaults at Runtime::Reset().
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

class Layers {
  public:
    static constexpr int Count = 32;

    // The layer with this name, or -1 when none has it.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // The name of a layer; "" when it has none or the index is outside 0..31.
    [[nodiscard]] static std::string LayerToName(int layer);
    // Names a layer (content does this at start). A name another layer has is refused with an
    // error.
    static void SetName(int layer, const std::string& name);
    // The mask with a bit for each named layer; unknown names are logged and left out.
    [[nodiscard]] static int GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace platform
