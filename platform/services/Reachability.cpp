/*
 * Answers each query from the setting first and looks at the interfaces only when that is auto or
 * unknown. The interface walk sorts usable addresses into mobile data or local network by
 * interface name, and the local network wins when both are up. Between calls it keeps just the
 * last bad setting value.
 */
#include "platform/services/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/services/Settings.h"

namespace platform {
namespace {

bool IsMobileDataName(const std::string& name) {
    for (const char* prefix : {"rmnet", "wwan", "ppp", "ccmni"}) {
        // rfind from position 0 tests only the start of the name: rmnet0 matches, xrmnet0 does
        // not.
        if (name.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

NetworkReachability FromInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool lan = false, carrier = false;
    for (ifaddrs* a = list; a; a = a->ifa_next) {
        // ifa_addr is null for an interface without an address, so it is tested before the family
        // is read.
        if (!a->ifa_addr || !(a->ifa_flags & IFF_UP) || (a->ifa_flags & IFF_LOOPBACK)) continue;
        int family = a->ifa_addr->sa_family;
        if (family != AF_INET && family != AF_INET6) continue;
        (IsMobileDataName(a->ifa_name) ? carrier : lan) = true;
    }
    freeifaddrs(list);
    if (lan) return NetworkReachability::ViaLocalAreaNetwork;
    return carrier ? NetworkReachability::ViaCarrierData : NetworkReachability::NotReachable;
}

}  // namespace

NetworkReachability Reachability::Current() {
    // The bad value last reported, so a setting read each frame logs once until it changes.
    static std::string reported;
    std::string mode = Settings::GetString("reachability", "auto");
    bool known = mode == "none" || mode == "carrier" || mode == "lan" || mode == "auto";
    if (!known && mode != reported) {
        Log::Error("NETWORK: setting reachability is '" + mode +
                   "': use auto, none, carrier or lan; using auto");
    }
    // A good value clears the memory, so lna, then lan, then lna again logs two errors.
    reported = known ? "" : mode;
    if (mode == "none") return NetworkReachability::NotReachable;
    if (mode == "carrier") return NetworkReachability::ViaCarrierData;
    if (mode == "lan") return NetworkReachability::ViaLocalAreaNetwork;
    return FromInterfaces();
}

}  // namespace platform
