// The host bridge: the toast path through the host UI thread, the package name, the companion
// class, errors raised after every handle is released, failure injection, host messages.
// Sections: fixture; host calls; failures; messages to the game.
#include <gtest/gtest.h>

#include <thread>

#include "platform/core/Behaviour.h"
#include "platform/core/Builder.h"
#include "platform/core/Guard.h"
#include "platform/services/HostBridge.h"
#include "platform/services/HostError.h"
#include "platform/services/HostUiThread.h"
#include "tests/services/ServicesFixture.h"

namespace platform {
namespace {

// ---- Fixture ----

class HostBridgeTest : public test::ServicesTest {
  protected:
    // The base SetUp runs first, so these settings are laid over whatever it prepares. The two
    // class names are the strings the tests pass to FindClass.
    void SetUp() override {
        ServicesTest::SetUp();
        Settings::Set("host.playerClass", "test.Player");
        Settings::Set("host.className", "test.Companion");
        Settings::Set("package.identifier", "org.example.train");
    }

    // What a caller does to reach the running app's package name, handles released innermost first.
    static std::string PackageName() {
        // Each handle is a named local, so the three are destroyed in reverse order, after the
        // returned string has been built.
        HostClass player = HostBridge::FindClass("test.Player");
        HostObject activity = player.GetStaticObject("currentActivity");
        HostObject context = activity.CallObject("getApplicationContext");
        return context.CallString("getPackageName");
    }

    // Filters the recorded calls by kind and joins them with single spaces in recorded order, for
    // example "shareIt(int 2)". Gives an empty string when no call has that kind.
    static std::string CallsOf(HostCall::Kind kind) {
        std::string out;
        for (const HostCall& c : HostBridge::Calls()) {
            if (c.kind == kind) out += (out.empty() ? "" : " ") + c.member + "(" + c.args + ")";
        }
        return out;
    }
};

// Receives the host's messages, as the game's receiver object would.
class Receiver : public Behaviour {
  public:
    std::vector<std::string> links;
    std::thread::id thread;
    // Starts at -1, which no delivered message can record, so a message that never came is told
    // apart from one in an early frame.
    long long frame = -1;
    // The string is the name SendToGame must use to reach the method.
    void DeclareMethods(MethodTable& t) override { t.Add("OpenLink", &Receiver::OpenLink); }
    // Notes the thread and frame of the delivery along with the text, since the test checks where
    // and when a message arrives.
    void OpenLink(std::string link) {
        links.push_back(link);
        thread = std::this_thread::get_id();
        frame = Time::FrameCount();
    }
};

// ---- Host calls ----

TEST_F(HostBridgeTest, AToastPostedToTheHostUiThreadIsShownThereAndEveryHandleIsReleased) {
    {
        HostClass player = HostBridge::FindClass("test.Player");
        HostObject activity = player.GetStaticObject("currentActivity");
        // The activity moves into shared ownership because the posted closure may run after this
        // block has ended. The closure's own copy then keeps the handle alive.
        auto task = std::make_shared<HostObject>(std::move(activity));
        task->Call("runOnUiThread", {HostArg::Runnable([task] {
                       // The toast handles are locals of the closure, so they are released on the
                       // host UI thread when it returns.
                       HostClass toast = HostBridge::FindClass("android.widget.Toast");
                       HostObject made =
                           toast.CallStatic("makeText", {*task, "Sorry, not ready", 1})
                               .TakeObject("makeText");
                       made.Call("show");
                   })});
    }
    // The toast is made on another thread, so nothing below may be looked at before the queue is
    // idle. A timeout ends the test here.
    ASSERT_TRUE(HostUiThread::WaitIdle(5.0));
    ASSERT_EQ(HostBridge::Toasts().size(), 1u);
    EXPECT_EQ(HostBridge::Toasts()[0].text, "Sorry, not ready");
    EXPECT_EQ(HostBridge::Toasts()[0].duration, 1);
    // The record holds calls from both threads: runOnUiThread is made by the test's own thread,
    // makeText and show by the posted work.
    for (const HostCall& c : HostBridge::Calls()) {
        if (c.member == "makeText" || c.member == "show") {
            EXPECT_TRUE(c.onUiThread) << c.member;
        }
        if (c.member == "runOnUiThread") {
            EXPECT_FALSE(c.onUiThread);
        }
    }
    EXPECT_EQ(HostBridge::LiveHandleCount(), 0) << "the task's handles go with the task";
}

// The same makeText call as in the posted work, but made directly from the test's thread: it must
// throw and leave no toast behind.
TEST_F(HostBridgeTest, AToastMadeOnTheMainThreadFailsAsOnTheHost) {
    HostClass player = HostBridge::FindClass("test.Player");
    HostObject activity = player.GetStaticObject("currentActivity");
    HostClass toast = HostBridge::FindClass("android.widget.Toast");
    EXPECT_THROW((void)toast.CallStatic("makeText", {activity, "x", 0}), HostError);
    EXPECT_TRUE(HostBridge::Toasts().empty());
}

TEST_F(HostBridgeTest, ThePackageNameComesFromTheSettings) {
    EXPECT_EQ(PackageName(), "org.example.train");
    // PackageName has returned by now, so the handles of its whole chain must be gone.
    EXPECT_EQ(HostBridge::LiveHandleCount(), 0);
}

TEST_F(HostBridgeTest, CompanionCallsAreRecordedInOrderWithTheirArguments) {
    {
        // The inner block releases the companion handle before the live count is checked.
        HostClass companion = HostBridge::FindClass("test.Companion");
        companion.CallStatic("LoadDummyExitView", {"https://example.invalid/exit"});
        companion.CallStatic("LoadDummyMoreGamesView", {"https://example.invalid/more"});
        companion.CallStatic("ShowToastMessage", {"hello"});
        companion.CallStatic("shareIt", {2});
    }
    // The literals join into one string, and the space at the end of each matches the separator
    // CallsOf puts between calls. Arguments are recorded with their type, as in "int 2".
    EXPECT_EQ(CallsOf(HostCall::Kind::CallStatic),
              "LoadDummyExitView(string 'https://example.invalid/exit') "
              "LoadDummyMoreGamesView(string 'https://example.invalid/more') "
              "ShowToastMessage(string 'hello') "
              "shareIt(int 2)");
    // The companion's own toast call works from the main thread, unlike makeText. Using at(0)
    // makes an empty list throw instead of reading past its end.
    EXPECT_EQ(HostBridge::Toasts().at(0).text, "hello");
    EXPECT_EQ(HostBridge::LiveHandleCount(), 0);
}

// ---- Failures ----

TEST_F(HostBridgeTest, AFailingCallRaisesItsErrorAfterEveryHandleIsReleased) {
    // The error field is only a part of the expected message, so the wording around it may change
    // without breaking a case.
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* error;
    };
    std::vector<Case> cases = {
        {"missing class", [] { (void)HostBridge::FindClass("no.Such"); },
         "class 'no.Such' is not defined"},
        {"missing static method",
         [] { HostBridge::FindClass("test.Companion").CallStatic("Nope", {"x"}); },
         "has no static method 'Nope'"},
        {"missing field", [] { (void)HostBridge::FindClass("test.Player").GetStatic("nope"); },
         "has no static field 'nope'"},
        {"missing method deep in a chain",
         [] {
             // Three handles are live when the misspelt method name throws, so this case checks
             // that unwinding releases a whole chain.
             HostClass player = HostBridge::FindClass("test.Player");
             HostObject activity = player.GetStaticObject("currentActivity");
             HostObject context = activity.CallObject("getApplicationContext");
             (void)context.CallString("getPackageNam");
         },
         "has no method 'getPackageNam'"},
        {"wrong arguments",
         [] { HostBridge::FindClass("test.Companion").CallStatic("FBShare", {}); },
         "takes 1 argument(s), got 0"},
        {"wrong result kind",
         [] {
             (void)HostBridge::FindClass("test.Player")
                 .GetStatic("currentActivity")
                 .AsString("activity");
         },
         "not a string"},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": expected a HostError";
        } catch (const HostError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos)
                << c.name << ": " << e.what();
        }
        // Checked after each case, so a leftover handle is reported under the name of the call
        // that left it.
        EXPECT_EQ(HostBridge::LiveHandleCount(), 0) << c.name << " leaked a handle";
    }
}

TEST_F(HostBridgeTest, FailureInjectionHitsOnlyThatMember) {
    HostBridge::SetFailing("test.Companion", "LoadDummyExitView", true);
    HostClass companion = HostBridge::FindClass("test.Companion");
    EXPECT_THROW(companion.CallStatic("LoadDummyExitView", {"e"}), HostError);
    EXPECT_NO_THROW(companion.CallStatic("LoadDummyMoreGamesView", {"m"}));
    // Takes a copy: index 0 is the FindClass call, 1 the injected failure, 2 the call that went
    // through. Calls made later do not change it.
    auto calls = HostBridge::Calls();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_TRUE(calls[1].failed);
    EXPECT_NE(calls[1].error.find("injected"), std::string::npos);
    EXPECT_FALSE(calls[2].failed);
    // Injection lasts until it is switched off; the handle obtained earlier then works again.
    HostBridge::SetFailing("test.Companion", "LoadDummyExitView", false);
    EXPECT_NO_THROW(companion.CallStatic("LoadDummyExitView", {"e"}));
}

TEST_F(HostBridgeTest, AFailingCallInsideTheGuardIsLoggedAndTheGameGoesOn) {
    LogCapture log;
    bool after = false;
    Guarded("WebViewController", "LoadDummyUrls", [] {
        // This lookup throws, so the call below it never runs. The guard must catch the error and
        // log it under the two names it was given.
        HostClass companion = HostBridge::FindClass("test.Missing");
        companion.CallStatic("LoadDummyExitView", {"e"});
    });
    // Reached only if the guard let no exception out.
    after = true;
    EXPECT_TRUE(after);
    EXPECT_TRUE(log.HasError("WebViewController.LoadDummyUrls failed: HOST: class 'test.Missing'"))
        << log.Dump();
    EXPECT_EQ(HostBridge::LiveHandleCount(), 0);
}

// ---- Messages to the game ----

TEST_F(HostBridgeTest, AHostMessageFromTheUiThreadArrivesOnTheMainThreadInALaterFrame) {
    // The object's name is the address that SendToGame uses below.
    Ref<Receiver> receiver = ObjectBuilder("WebViewController").Add<Receiver>().Get<Receiver>();
    Runtime::Frame();
    HostUiThread::Post(
        [] { HostBridge::SendToGame("WebViewController", "OpenLink", "org.example.other"); });
    // Waiting first makes sure the message has been sent; otherwise the empty list would prove
    // nothing.
    ASSERT_TRUE(HostUiThread::WaitIdle(5.0));
    EXPECT_TRUE(receiver->links.empty()) << "messages wait for the service delivery";
    Runtime::Frame();
    ASSERT_EQ(receiver->links, std::vector<std::string>{"org.example.other"});
    EXPECT_EQ(receiver->thread, std::this_thread::get_id());
    // The first Frame call is frame 1 and the message is sent after it, so delivery falls in frame
    // 2.
    EXPECT_EQ(receiver->frame, 2);
}

TEST_F(HostBridgeTest, AMessageForAMissingObjectIsAnError) {
    LogCapture log;
    HostBridge::SendToGame("Nobody", "ExitApp", "");
    // The target is looked up at delivery, so the error appears in this frame and is logged, not
    // thrown to the sender.
    Runtime::Frame();
    EXPECT_TRUE(log.HasError("message 'ExitApp' for scene object 'Nobody'")) << log.Dump();
}

}  // namespace
}  // namespace platform
