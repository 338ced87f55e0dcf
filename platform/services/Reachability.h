#pragma once
// How the network can be reached now. The setting `reachability` decides: "none", "carrier",
// "lan", or "auto" (the default), which looks at the machine's interfaces: one that is up,
// not a loopback and has an address counts; mobile-data interfaces (rmnet, wwan, ppp, ccmni)
// give carrier data, others the local area network. Main thread only.
namespace platform {

enum class NetworkReachability {
    NotReachable,
    ViaCarrierData,
    ViaLocalAreaNetwork,
};

class Reachability {
  public:
    // Reads the setting and, for "auto", the interfaces, at each call. An unknown setting logs
    // an error once (until the setting changes) and counts as "auto".
    [[nodiscard]] static NetworkReachability Current();
    [[nodiscard]] static bool IsReachable() {
        return Current() != NetworkReachability::NotReachable;
    }
};

}  // namespace platform
