#pragma once
// Delivery of service results to game code. Everything posted here runs in the service-delivery
// step of a frame (step 2), on the main thread, in arrival order, inside the error guard, and
// never inside the call that posted it: the earliest delivery is the next frame's step 2.
// Arrival order is the order of due times, then of posting.
//
// The queue hooks itself into the frame on first use and again after Runtime::Reset(), which
// drops everything pending.
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

class ServiceQueue {
  public:
    using Ticket = std::uint64_t;  // 0 is never a ticket

    // ---- Posting (main thread) ----
    // Delivers `work` in the next frame's service delivery. `who` and `what` name the delivery
    // in the error log when it throws ("InterstitialAd", "closed").
    static Ticket Post(const std::string& who, const std::string& what, std::function<void()> work);
    // Delivers `work` in the first service delivery of a later frame at which real (unscaled)
    // time, Time::RealNow(), has reached `realTime` seconds. Adverts use it, so they run while
    // the game is paused.
    static Ticket PostAt(double realTime, const std::string& who, const std::string& what,
                         std::function<void()> work);
    // Drops a pending delivery; false when it already ran, was dropped, or never existed.
    static bool Cancel(Ticket ticket);

    // ---- Posting from another thread (the host UI thread) ----
    // Delivered in the first service delivery after it arrives, after the deliveries due earlier.
    static void PostFromAnyThread(const std::string& who, const std::string& what,
                                  std::function<void()> work);

    // ---- Modules ----
    // Runs `poll` at the start of every service delivery, before the deliveries (downloads).
    // Pollers are dropped by Runtime::Reset(); a module adds its poller again on its next use.
    static void AddPoller(std::function<void()> poll);
    // Hooks the queue into the frame if it is not yet (main thread; idempotent).
    static void Ensure();

    [[nodiscard]] static int PendingCount();  // main-thread deliveries not yet run
};

}  // namespace platform
