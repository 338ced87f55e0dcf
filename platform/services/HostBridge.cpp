/*
 * Gives game code and tests their static entry points to the simulated host, whose classes,
 * records and handle count live in the one HostRegistry. Calls from the game mostly pass straight
 * through to it. Messages the other way are recorded at once, then posted to ServiceQueue for the
 * main thread.
 */
#include "platform/services/HostBridge.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/services/HostError.h"
#include "platform/services/HostRegistry.h"
#include "platform/services/HostUiThread.h"
#include "platform/services/ServiceQueue.h"

namespace platform {

HostClass HostBridge::FindClass(const std::string& name) {
    HostRegistry& r = HostRegistry::Get();
    r.EnsureReady();
    // Recorded before the check, so a failed look-up shows up in Calls too; MarkFailed then uses
    // the index to add the error to that entry.
    size_t record = r.Record({HostCall::Kind::FindClass, name, "", ""});
    if (!r.HasClass(name)) {
        std::string error = "HOST: class '" + name +
                            "' is not defined on the host: check the name "
                            "(and the setting that gives it)";
        r.MarkFailed(record, error);
        throw HostError(error);
    }
    // Counted only on success. HostClass::Release takes it off again, so each count must go with
    // exactly one handle returned.
    ++r.liveHandles;
    return HostClass(name);
}

void HostBridge::SendToGame(const std::string& objectName, const std::string& method,
                            const std::string& text) {
    HostRegistry& r = HostRegistry::Get();
    r.EnsureReady();
    r.Record({HostCall::Kind::MessageToGame, objectName, method, "string '" + text + "'"});
    if (!HostUiThread::IsCurrent()) ServiceQueue::Ensure();
    // The strings are captured by copy because the caller's may be gone by delivery. The scene
    // object is looked up only then, so one created after the send still gets the message.
    ServiceQueue::PostFromAnyThread("HostBridge", "message " + method, [objectName, method, text] {
        Ref<SceneObject> target = SceneObject::Find(objectName);
        if (!target) {
            Log::Error("HOST: message '" + method + "' for scene object '" + objectName +
                       "': no active object of that name; check the setting host.receiverObject");
            return;
        }
        target->SendMessage(method, text);
    });
}

void HostBridge::DefineClass(HostClassDef definition) {
    // Goes first, so that whatever the registry sets up is in place before this definition is
    // added and can't replace it afterwards.
    HostRegistry::Get().EnsureReady();
    HostRegistry::Get().Define(std::move(definition));
}

HostObject HostBridge::NewObject(const std::string& className, std::any state) {
    return HostObject(HostRegistry::Get().NewObject(className, std::move(state), false));
}

std::vector<HostCall> HostBridge::Calls() {
    return HostRegistry::Get().Calls();
}
void HostBridge::ClearCalls() {
    HostRegistry::Get().ClearCalls();
}

void HostBridge::SetFailing(const std::string& className, const std::string& member, bool failing) {
    HostRegistry::Get().EnsureReady();
    HostRegistry::Get().SetFailing(className, member, failing);
}

std::vector<HostToast> HostBridge::Toasts() {
    return HostRegistry::Get().Toasts();
}
int HostBridge::LiveHandleCount() {
    return HostRegistry::Get().liveHandles;
}

}  // namespace platform
