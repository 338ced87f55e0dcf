#include "platform/services/HostUiThread.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/HostRegistry.h"
#include "platform/services/ServiceQueue.h"

namespace platform {
namespace {

struct UiThreadState {
    std::mutex lock;
    std::condition_variable changed;
    std::deque<std::function<void()>> work;
    bool running = false;  // the thread exists
    bool stopping = false;
    bool busy = false;  // a piece of work is running
    std::thread thread;
    std::thread::id id;
};

// Never destroyed: the thread may still be parked when the process exits.
UiThreadState& State() {
    static UiThreadState* state = new UiThreadState;
    return *state;
}

void ReportFailure(const std::string& what) {
    ServiceQueue::PostFromAnyThread("HostUiThread", "task", [what] {
        Log::Error("HOST: work on the host UI thread failed: " + what);
    });
}

void RunOne(std::function<void()>& piece) {
    try {
        piece();
    } catch (const std::exception& e) {
        ReportFailure(e.what());
    } catch (...) {
        ReportFailure("unknown exception");
    }
}

void Loop() {
    UiThreadState& s = State();
    std::unique_lock<std::mutex> guard(s.lock);
    // Set here, before any work runs, so IsCurrent holds from the first piece on.
    s.id = std::this_thread::get_id();
    while (true) {
        s.changed.wait(guard, [&] { return s.stopping || !s.work.empty(); });
        if (s.stopping) return;
        std::function<void()> piece = std::move(s.work.front());
        s.work.pop_front();
        s.busy = true;
        guard.unlock();
        RunOne(piece);
        piece = nullptr;  // what it holds (host handles) is released here, on this thread
        guard.lock();
        s.busy = false;
        s.changed.notify_all();
    }
}

}  // namespace

void HostUiThread::Post(std::function<void()> work) {
    UiThreadState& s = State();
    bool start = false;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        s.work.push_back(std::move(work));
        start = !s.running;
        s.running = true;
        s.stopping = false;
    }
    if (start) {
        // The first post comes from the main thread (the activity's runOnUiThread), so hooks
        // into the frame can be added here.
        ServiceQueue::Ensure();
        Runtime::AddResetHook(Stop);
        // Readied here, where its reset hook can be added: calls the UI thread records must
        // not outlive the next Reset.
        HostRegistry::Get().EnsureReady();
        std::thread t(Loop);
        std::lock_guard<std::mutex> guard(s.lock);
        s.thread = std::move(t);
    }
    s.changed.notify_all();
}

bool HostUiThread::IsCurrent() {
    UiThreadState& s = State();
    std::lock_guard<std::mutex> guard(s.lock);
    return s.running && s.id == std::this_thread::get_id();
}

bool HostUiThread::WaitIdle(double timeoutSeconds) {
    UiThreadState& s = State();
    std::unique_lock<std::mutex> guard(s.lock);
    return s.changed.wait_for(guard, std::chrono::duration<double>(timeoutSeconds),
                              [&] { return s.work.empty() && !s.busy; });
}

void HostUiThread::Stop() {
    UiThreadState& s = State();
    std::thread t;
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard<std::mutex> guard(s.lock);
        if (!s.running) return;
        s.stopping = true;
        dropped.swap(s.work);
        t = std::move(s.thread);
    }
    s.changed.notify_all();
    if (t.joinable() && t.get_id() != std::this_thread::get_id()) t.join();
    std::lock_guard<std::mutex> guard(s.lock);
    s.running = false;
    s.id = {};
}

}  // namespace platform
