#pragma once
// The coin credit: adds coins to the balance under "TotalCash" (0 when missing). Refreshes no
// label; callers do that where they show coins.
void Addcoins(int coins);
