/*
 * Draws all values from one engine that starts from a fixed seed, so runs repeat until Seed is
 * given another.
 */
#include "platform/core/Random.h"

#include <random>

namespace platform {
namespace {
std::mt19937_64& Engine() {
    static std::mt19937_64 engine(12345);
    return engine;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    Engine().seed(seed);
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    // The distribution includes both ends, hence hi - 1: 0 to 3 yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(lo, hi - 1)(Engine());
}

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    return lo + (hi - lo) * Value();
}

float Random::Value() {
    return static_cast<float>(std::uniform_real_distribution<double>(0.0, 1.0)(Engine()));
}

}  // namespace platform
