#pragma once
// The coin credit: adds coins to the balance under "TotalCash" (0 when missing). Refreshes no
// label; callers do that where they show coins.
void Addcoins(int coins);

// balance + coins, held at the 32-bit limits instead of wrapping; every change of the balance
// goes through it.
int SaturatingAdd(int balance, int coins);
