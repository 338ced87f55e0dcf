/*
 * Parses timed input events from text and plays them back in real time. Parse splits the text into
 * lines and words, lets LineParser fill in an event, and keeps either the event or an error for
 * the line. Play copies the events into a single shared player, and TakeDueScriptInput hands over
 * those whose time has come. Playback walks forward through the list once and relies on the time
 * order that Parse enforces.
 */
#include "platform/present/InputScript.h"

#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/present/PresentSystems.h"

namespace platform {
namespace {

// The one running playback. Events before next have been handed over; start is the real time at
// which Play was called.
struct Player {
    std::vector<ScriptedEvent> events;
    size_t next = 0;
    double start = 0;
    bool playing = false;
};

Player& ThePlayer() {
    static Player player;
    return player;
}

// Splits at spaces, tabs and carriage returns, so files with CRLF line ends parse too. The words
// are views into the line's text and must not outlive it.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Accepts a word only if the number uses all of it: "12px" fails, and so does "1.5" when T is an
// integer, because parsing stops at the point.
template <typename T>
bool Number(std::string_view word, T& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// Parses one line's words after the time; returns an error text, empty when it is good.
class LineParser {
  public:
    // Keeps a reference, so the word list must outlive the parser.
    explicit LineParser(const std::vector<std::string_view>& w) : words(w) {}

    // Needs at least two words, the time and the event kind. After an error the event may be
    // partly filled in, so the caller must discard it.
    std::string Parse(InputEvent& e) {
        std::string_view kind = words[1];
        if (kind == "touch") return Touch(e);
        if (kind == "pointer") return Pointer(e);
        if (kind == "key") return KeyEvent(e);
        if (kind == "scroll") return Scroll(e);
        return "unknown event '" + std::string(kind) + "'; use touch, pointer, key or scroll";
    }

  private:
    // Compares the whole line's word count, time included, and returns an empty text when it fits.
    // The callers index into words only after such a check.
    std::string Count(size_t wanted, const char* form) {
        return words.size() == wanted ? "" : std::string("expected '") + form + "'";
    }

    // Reads x from word at and y from the one after it; both must exist.
    std::string Position(size_t at, InputEvent& e) {
        if (!Number(words[at], e.position.x) || !Number(words[at + 1], e.position.y)) {
            return "position '" + std::string(words[at]) + " " + std::string(words[at + 1]) +
                   "' is not two numbers";
        }
        return "";
    }

    std::string Touch(InputEvent& e) {
        if (auto bad = Count(6, "TIME touch FINGER PHASE X Y"); !bad.empty()) return bad;
        e.kind = InputEventKind::Touch;
        if (!Number(words[2], e.finger))
            return "finger '" + std::string(words[2]) + "' is not a whole number";
        std::string_view p = words[3];
        if (p == "began")
            e.phase = TouchPhase::Began;
        else if (p == "moved")
            e.phase = TouchPhase::Moved;
        else if (p == "ended")
            e.phase = TouchPhase::Ended;
        else if (p == "canceled")
            e.phase = TouchPhase::Canceled;
        else
            return "unknown touch phase '" + std::string(p) +
                   "'; use began, moved, ended or canceled";
        return Position(4, e);
    }

    std::string Pointer(InputEvent& e) {
        if (words.size() < 3) return "expected 'TIME pointer down|up|move X Y'";
        std::string_view action = words[2];
        if (action == "move") {
            if (auto bad = Count(5, "TIME pointer move X Y"); !bad.empty()) return bad;
            e.kind = InputEventKind::PointerMove;
            return Position(3, e);
        }
        // The action is checked before the word count, so that the message about the form can
        // quote a known action.
        if (action != "down" && action != "up")
            return "unknown pointer action '" + std::string(action) + "'; use down, up or move";
        if (words.size() != 5 && words.size() != 6)
            return "expected 'TIME pointer " + std::string(action) + " X Y [BUTTON]'";
        e.kind = action == "down" ? InputEventKind::PointerPress : InputEventKind::PointerRelease;
        // Without a sixth word the button keeps its default of 0.
        if (words.size() == 6 && (!Number(words[5], e.button) || e.button < 0 || e.button > 2)) {
            return "pointer button '" + std::string(words[5]) + "' must be 0, 1 or 2";
        }
        return Position(3, e);
    }

    std::string KeyEvent(InputEvent& e) {
        if (auto bad = Count(4, "TIME key down|up NAME"); !bad.empty()) return bad;
        std::string_view action = words[2];
        if (action != "down" && action != "up")
            return "unknown key action '" + std::string(action) + "'; use down or up";
        e.kind = action == "down" ? InputEventKind::KeyPress : InputEventKind::KeyRelease;
        auto key = ParseKey(words[3]);
        if (!key) {
            return "unknown key '" + std::string(words[3]) +
                   "'; use Back (or Escape), Space, LeftAlt, RightAlt, LeftControl, RightControl "
                   "or an arrow";
        }
        e.key = *key;
        return "";
    }

    std::string Scroll(InputEvent& e) {
        if (auto bad = Count(3, "TIME scroll AMOUNT"); !bad.empty()) return bad;
        e.kind = InputEventKind::Scroll;
        if (!Number(words[2], e.amount))
            return "scroll amount '" + std::string(words[2]) + "' is not a number";
        return "";
    }

    const std::vector<std::string_view>& words;
};

}  // namespace

// Goes through the text line by line. A bad line adds an error and is skipped, so one mistake does
// not lose the rest of the script.
InputScript InputScript::Parse(std::string_view text, const std::string& source) {
    InputScript script;
    double lastTime = 0;
    int lineNumber = 0;
    size_t pos = 0;
    // With <= the last line is read even without a line end, and empty text counts as one blank
    // line. The loop ends because pos is then one past the size.
    while (pos <= text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // Blank and comment lines count too, so the number in a message matches the line in the
        // file.
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string_view::npos)
            line = line.substr(0, hash);
        std::vector<std::string_view> words = Words(line);
        if (words.empty()) continue;
        std::string problem;
        ScriptedEvent se;
        // The negated comparison also turns away NaN, which would otherwise pass the order check
        // below, as comparisons with it are false.
        if (!Number(words[0], se.time) || !(se.time >= 0)) {
            problem = "time '" + std::string(words[0]) + "' is not a number of seconds, 0 or more";
        } else if (se.time < lastTime) {
            problem = "time " + std::string(words[0]) +
                      " comes before the line above; keep times in order";
        } else if (words.size() < 2) {
            problem = "an event must follow the time";
        } else {
            problem = LineParser(words).Parse(se.event);
        }
        if (!problem.empty()) {
            std::string message = source + ":" + std::to_string(lineNumber) + ": " + problem;
            Log::Error("INPUT: " + message + "; line skipped");
            script.errors.push_back(message);
            continue;
        }
        // Moves on for good lines only. After a skipped line at 5.00, a line at 2.00 is still
        // accepted if the last good one was at 1.00. Equal times are allowed and keep their order.
        lastTime = se.time;
        script.events.push_back(se);
    }
    return script;
}

// Hands the path to Parse as the source name, so errors in lines point to the file. A file that
// cannot be opened gives a script that is not valid, while an empty one gives a valid script
// without events.
InputScript InputScript::Load(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        InputScript script;
        std::string message = path + ": cannot read the script file";
        Log::Error("INPUT: " + message);
        script.errors.push_back(message);
        return script;
    }
    std::stringstream text;
    text << file.rdbuf();
    return Parse(text.str(), path);
}

void InputScript::Play() const {
    PresentSystems::Ensure();
    Player& p = ThePlayer();
    // A copy, so playback does not depend on this script staying alive.
    p.events = events;
    p.next = 0;
    p.start = Time::RealNow();
    p.playing = true;
}

void InputScript::Stop() {
    // A fresh player has no events and is not playing, so the remaining events are dropped.
    ThePlayer() = {};
}

bool InputScript::IsPlaying() {
    const Player& p = ThePlayer();
    // The playing flag stays set after the last event, so the position in the list decides whether
    // anything is still to come.
    return p.playing && p.next < p.events.size();
}

namespace detail {

void TakeDueScriptInput(std::vector<InputEvent>& out) {
    Player& p = ThePlayer();
    if (!p.playing) return;
    // Frame times add up in binary fractions; a small tolerance lets 0.5 s fall on frame 30.
    double elapsed = Time::RealNow() - p.start + 1e-6;
    // Hands over all that is due, so a long frame catches up in order: at 0.65 s, events at 0.50
    // and 0.60 go out and one at 0.70 stays. Stopping at the first event not yet due is enough
    // because the times never decrease.
    while (p.next < p.events.size() && p.events[p.next].time <= elapsed)
        out.push_back(p.events[p.next++].event);
}

void StopScriptInput() {
    InputScript::Stop();
}

}  // namespace detail

}  // namespace platform
