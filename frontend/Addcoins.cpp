/*
 * Adds coins to the stored cash with one read and one write, through a sum that cannot overflow.
 */
#include "frontend/Addcoins.h"

#include <cstdint>
#include <limits>

#include "frontend/Upgradepage.h"
#include "platform/services/Prefs.h"

int SaturatingAdd(int balance, int coins) {
    // Widened before adding, since int overflow is undefined: 2147483647 + 1 is 2147483648 here
    // and returns as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(balance) + coins;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

void Addcoins(int coins) {
    platform::Prefs::SetInt(
        Upgradepage::TotalCash,
        SaturatingAdd(platform::Prefs::GetInt(Upgradepage::TotalCash, 0), coins));
}
