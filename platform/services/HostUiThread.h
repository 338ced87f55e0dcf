#pragma once
// The host's UI thread: a real thread that runs posted work one piece at a time, in the order
// it was posted. It starts with the first post. Work that throws is logged as an error (on the
// main thread, at the next service delivery); the thread goes on. Runtime::Reset() stops it,
// dropping work not yet started. Post and IsCurrent work from any thread.
#include <functional>

namespace platform {

class HostUiThread {
  public:
    static void Post(std::function<void()> work);
    [[nodiscard]] static bool IsCurrent();  // called on the host UI thread
    // Tests: blocks until all work posted so far has run, or `timeoutSeconds` pass; true when idle.
    static bool WaitIdle(double timeoutSeconds);
    // Stops the thread after the piece of work it is running; the next Post starts it again.
    static void Stop();
};

}  // namespace platform
