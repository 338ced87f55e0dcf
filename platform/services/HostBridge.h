#pragma once
// The bridge to the (simulated) Android host: host classes looked up by name, their static
// fields and static methods, and methods of host objects, all called by name; handles that are
// released in every case (HostClass, HostObject); errors raised to the caller as HostError;
// and messages from the host to a named scene object, delivered on the main thread.
//
// The simulated host defines, with names from the settings:
//  - the player class (host.playerClass): static field "currentActivity";
//  - the activity: "runOnUiThread"(runnable) posts to the host UI thread (HostUiThread);
//    "getApplicationContext"() gives the application context;
//  - the context: "getPackageName"() gives the setting package.identifier;
//  - "android.widget.Toast": static "makeText"(context, text, duration) and, on the toast,
//    "show"(); both only on the host UI thread, as on Android;
//  - the game's host companion class (host.className): static "FBShare", "shareIt",
//    "LoadDummyExitView", "LoadDummyMoreGamesView" and "ShowToastMessage", one argument each.
// Tests add classes with DefineClass. Any thread, unless noted.
#include <any>
#include <string>
#include <vector>

#include "platform/services/HostCall.h"
#include "platform/services/HostClass.h"
#include "platform/services/HostClassDef.h"

namespace platform {

class HostBridge {
  public:
    // ---- Calls into the host ----
    // Throws HostError when no class of that name exists.
    static HostClass FindClass(const std::string& name);

    // ---- Host to game ----
    // Calls `method` with `text` on every behaviour of the active scene object `objectName`
    // that declares it, in the service delivery of a later frame, on the main thread. A missing
    // object logs an error then.
    static void SendToGame(const std::string& objectName, const std::string& method,
                           const std::string& text);

    // ---- The simulated host ----
    static void DefineClass(HostClassDef definition);  // replaces a class of the same name
    // A new host object of `className` with its own `state`; the handle is its only owner.
    static HostObject NewObject(const std::string& className, std::any state = {});

    // ---- Records and failure injection (tests) ----
    [[nodiscard]] static std::vector<HostCall> Calls();
    static void ClearCalls();
    // Every call of this member (field or method) of the class fails until turned off.
    static void SetFailing(const std::string& className, const std::string& member, bool failing);
    [[nodiscard]] static std::vector<HostToast> Toasts();
    [[nodiscard]] static int LiveHandleCount();  // HostClass and HostObject handles not released
};

}  // namespace platform
