/*
 * Logs an unset scene reference, then stays quiet about it: the pairs of owner id and field name
 * already reported sit in one process-wide list until a Runtime reset empties it.
 */
#include "platform/core/LiveRef.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {

namespace {

// Owners are told apart by creation id, which no later component reuses.
struct Reported {
    bool hooked = false;
    std::vector<std::pair<std::uint64_t, std::string>> fields;
};

Reported& State() {
    static Reported state;
    if (!state.hooked) {
        state.hooked = true;
        // The hook itself calls State, finds hooked set and replaces everything; hooked is then
        // false, so the next report registers it again.
        Runtime::AddResetHook([] { State() = Reported{}; });
    }
    return state;
}

}  // namespace

void ReportMissingRef(const Component& owner, const char* field, const char* otherwise) {
    auto key = std::make_pair(owner.CreationId(), std::string(field));
    auto& fields = State().fields;
    if (std::find(fields.begin(), fields.end(), key) != fields.end()) return;
    fields.push_back(std::move(key));
    Log::Error(owner.ClassName() + " on '" + owner.Name() + "': " + field +
               " is not set in the scene; " + (otherwise ? otherwise : "skipped"));
}

}  // namespace platform
