#pragma once
// Internal to the host bridge: the simulated host's classes and objects, the call record and
// the injected failures, behind one lock. Member implementations run outside the lock.
#include <any>
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/services/HostCall.h"
#include "platform/services/HostClassDef.h"

namespace platform {

class HostRegistry {
  public:
    static HostRegistry& Get();  // never destroyed: the host UI thread may outlive main's statics

    // Main thread: defines the built-in classes after start or Runtime::Reset().
    void EnsureReady();

    // ---- Classes ----
    void Define(HostClassDef definition);
    [[nodiscard]] bool HasClass(const std::string& name);
    HostValue GetStatic(const std::string& className, const std::string& field);
    HostValue CallStatic(const std::string& className, const std::string& method,
                         const HostClassDef::Args& args);
    HostValue Call(std::uint64_t objectId, const std::string& method,
                   const HostClassDef::Args& args);

    // ---- Objects and handles ----
    std::uint64_t NewObject(const std::string& className, std::any state, bool pinned);
    [[nodiscard]] std::string ClassOf(std::uint64_t objectId);
    void AddHandle(std::uint64_t objectId);  // one more handle to a live object
    void ReleaseHandle(std::uint64_t objectId);
    std::atomic<int> liveHandles{0};

    // ---- Records ----
    size_t Record(HostCall call);  // gives the record's index
    void MarkFailed(size_t index, const std::string& error);
    [[nodiscard]] std::vector<HostCall> Calls();
    void ClearCalls();
    void SetFailing(const std::string& className, const std::string& member, bool failing);
    void AddToast(HostToast toast);
    [[nodiscard]] std::vector<HostToast> Toasts();

  private:
    struct Object {
        std::string className;
        std::any state;
        int handles = 0;
        bool pinned = false;  // kept by the host itself (the activity)
    };

    void Reset();
    void DefineBuiltins();
    // Finds the member under the lock; throws HostError (recorded) when it is missing or failing.
    template <typename F>
    F Lookup(size_t record, const std::string& className, const std::string& member,
             const std::map<std::string, F> HostClassDef::*members, const char* what);
    template <typename F>
    HostValue Run(size_t record, F&& call);

    std::mutex lock;
    std::atomic<bool> ready{false};
    std::map<std::string, HostClassDef> classes;
    std::map<std::uint64_t, std::shared_ptr<Object>> objects;
    std::uint64_t nextObject = 1;
    std::vector<HostCall> calls;
    std::set<std::pair<std::string, std::string>> failing;
    std::vector<HostToast> toasts;
};

}  // namespace platform
