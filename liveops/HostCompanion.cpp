/*
 * Looks the class up by its configured name on each call, keeping no handle between calls.
 */
#include "liveops/HostCompanion.h"

#include "platform/services/HostBridge.h"
#include "platform/services/Settings.h"

using namespace platform;

void HostCompanion::Call(const std::string& method, const std::vector<HostArg>& args) {
    HostClass companion = HostBridge::FindClass(Settings::GetString("host.className"));
    companion.CallStatic(method, args);
}
