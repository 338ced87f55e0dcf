#include "frontend/Addcoins.h"

#include "frontend/Upgradepage.h"
#include "platform/services/Prefs.h"

void Addcoins(int coins) {
    platform::Prefs::SetInt(Upgradepage::TotalCash, platform::Prefs::GetInt(Upgradepage::TotalCash, 0) + coins);
}
