#include "platform/services/ServiceQueue.h"

#include <map>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Guard.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace platform {
namespace {

struct Delivery {
    std::string who;
    std::string what;
    std::function<void()> work;
    long long postedFrame = 0;
};

using Key = std::pair<double, ServiceQueue::Ticket>;  // (due real time, ticket)

struct Foreign {
    std::string who;
    std::string what;
    std::function<void()> work;
};

struct QueueState {
    bool hooked = false;
    ServiceQueue::Ticket nextTicket = 1;
    std::map<Key, Delivery> pending;
    std::unordered_map<ServiceQueue::Ticket, double> dueOf;
    std::vector<std::function<void()>> pollers;

    // Filled by other threads, emptied at the start of each delivery.
    std::mutex inboxLock;
    std::vector<Foreign> inbox;
};

// Never destroyed: other threads may still post while the process exits.
QueueState& State() {
    static QueueState* state = new QueueState;
    return *state;
}

ServiceQueue::Ticket Insert(double due, long long postedFrame, std::string who, std::string what,
                            std::function<void()> work) {
    QueueState& s = State();
    ServiceQueue::Ticket t = s.nextTicket++;
    s.pending.emplace(Key{due, t},
                      Delivery{std::move(who), std::move(what), std::move(work), postedFrame});
    s.dueOf.emplace(t, due);
    return t;
}

void MergeInbox() {
    QueueState& s = State();
    std::vector<Foreign> arrived;
    {
        std::lock_guard<std::mutex> lock(s.inboxLock);
        arrived.swap(s.inbox);
    }
    // Arrived before this delivery, so deliverable in it.
    for (Foreign& f : arrived) {
        Insert(Time::RealNow(), Time::FrameCount() - 1, std::move(f.who), std::move(f.what),
               std::move(f.work));
    }
}

// The first delivery that may run now, if any. Later ones are either not due or were posted in
// this frame (which includes everything posted by the deliveries of this pass).
bool TakeNext(Delivery& out) {
    QueueState& s = State();
    const double now = Time::RealNow();
    const long long frame = Time::FrameCount();
    for (auto it = s.pending.begin(); it != s.pending.end() && it->first.first <= now; ++it) {
        if (it->second.postedFrame >= frame) continue;
        out = std::move(it->second);
        s.dueOf.erase(it->first.second);
        s.pending.erase(it);
        return true;
    }
    return false;
}

void Deliver() {
    MergeInbox();
    // Pollers may add pollers (a download finishing starts none, but be safe): index loop.
    auto& pollers = State().pollers;
    for (size_t i = 0; i < pollers.size(); ++i) {
        auto poll = pollers[i];
        Guarded("ServiceQueue", "poll", poll);
    }
    Delivery d;
    while (TakeNext(d)) Guarded(d.who, d.what, d.work);
}

void Clear() {
    QueueState& s = State();
    s.pending.clear();
    s.dueOf.clear();
    s.pollers.clear();
    {
        std::lock_guard<std::mutex> lock(s.inboxLock);
        s.inbox.clear();
    }
    s.hooked = false;
}

}  // namespace

void ServiceQueue::Ensure() {
    QueueState& s = State();
    if (s.hooked) return;
    s.hooked = true;
    Runtime::AddSystem(FramePhase::ServiceDelivery, Deliver);
    Runtime::AddResetHook(Clear);
}

ServiceQueue::Ticket ServiceQueue::Post(const std::string& who, const std::string& what,
                                        std::function<void()> work) {
    return PostAt(Time::RealNow(), who, what, std::move(work));
}

ServiceQueue::Ticket ServiceQueue::PostAt(double realTime, const std::string& who,
                                          const std::string& what, std::function<void()> work) {
    Ensure();
    if (!(realTime == realTime)) realTime = Time::RealNow();  // NaN would never come due
    return Insert(realTime, Time::FrameCount(), who, what, std::move(work));
}

bool ServiceQueue::Cancel(Ticket ticket) {
    QueueState& s = State();
    auto it = s.dueOf.find(ticket);
    if (it == s.dueOf.end()) return false;
    s.pending.erase(Key{it->second, ticket});
    s.dueOf.erase(it);
    return true;
}

void ServiceQueue::PostFromAnyThread(const std::string& who, const std::string& what,
                                     std::function<void()> work) {
    QueueState& s = State();
    std::lock_guard<std::mutex> lock(s.inboxLock);
    s.inbox.push_back({who, what, std::move(work)});
}

void ServiceQueue::AddPoller(std::function<void()> poll) {
    Ensure();
    State().pollers.push_back(std::move(poll));
}

int ServiceQueue::PendingCount() {
    return static_cast<int>(State().pending.size());
}

}  // namespace platform
