#pragma once
// Layer names and the layer collision matrix, process-wide; back to the defaults at
// Runtime::Reset().
#include <array>
#include <cstdint>
#include <string>

namespace platform::physics {

class LayerTable {
  public:
    // Inline: the pair filter asks for every pair Bullet's broadphase finds.
    static LayerTable& Get() { return current ? *current : Make(); }

    [[nodiscard]] bool Collides(int a, int b) const { return (rows[a] >> b) & 1u; }
    void SetCollides(int a, int b, bool collide);
    std::array<std::string, 32> names;

  private:
    LayerTable();
    static LayerTable& Make();
    static inline LayerTable* current = nullptr;
    std::array<std::uint32_t, 32> rows;
};

}  // namespace platform::physics
