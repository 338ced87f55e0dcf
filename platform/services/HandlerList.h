#pragma once
// The handlers of one service event (an advert's closed event, a reward event). Handlers are
// called in the order they were added, each inside the error guard, from a copy of the list,
// so a handler may add or remove handlers (the change counts from the next raise).
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Guard.h"

namespace platform {

template <typename... Args>
class HandlerList {
  public:
    using Handler = std::function<void(Args...)>;

    // Returns the id that removes the handler again (never 0).
    int Add(Handler handler) {
        handlers.push_back({nextId, std::move(handler)});
        return nextId++;
    }
    // False when no handler has this id (already removed, or 0).
    bool Remove(int id) {
        return std::erase_if(handlers, [id](const Entry& e) { return e.id == id; }) > 0;
    }
    void Clear() { handlers.clear(); }
    [[nodiscard]] int Count() const { return static_cast<int>(handlers.size()); }

    // `who` and `what` name the event in the error log when a handler throws.
    void Raise(const std::string& who, const std::string& what, Args... args) const {
        std::vector<Entry> copy = handlers;
        for (const Entry& e : copy) Guarded(who, what, [&] { e.handler(args...); });
    }

  private:
    struct Entry {
        int id;
        Handler handler;
    };
    std::vector<Entry> handlers;
    int nextId = 1;
};

}  // namespace platform
