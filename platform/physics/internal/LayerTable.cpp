/*
 * Starts with all layers colliding; the reset hook drops the table, and the next Get makes a fresh
 * one.
 */
#include "platform/physics/internal/LayerTable.h"

#include <memory>

#include "platform/core/Runtime.h"

namespace platform::physics {

LayerTable::LayerTable() {
    rows.fill(~0u);
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
}

LayerTable& LayerTable::Make() {
    static std::unique_ptr<LayerTable> table;
    table.reset(new LayerTable());
    current = table.get();
    Runtime::AddResetHook([] {
        table.reset();
        current = nullptr;
    });
    return *table;
}

// Writes both rows, so the order of a and b does not matter: (4, 1, false) clears bit 1 of row 4
// and bit 4 of row 1. Both must lie in 0 to 31.
void LayerTable::SetCollides(int a, int b, bool collide) {
    auto set = [collide](std::uint32_t& row, int bit) {
        row = collide ? (row | (1u << bit)) : (row & ~(1u << bit));
    };
    set(rows[a], b);
    set(rows[b], a);
}

}  // namespace platform::physics
