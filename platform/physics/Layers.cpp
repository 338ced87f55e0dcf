/*
 * Translates between layer names, indices 0..31 and bit masks, all through one shared LayerTable.
 * Lookup scans the names in order, and SetName refuses a name another layer has, so a name finds
 * one layer at most.
 */
#include "platform/physics/Layers.h"

#include "platform/core/Log.h"
#include "platform/physics/internal/LayerTable.h"

namespace platform {

using physics::LayerTable;

int Layers::NameToLayer(std::string_view name) {
    // Unnamed layers hold an empty string, so an empty name would match the first of them.
    if (name.empty()) return -1;
    const auto& names = LayerTable::Get().names;
    for (int i = 0; i < Count; ++i) {
        if (names[static_cast<size_t>(i)] == name) return i;
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= Count) return "";
    return LayerTable::Get().names[static_cast<size_t>(layer)];
}

void Layers::SetName(int layer, const std::string& name) {
    if (layer < 0 || layer >= Count) {
        Log::Error("PHYSICS: layer index must be 0..31, got " + std::to_string(layer) + "; '" +
                   name + "' was not named");
        return;
    }
    // An empty name gives -1 here, so names can be cleared on several layers; giving a layer its
    // own name again also passes.
    int other = NameToLayer(name);
    if (other >= 0 && other != layer) {
        Log::Error("PHYSICS: layer name '" + name + "' already names layer " +
                   std::to_string(other) + "; layer " + std::to_string(layer) +
                   " was left as it was");
        return;
    }
    LayerTable::Get().names[static_cast<size_t>(layer)] = name;
}

int Layers::GetMask(std::initializer_list<std::string_view> names) {
    int mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        if (layer < 0) {
            Log::Error("PHYSICS: no layer is named '" + std::string(n) +
                       "'; it is left out of the mask");
            continue;
        }
        // Shifted as unsigned so that layer 31 fits. Layers 0 and 4 give 1 | 16 = 17.
        mask |= static_cast<int>(1u << layer);
    }
    return mask;
}

}  // namespace platform
