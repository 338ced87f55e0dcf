// The host UI thread: a real thread, posted work in order, failures logged on the main thread.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/services/HostUiThread.h"
#include "tests/services/ServicesFixture.h"

namespace platform {
namespace {

using HostUiThreadTest = test::ServicesTest;

TEST_F(HostUiThreadTest, RunsPostedWorkInOrderOffTheMainThread) {
    std::mutex lock;
    std::vector<int> order;
    std::atomic<bool> offMain{true};
    const std::thread::id main = std::this_thread::get_id();
    for (int i = 0; i < 200; ++i) {
        // The index is captured by value because the loop changes it before the work runs; the
        // other locals are shared by reference.
        HostUiThread::Post([&, i] {
            // Folds all 200 checks into one flag: a single task on the wrong thread turns it false
            // for good.
            offMain = offMain && std::this_thread::get_id() != main && HostUiThread::IsCurrent();
            std::lock_guard<std::mutex> guard(lock);
            order.push_back(i);
        });
    }
    EXPECT_FALSE(HostUiThread::IsCurrent());
    ASSERT_TRUE(HostUiThread::WaitIdle(5.0));
    ASSERT_EQ(order.size(), 200u);
    // Stops at the first number out of place, so a wrong order gives one failure instead of many.
    for (int i = 0; i < 200; ++i) ASSERT_EQ(order[i], i);
    EXPECT_TRUE(offMain);
}

TEST_F(HostUiThreadTest, FailingWorkIsLoggedOnTheMainThreadAndLaterWorkStillRuns) {
    std::atomic<bool> ranAfter{false};
    HostUiThread::Post([] { throw std::runtime_error("toast broke"); });
    HostUiThread::Post([&] { ranAfter = true; });
    ASSERT_TRUE(HostUiThread::WaitIdle(5.0));
    EXPECT_TRUE(ranAfter);
    // The capture begins after the work has failed and before the next frame, so it sees the error
    // only if the frame logs it.
    LogCapture log;
    Runtime::Frame();
    EXPECT_TRUE(log.HasError("work on the host UI thread failed: toast broke")) << log.Dump();
}

TEST_F(HostUiThreadTest, ResetStopsTheThreadAndTheNextPostStartsItAgain) {
    std::atomic<int> runs{0};
    HostUiThread::Post([&] { ++runs; });
    ASSERT_TRUE(HostUiThread::WaitIdle(5.0));
    Runtime::Reset();
    HostUiThread::Post([&] { ++runs; });
    ASSERT_TRUE(HostUiThread::WaitIdle(5.0));
    // One run came before the reset and one after, so the second post must have found a running
    // thread.
    EXPECT_EQ(runs, 2);
}

}  // namespace
}  // namespace platform
