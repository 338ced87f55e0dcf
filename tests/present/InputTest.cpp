/*
 * Feeds touches, keys, pointer events and scrolling through InputFeed or a timed InputScript, and
 * checks what Input shows in each frame. InputRecorder turns each frame's state into one line of
 * text, so a test can compare a whole run with a list of lines. Events are fed first and become
 * visible only when a frame runs. Where several changes to one finger or key are waiting, they
 * come out over successive frames, so that no phase is lost.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/present/Input.h"
#include "platform/present/InputFeed.h"
#include "platform/present/InputScript.h"
#include "tests/present/PresentFixture.h"

using namespace platform;
using namespace presenttest;

namespace {

// Writes what each frame's snapshot shows: "0:began(100,100)+(0,0) 1:... | down(100,100)".
class InputRecorder : public Behaviour {
  public:
    std::vector<std::string> frames;
    // Adds one entry per frame, so entry i belongs to frame i + 1. The order and spacing of the
    // parts are fixed, because the tests compare the text exactly.
    void Update() override {
        std::ostringstream out;
        for (const Touch& t : Input::Touches()) {
            out << t.fingerId << ":" << TouchPhaseName(t.phase) << "(" << t.position.x << ","
                << t.position.y << ")+(" << t.deltaPosition.x << "," << t.deltaPosition.y << ") ";
        }
        out << "|";
        Vector3 p = Input::PointerPosition();
        if (Input::PointerDown(0)) out << " down";
        if (Input::PointerHeld(0)) out << " held";
        if (Input::PointerUp(0)) out << " up";
        out << " (" << p.x << "," << p.y << ")";
        if (Input::KeyDown(Key::Space)) out << " space-down";
        if (Input::KeyHeld(Key::Space)) out << " space-held";
        if (Input::KeyUp(Key::Space)) out << " space-up";
        // Written only when not 0, which keeps quiet frames short. The stream's default precision
        // prints the sum of two 0.1f steps as "0.2".
        if (float s = Input::GetAxis(Axis::ScrollWheel); s != 0) out << " scroll " << s;
        frames.push_back(out.str());
    }
};

class InputSnapshotTest : public PresentTest {
  protected:
    // Call this before running frames, since frames run earlier leave no entry. The scene owns the
    // recorder.
    InputRecorder& Recorder() {
        auto b = Build("Recorder").Add<InputRecorder>();
        return *b.Get<InputRecorder>();
    }
    static void ExpectFrames(const std::vector<std::string>& got,
                             const std::vector<std::string>& expected) {
        // A wrong count ends this helper before it indexes past the shorter list, but the calling
        // test goes on.
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(got[i], expected[i]) << "frame " << i + 1;
        }
    }
};

}  // namespace

TEST_F(InputSnapshotTest, ScriptedTouchesGoThroughTheirPhasesAndThePointerFollowsTheFirstFinger) {
    InputRecorder& rec = Recorder();
    // Frame n stands at n/60 s, and an event shows in the first frame that reaches its time: 0.05
    // in frame 3, 0.10 in frame 6, 0.11 in frame 7 and 0.15 in frame 9.
    InputScript script = InputScript::Parse(R"(
        # finger 0 holds the pointer; finger 1 comes and goes without touching it
        0.00 touch 0 began 100 100
        0.05 touch 0 moved 110 105
        0.05 touch 1 began 500 500
        0.10 touch 0 ended 110 105
        0.11 touch 1 moved 510 500
        0.15 touch 2 began 300 300
    )");
    ASSERT_TRUE(script.IsValid());
    script.Play();
    Runtime::RunFrames(9);
    // After finger 0 lifts, the pointer stays at its last place and does not pass to finger 1,
    // which is still down. Finger 2 takes it over, as it begins while no finger holds the pointer.
    ExpectFrames(rec.frames,
                 {
                     "0:began(100,100)+(0,0) | down held (100,100)",
                     "0:stationary(100,100)+(0,0) | held (100,100)",
                     "0:moved(110,105)+(10,5) 1:began(500,500)+(0,0) | held (110,105)",
                     "0:stationary(110,105)+(0,0) 1:stationary(500,500)+(0,0) | held (110,105)",
                     "0:stationary(110,105)+(0,0) 1:stationary(500,500)+(0,0) | held (110,105)",
                     "0:ended(110,105)+(0,0) 1:stationary(500,500)+(0,0) | up (110,105)",
                     "1:moved(510,500)+(10,0) | (110,105)",
                     "1:stationary(510,500)+(0,0) | (110,105)",
                     "1:stationary(510,500)+(0,0) 2:began(300,300)+(0,0) | down held (300,300)",
                 });
}

TEST_F(InputSnapshotTest, EventsFedTogetherAreSpreadOverFramesOneChangeAtATime) {
    InputRecorder& rec = Recorder();
    // A tap, a click and a key press each fed in one go, as a fast device delivers them.
    InputFeed::Touch(0, TouchPhase::Began, {10, 20});
    // The two moves merge into one frame with the whole way from the start: (15, 24) - (10, 20) =
    // (5, 4). Began and Ended each keep a frame of their own.
    InputFeed::Touch(0, TouchPhase::Moved, {12, 20});
    InputFeed::Touch(0, TouchPhase::Moved, {15, 24});
    InputFeed::Touch(0, TouchPhase::Ended, {15, 24});
    InputFeed::PressKey(Key::Space);
    // The release waits one frame after the press but not for the touch, so "space-up" appears
    // beside the move in frame 2. Both scroll steps add up in frame 1.
    InputFeed::ReleaseKey(Key::Space);
    InputFeed::Scroll(0.1f);
    InputFeed::Scroll(0.1f);
    Runtime::RunFrames(4);
    ExpectFrames(rec.frames,
                 {
                     "0:began(10,20)+(0,0) | down held (10,20) space-down space-held scroll 0.2",
                     "0:moved(15,24)+(5,4) | held (15,24) space-up",
                     "0:ended(15,24)+(0,0) | up (15,24)",
                     "| (15,24)",
                 });
}

TEST_F(InputSnapshotTest, WithMultiTouchOffOnlyTheFirstFingerIsTracked) {
    InputRecorder& rec = Recorder();
    Input::SetMultiTouchEnabled(false);
    InputFeed::Touch(0, TouchPhase::Began, {1, 1});
    InputFeed::Touch(1, TouchPhase::Began, {2, 2});
    Runtime::Frame();
    // Finger 1 began while finger 0 was tracked, so it stays ignored until it lifts, even once
    // finger 0 has ended. Only the new finger 2 is picked up.
    InputFeed::Touch(1, TouchPhase::Moved, {3, 3});
    InputFeed::Touch(0, TouchPhase::Ended, {1, 1});
    Runtime::Frame();
    InputFeed::Touch(1, TouchPhase::Ended, {3, 3});
    InputFeed::Touch(2, TouchPhase::Began, {4, 4});
    Runtime::Frame();
    ExpectFrames(rec.frames, {
                                 "0:began(1,1)+(0,0) | down held (1,1)",
                                 "0:ended(1,1)+(0,0) | up (1,1)",
                                 "2:began(4,4)+(0,0) | down held (4,4)",
                             });
}

TEST_F(InputSnapshotTest, ScriptEventsWaitForTheFrameWhoseRealTimeReachesThem) {
    // The script is a temporary that is gone after this line, so playback must not depend on the
    // object itself. Both events share one time, yet must show in two frames.
    InputScript::Parse("0.5 key down Space\n0.5 key up Space\n").Play();
    std::vector<double> downAt;
    auto b = Build("Watcher");
    struct Watch : Behaviour {
        std::vector<double>* out = nullptr;
        void Update() override {
            if (Input::KeyDown(Key::Space)) out->push_back(Time::RealNow());
        }
    };
    // The pointer is set before the first frame, because Update writes through it unchecked once
    // the key goes down.
    b.With<Watch>([&](Watch& w) { w.out = &downAt; });
    Runtime::Frame(0.2);
    Runtime::Frame(0.2);
    EXPECT_TRUE(downAt.empty()) << "0.4 s have passed, the key is due at 0.5 s";
    EXPECT_TRUE(InputScript::IsPlaying());
    // The third step takes the time from 0.4 to 0.6 s, past the 0.5 s that are due. The press is
    // therefore seen at 0.6, the time of the frame and not of the event.
    Runtime::Frame(0.2);
    ASSERT_EQ(downAt.size(), 1u);
    EXPECT_NEAR(downAt[0], 0.6, 1e-9);
    Runtime::Frame(0.2);
    EXPECT_FALSE(Input::KeyHeld(Key::Space)) << "the release waited one frame";
    EXPECT_FALSE(InputScript::IsPlaying());
}

TEST_F(InputSnapshotTest, BadScriptLinesNameTheFileAndLineAndTheGoodLinesStay) {
    LogCapture log;
    Log::SetEcho(false);
    // Only the first and last lines are good. The nine between them each break a different rule,
    // and a bad line must not stop the ones after it from being read. "demo.txt" is just the name
    // to put in messages; no file is opened.
    InputScript script = InputScript::Parse(
        "0.1 touch 0 began 1 2\n"
        "abc touch 0 moved 1 2\n"
        "0.2 touch 0 begun 1 2\n"
        "0.3 touch zero moved 1 2\n"
        "0.4 pointer down 5\n"
        "0.5 key down Shift\n"
        "0.05 key down Space\n"
        "0.6 wiggle 3\n"
        "0.7 pointer down 1 2 7\n"
        "0.8 scroll lots\n"
        "0.9 key down Escape   # the back key\n",
        "demo.txt");
    const char* expected[] = {
        "demo.txt:2: time 'abc'",
        "demo.txt:3: unknown touch phase 'begun'",
        "demo.txt:4: finger 'zero'",
        "demo.txt:5: expected 'TIME pointer down X Y [BUTTON]'",
        "demo.txt:6: unknown key 'Shift'",
        "demo.txt:7: time 0.05 comes before the line above",
        "demo.txt:8: unknown event 'wiggle'",
        "demo.txt:9: pointer button '7'",
        "demo.txt:10: scroll amount 'lots'",
    };
    // Stops the test on a wrong count, so the loop below cannot index past the errors found.
    ASSERT_EQ(script.Errors().size(), std::size(expected)) << log.Dump();
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NE(script.Errors()[i].find(expected[i]), std::string::npos)
            << "expected '" << expected[i] << "', got '" << script.Errors()[i] << "'";
        EXPECT_TRUE(log.HasError(expected[i]));
    }
    ASSERT_EQ(script.Events().size(), 2u);
    // The second event kept comes from the last line: the comment behind it is cut off, and the
    // name "Escape" stands for Key::Back.
    EXPECT_EQ(script.Events()[1].event.key, Key::Back);

    // A file that cannot be read gives an invalid script and a logged error, not an exception.
    InputScript missing = InputScript::Load("no/such/script.txt");
    EXPECT_FALSE(missing.IsValid());
    EXPECT_TRUE(log.HasError("no/such/script.txt: cannot read the script file"));
}

TEST_F(InputSnapshotTest, ReadingATouchThatIsNotThereThrowsForTheGuard) {
    InputFeed::Touch(0, TouchPhase::Began, {1, 1});
    Runtime::Frame();
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // With one touch present, 0 is the only valid argument. The cast to void marks the result as
    // unused on purpose.
    EXPECT_THROW((void)Input::GetTouch(1), std::out_of_range);
}
