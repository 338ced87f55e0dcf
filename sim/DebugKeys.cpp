#include "sim/DebugKeys.h"

#include "platform/services/Settings.h"

bool DebugKeysEnabled() {
    // Has() first: an absent key means the default, not a warning.
    return !platform::Settings::Has("debug_keys") ||
           platform::Settings::GetBool("debug_keys", true);
}
