/*
 * Stores the host's classes, objects, call record and toasts, and carries out calls on them.
 * GetStatic, CallStatic and Call share one path: Record adds an entry and gives its index, Lookup
 * copies the member's function out under the lock, and Run invokes it with the lock free; both
 * mark that entry when they fail. Objects live in a map by id and stay there while they have
 * handles or are pinned. The mutex is not recursive, so a method that holds it must not call
 * another that takes it.
 */
#include "platform/services/HostRegistry.h"

#include "platform/core/Runtime.h"
#include "platform/services/HostError.h"
#include "platform/services/HostUiThread.h"

// Sections: set-up; classes and calls; objects; records.

namespace platform {
namespace {

std::string Describe(const HostClassDef::Args& args) {
    std::string out;
    for (const HostArg& a : args) out += (out.empty() ? "" : ", ") + a.Describe();
    return out;
}

}  // namespace

// ---- Set-up ----

HostRegistry& HostRegistry::Get() {
    static HostRegistry* registry = new HostRegistry;
    return *registry;
}

// On the host UI thread this does nothing, because the built-ins and the reset hook are set up
// from the main thread. `ready` is set first, so a nested call returns at once.
void HostRegistry::EnsureReady() {
    if (ready || HostUiThread::IsCurrent()) return;
    ready = true;
    DefineBuiltins();
    Runtime::AddResetHook([] { Get().Reset(); });
}

void HostRegistry::Reset() {
    // No host work may run while the host is taken down.
    HostUiThread::Stop();
    // Taken only after Stop, which joins the UI thread: work still running there may need this
    // lock to finish, and waiting for it with the lock held would deadlock.
    std::lock_guard<std::mutex> guard(lock);
    classes.clear();
    calls.clear();
    failing.clear();
    toasts.clear();
    // Unpinning lets the host's own objects go, but an object with handles left stays until
    // ReleaseHandle drops the last one. Ids keep counting up across a reset, so an old handle
    // can't come to name a new object.
    for (auto it = objects.begin(); it != objects.end();) {
        it->second->pinned = false;
        it = it->second->handles == 0 ? objects.erase(it) : std::next(it);
    }
    ready = false;
}

// ---- Classes and calls ----

void HostRegistry::Define(HostClassDef definition) {
    // Defining a name again replaces the whole class; members are not merged. Objects store just
    // the class name, so existing ones use the new definition from their next call.
    std::lock_guard<std::mutex> guard(lock);
    std::string name = definition.name;
    classes[name] = std::move(definition);
}

bool HostRegistry::HasClass(const std::string& name) {
    std::lock_guard<std::mutex> guard(lock);
    return classes.count(name) > 0;
}

// `members` selects which of the three maps to search, and F follows from it. A missing class is
// reported before an injected failure, and an injected failure before a missing member, so
// SetFailing also works for a member the class doesn't have. The function is returned as a copy,
// which stays valid if the class is redefined or cleared during the call.
template <typename F>
F HostRegistry::Lookup(size_t record, const std::string& className, const std::string& member,
                       const std::map<std::string, F> HostClassDef::*members, const char* what) {
    std::string error;
    F found;
    {
        std::lock_guard<std::mutex> guard(lock);
        auto cls = classes.find(className);
        if (cls == classes.end()) {
            error = "HOST: class '" + className + "' is not defined on the host";
        } else if (failing.count({className, member})) {
            error = "HOST: " + className + "." + member + " failed (injected failure)";
        } else {
            auto m = (cls->second.*members).find(member);
            if (m == (cls->second.*members).end()) {
                error = "HOST: class '" + className + "' has no " + what + " '" + member + "'";
            } else {
                found = m->second;
            }
        }
    }
    // Raised after the lock's scope has ended, because MarkFailed takes the same lock.
    if (!error.empty()) {
        MarkFailed(record, error);
        throw HostError(error);
    }
    return found;
}

// HostError derives from std::exception, so it must be caught first: it passes on unchanged, while
// other standard exceptions are turned into a HostError with a prefix. The record keeps the
// message without that prefix.
template <typename F>
HostValue HostRegistry::Run(size_t record, F&& call) {
    try {
        return call();
    } catch (const HostError& e) {
        MarkFailed(record, e.what());
        throw;
    } catch (const std::exception& e) {
        MarkFailed(record, e.what());
        throw HostError(std::string("HOST: the host raised: ") + e.what());
    }
}

HostValue HostRegistry::GetStatic(const std::string& className, const std::string& field) {
    size_t record = Record({HostCall::Kind::GetStatic, className, field, ""});
    auto get = Lookup(record, className, field, &HostClassDef::staticFields, "static field");
    return Run(record, [&] { return get(); });
}

HostValue HostRegistry::CallStatic(const std::string& className, const std::string& method,
                                   const HostClassDef::Args& args) {
    size_t record = Record({HostCall::Kind::CallStatic, className, method, Describe(args)});
    auto call = Lookup(record, className, method, &HostClassDef::staticMethods, "static method");
    return Run(record, [&] { return call(args); });
}

HostValue HostRegistry::Call(std::uint64_t objectId, const std::string& method,
                             const HostClassDef::Args& args) {
    // This shared pointer keeps the object and its state alive for the whole call, even if the
    // method releases the last handle to it.
    std::shared_ptr<Object> object;
    {
        std::lock_guard<std::mutex> guard(lock);
        auto it = objects.find(objectId);
        if (it != objects.end()) object = it->second;
    }
    std::string className = object ? object->className : "";
    // Recorded before the object is checked, so a call on an empty handle also appears in the
    // record, with an empty class name. Id 0 is never found, since ids start at 1.
    size_t record = Record({HostCall::Kind::Call, className, method, Describe(args)});
    if (!object) {
        std::string error = "HOST: '" + method + "' called on an empty or released object handle";
        MarkFailed(record, error);
        throw HostError(error);
    }
    auto call = Lookup(record, className, method, &HostClassDef::methods, "method");
    return Run(record, [&] { return call(object->state, args); });
}

// ---- Objects ----

std::uint64_t HostRegistry::NewObject(const std::string& className, std::any state, bool pinned) {
    // An unpinned object starts with one handle already counted, which the caller must take over
    // and release. A pinned one starts at zero, and its handles are added through AddHandle.
    std::lock_guard<std::mutex> guard(lock);
    std::uint64_t id = nextObject++;
    objects[id] =
        std::make_shared<Object>(Object{className, std::move(state), pinned ? 0 : 1, pinned});
    if (!pinned) ++liveHandles;
    return id;
}

std::string HostRegistry::ClassOf(std::uint64_t objectId) {
    std::lock_guard<std::mutex> guard(lock);
    auto it = objects.find(objectId);
    return it == objects.end() ? "" : it->second->className;
}

void HostRegistry::AddHandle(std::uint64_t objectId) {
    std::lock_guard<std::mutex> guard(lock);
    auto it = objects.find(objectId);
    if (it == objects.end()) return;
    ++it->second->handles;
    ++liveHandles;
}

void HostRegistry::ReleaseHandle(std::uint64_t objectId) {
    std::shared_ptr<Object> dropped;  // its state is destroyed outside the lock
    {
        std::lock_guard<std::mutex> guard(lock);
        auto it = objects.find(objectId);
        if (it == objects.end()) return;
        --liveHandles;
        // An unpinned object with one handle drops to 0 and is erased. A pinned one also drops to
        // 0 but stays in the map, ready for AddHandle to raise it to 1 again.
        if (--it->second->handles == 0 && !it->second->pinned) {
            dropped = std::move(it->second);
            objects.erase(it);
        }
    }
}

// ---- Records ----

size_t HostRegistry::Record(HostCall call) {
    // Asked before the registry's lock is taken, since IsCurrent takes the UI thread's own lock
    // and the two should not nest.
    call.onUiThread = HostUiThread::IsCurrent();
    std::lock_guard<std::mutex> guard(lock);
    calls.push_back(std::move(call));
    return calls.size() - 1;
}

void HostRegistry::MarkFailed(size_t index, const std::string& error) {
    std::lock_guard<std::mutex> guard(lock);
    // ClearCalls may have emptied the list while the call ran, so an index past the end is
    // ignored.
    if (index >= calls.size()) return;
    calls[index].failed = true;
    calls[index].error = error;
}

std::vector<HostCall> HostRegistry::Calls() {
    std::lock_guard<std::mutex> guard(lock);
    return calls;
}

void HostRegistry::ClearCalls() {
    std::lock_guard<std::mutex> guard(lock);
    calls.clear();
}

void HostRegistry::SetFailing(const std::string& className, const std::string& member, bool on) {
    std::lock_guard<std::mutex> guard(lock);
    if (on) {
        failing.insert({className, member});
    } else {
        failing.erase({className, member});
    }
}

void HostRegistry::AddToast(HostToast toast) {
    std::lock_guard<std::mutex> guard(lock);
    toasts.push_back(std::move(toast));
}

std::vector<HostToast> HostRegistry::Toasts() {
    std::lock_guard<std::mutex> guard(lock);
    return toasts;
}

}  // namespace platform
