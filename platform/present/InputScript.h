#pragma once
// A timeline of input events in a small text format, one event per line; what
// `railgame --script FILE` plays, and what e2e tests drive the game with.
//
//   # a tap on the pause button, then the back key
//   0.50 touch 0 began 640 360        time (seconds), finger, phase, x, y (pixels)
//   0.60 touch 0 moved 650 360        phases: began, moved, ended, canceled
//   0.70 touch 0 ended 650 360
//   1.00 key down Space               key down|up NAME (see Key.h)
//   1.20 pointer down 100 200         pointer down|up X Y [BUTTON], pointer move X Y
//   1.30 pointer up 100 200
//   1.50 scroll -0.1                  scroll AMOUNT
//
// Positions are screen pixels with the origin at the bottom-left corner, as Input reports them
// (a point y pixels below the top of a 720-pixel screen is 720 - y).
// Times are seconds of real time since Play, in non-decreasing order. An event enters the input
// snapshot of the first frame whose real time since Play reaches its time.
#include <string>
#include <string_view>
#include <vector>

#include "platform/present/InputEvent.h"

namespace platform {

struct ScriptedEvent {
    double time = 0;  // seconds since Play
    InputEvent event;
};

class InputScript {
  public:
    // Reads a script. Each bad line is logged as "INPUT: <source>:<line>: <what is wrong>",
    // kept in Errors() and skipped; the good lines stay.
    static InputScript Parse(std::string_view text, const std::string& source = "script");
    // Reads a file; an unreadable file gives an empty script with one error.
    static InputScript Load(const std::string& path);

    [[nodiscard]] const std::vector<ScriptedEvent>& Events() const { return events; }
    [[nodiscard]] const std::vector<std::string>& Errors() const { return errors; }
    [[nodiscard]] bool IsValid() const { return errors.empty(); }

    // Starts playing a copy of this script from now, replacing one that plays.
    void Play() const;
    static void Stop();
    // True while events of the playing script are still to come.
    [[nodiscard]] static bool IsPlaying();

  private:
    std::vector<ScriptedEvent> events;
    std::vector<std::string> errors;
};

}  // namespace platform
