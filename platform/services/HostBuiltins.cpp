// The simulated Android host: the player class with its activity, the application context, the
// toast class and the game's host companion class. Names come from the settings, read here on
// the main thread, so the host's own threads never touch the settings.
#include "platform/services/HostBridge.h"
#include "platform/services/HostError.h"
#include "platform/services/HostRegistry.h"
#include "platform/services/HostUiThread.h"
#include "platform/services/Settings.h"

namespace platform {
namespace {

using Args = HostClassDef::Args;

// Called before args is indexed, since the methods below read args[0] and onwards without a check
// of their own.
void Expect(const std::string& where, const Args& args, size_t count) {
    if (args.size() != count) {
        throw HostError("HOST: " + where + " takes " + std::to_string(count) +
                        " argument(s), got " + std::to_string(args.size()));
    }
}

// Throws instead of moving the work over, so a caller on the wrong thread gets a HostError at the
// call.
void OnUiThreadOnly(const std::string& where) {
    if (!HostUiThread::IsCurrent()) {
        throw HostError(
            "HOST: " + where +
            " must run on the host UI thread: post it with the activity's runOnUiThread");
    }
}

const char* const ToastClass = "android.widget.Toast";
const char* const ActivityClass = "android.app.Activity";
const char* const ContextClass = "android.content.Context";

// Takes the context's id, not a handle, so the definition itself keeps no handle alive or counted.
HostClassDef ActivityDef(std::uint64_t contextId) {
    HostClassDef def{ActivityClass, {}, {}, {}};
    def.methods["runOnUiThread"] = [](std::any&, const Args& args) {
        Expect("Activity.runOnUiThread", args, 1);
        // AsRunnable refuses another kind or an empty runnable before anything is posted.
        HostUiThread::Post(args[0].AsRunnable("Activity.runOnUiThread"));
        return HostValue();
    };
    def.methods["getApplicationContext"] = [contextId](std::any&, const Args& args) {
        Expect("Activity.getApplicationContext", args, 0);
        // Each call gives out one more handle to the same context, so it is counted before
        // HostObject wraps the id.
        HostRegistry::Get().AddHandle(contextId);
        return HostValue(HostObject(contextId));
    };
    return def;
}

HostClassDef ContextDef(const std::string& packageName) {
    HostClassDef def{ContextClass, {}, {}, {}};
    def.methods["getPackageName"] = [packageName](std::any&, const Args& args) {
        Expect("Context.getPackageName", args, 0);
        return HostValue(packageName);
    };
    return def;
}

// The two methods share the toast through the object's state: makeText stores a HostToast there
// and show reads it back.
HostClassDef ToastDef() {
    HostClassDef def{ToastClass, {}, {}, {}};
    def.staticMethods["makeText"] = [](const Args& args) {
        // The thread is checked before the arguments, so a call wrong in both ways reports the
        // thread.
        OnUiThreadOnly("Toast.makeText");
        Expect("Toast.makeText", args, 3);
        (void)args[0].AsObject("Toast.makeText context");
        HostToast toast{args[1].AsString("Toast.makeText text"),
                        args[2].AsInt("Toast.makeText duration")};
        return HostValue(HostBridge::NewObject(ToastClass, toast));
    };
    def.methods["show"] = [](std::any& state, const Args& args) {
        OnUiThreadOnly("Toast.show");
        Expect("Toast.show", args, 0);
        // The cast must name the exact type makeText stored; another type would throw
        // std::bad_any_cast, not HostError. Showing one toast twice records it twice.
        HostRegistry::Get().AddToast(std::any_cast<HostToast>(state));
        return HostValue();
    };
    return def;
}

// The game's companion: web views, sharing and toasts live on the host side; the simulation
// keeps the record of the calls and shows the toasts.
HostClassDef CompanionDef(const std::string& name) {
    HostClassDef def{name, {}, {}, {}};
    for (const char* method :
         {"FBShare", "shareIt", "LoadDummyExitView", "LoadDummyMoreGamesView"}) {
        // The label is built for each method and held by value, since name is only a reference and
        // the lambda outlives this call. With the default class name, one label is
        // "com.example.railgame.HostBridge.shareIt". The argument may be of any kind; only the
        // count is checked.
        def.staticMethods[method] = [where = name + "." + method](const Args& args) {
            Expect(where, args, 1);
            return HostValue();
        };
    }
    def.staticMethods["ShowToastMessage"] = [where = name + ".ShowToastMessage"](const Args& args) {
        Expect(where, args, 1);
        // Unlike Toast.makeText, this has no thread check and takes no duration: it is fixed at 0,
        // a short toast.
        HostRegistry::Get().AddToast({args[0].AsString(where), 0});
        return HostValue();
    };
    return def;
}

}  // namespace

void HostRegistry::DefineBuiltins() {
    std::string playerClass =
        Settings::GetString("host.playerClass", "com.example.railgame.HostPlayer");
    std::string companion =
        Settings::GetString("host.className", "com.example.railgame.HostBridge");
    std::string packageName = Settings::GetString("package.identifier", "com.example.railgame");

    // Both objects are made before the definitions, which capture their ids: the activity hands
    // out the context, and the player class hands out the activity.
    std::uint64_t context = NewObject(ContextClass, {}, true);
    std::uint64_t activity = NewObject(ActivityClass, {}, true);
    Define(ContextDef(packageName));
    Define(ActivityDef(context));
    Define(ToastDef());
    Define(CompanionDef(companion));
    HostClassDef player{playerClass, {}, {}, {}};
    // A static field is a function run at each read, so every read of currentActivity gives a new
    // counted handle to the same activity.
    player.staticFields["currentActivity"] = [activity] {
        HostRegistry::Get().AddHandle(activity);
        return HostValue(HostObject(activity));
    };
    Define(std::move(player));
}

}  // namespace platform
