// Delivery of service results: a later frame, arrival order, real time, the guard, reset.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/ServiceQueue.h"
#include "tests/services/ServicesFixture.h"

namespace platform {
namespace {

class ServiceQueueTest : public test::ServicesTest {
  protected:
    std::vector<std::string> journal;
    void Note(const std::string& what) {
        journal.push_back(what + "@" + std::to_string(Time::FrameCount()));
    }
};

TEST_F(ServiceQueueTest, DeliveriesComeInALaterFrameInArrivalOrder) {
    Runtime::Frame();  // frame 1
    // Posted first but due last: from frame 1, three frames of 1/60 s make 0.05 s, so frame 4 is
    // the first that can deliver it. The later posts "a" and "b" overtake it in frame 2.
    ServiceQueue::PostAt(Time::RealNow() + 0.05, "t", "late", [&] { Note("late"); });
    ServiceQueue::Post("t", "a", [&] {
        Note("a");
        // Posted while delivering: waits for the next frame.
        ServiceQueue::Post("t", "inner", [&] { Note("inner"); });
    });
    ServiceQueue::Post("t", "b", [&] { Note("b"); });
    EXPECT_TRUE(journal.empty()) << "nothing runs inside the call that posted";
    Runtime::RunFrames(4);  // frames 2..5, real time 1/60 s each
    std::vector<std::string> expected = {"a@2", "b@2", "inner@3", "late@4"};
    EXPECT_EQ(journal, expected);
}

TEST_F(ServiceQueueTest, ACancelledDeliveryNeverRuns) {
    auto ticket = ServiceQueue::Post("t", "x", [&] { Note("x"); });
    EXPECT_TRUE(ServiceQueue::Cancel(ticket));
    // The ticket is spent after the first cancel, so a repeat reports false.
    EXPECT_FALSE(ServiceQueue::Cancel(ticket));
    Runtime::RunFrames(2);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ServiceQueueTest, AThrowingDeliveryIsLoggedAndTheNextStillRuns) {
    LogCapture log;
    ServiceQueue::Post("InterstitialAd", "closed",
                       [] { throw std::runtime_error("handler broke"); });
    ServiceQueue::Post("t", "after", [&] { Note("after"); });
    Runtime::Frame();
    EXPECT_TRUE(log.HasError("InterstitialAd.closed failed: handler broke")) << log.Dump();
    // The "@1" shows that the throw did not push the following delivery to another frame.
    EXPECT_EQ(journal, std::vector<std::string>{"after@1"});
}

TEST_F(ServiceQueueTest, WorkFromAnotherThreadRunsOnTheMainThread) {
    ServiceQueue::Ensure();
    std::thread::id ranOn;
    std::thread poster([&] {
        ServiceQueue::PostFromAnyThread("t", "x", [&] { ranOn = std::this_thread::get_id(); });
    });
    // The join comes before the frame, so the work is already queued when deliveries run, and
    // ranOn is written and read on the main thread without a race.
    poster.join();
    Runtime::Frame();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(ServiceQueueTest, ResetDropsPendingWorkAndTheQueueHooksInAgain) {
    ServiceQueue::Post("t", "old", [&] { Note("old"); });
    Runtime::Reset();
    EXPECT_EQ(ServiceQueue::PendingCount(), 0);
    ServiceQueue::Post("t", "new", [&] { Note("new"); });
    Runtime::Frame();
    // A journal holding only "new@1" proves two things: "old" was dropped, not delayed, and a
    // plain Post after a reset is enough to get delivery in the very next frame.
    EXPECT_EQ(journal, std::vector<std::string>{"new@1"});
}

}  // namespace
}  // namespace platform
