#pragma once
// A test autopilot for the level scene: it plays a level's planned route with the HUD's
// throttle bar and track slider only — couples, drives at full throttle, asks for each junction
// the route takes while the engine is in its request window, and brakes to stop at each station
// on the way until the level completes.
#include <cmath>
#include <cstdio>
#include <string>

#include "content/ContentData.h"
#include "content/network/TrackMeasures.h"
#include "content/scenes/RoutePlaces.h"
#include "sim/CheckJunction.h"
#include "sim/CheckTrigger.h"
#include "sim/Controlsdrag.h"
#include "tests/e2e/PlayDriver.h"

namespace e2e {

struct AutopilotResult {
    bool completed = false;
    std::string failure;  // what went wrong, when it did
    int stops = 0;
    float gameSeconds = 0;
};

class Autopilot {
  public:
    static constexpr float Full = -2.12f, Home = -4.12f;  // throttle knob heights

    Autopilot(PlayDriver& play, const content::PlannedRoute& route) : play(play), route(route) {}

    // Mistakes to make once: the other way at junction `i` of the route, or no stop at stop `i`.
    Autopilot& WrongWayAt(size_t i) { return wrongJunction = static_cast<int>(i), *this; }
    Autopilot& MissStop(size_t i) { return missStop = static_cast<int>(i), *this; }

    AutopilotResult Run(float limitSeconds) {
        AutopilotResult r;
        if (!Couple(r)) return r;
        return Drive(r, limitSeconds);
    }
    // After the resume page's video: the train waits at its save point; pick the route up from
    // there and drive on.
    AutopilotResult Resume(float limitSeconds) {
        AutopilotResult r;
        play.Until([] { return !Engine::Obj->IsEngingIdle; }, 5);
        Rewind();
        play.Throttle(Full);
        return Drive(r, limitSeconds);
    }

  private:
    AutopilotResult Drive(AutopilotResult& r, float limitSeconds) {
        for (int frame = 0; frame < static_cast<int>(limitSeconds / PlayDriver::Frame); ++frame) {
            if (UIcontrols::Obj->Levelcomplete->ActiveSelf()) return r.completed = true, Finish(r);
            if (UIcontrols::Obj->Resumepage->ActiveSelf())
                return r.failure = "the resume page opened", Finish(r);
            if (UIcontrols::Obj->Levelfail->ActiveSelf())
                return r.failure = "the level failed", Finish(r);
            Junctions();
            Stops(r);
            PlayDriver::Frames(1);
        }
        r.failure = "no end within the limit";
        return Finish(r);
    }

    AutopilotResult& Finish(AutopilotResult& r) {
        r.gameSeconds = static_cast<float>(UIcontrols::Obj->TotaltimeSpendonLevel);
        return r;
    }

    // Full throttle in reverse (levels start in reverse gear) until the coupling, then the
    // boarding, then full throttle forward.
    bool Couple(AutopilotResult& r) {
        play.Seconds(0.5f);
        play.Throttle(Full);
        if (!play.Until([] { return Engine::Obj->isEngineattached; }, 30))
            return r.failure = "never coupled", false;
        if (!play.Until([] { return UIcontrols::Obj->Verticalset->ActiveSelf(); }, 8))
            return r.failure = "no controls after boarding", false;
        play.Seconds(0.2f);
        play.Throttle(Full);
        return true;
    }

    [[nodiscard]] static platform::Vector3 EnginePos() {
        return Engine::Obj->_Enginebodies[0]->GetTransform().Position();
    }

    void Junctions() {
        auto wanted = [&](size_t i) {
            return route.junctions[i].take != (static_cast<int>(i) == wrongJunction);
        };
        while (nextJunction < route.junctions.size() && !wanted(nextJunction)) ++nextJunction;
        if (nextJunction >= route.junctions.size()) return;
        const auto& j = route.junctions[nextJunction];
        const content::TrackJunction& jn =
            content::ContentData::Network().Junctions()[static_cast<size_t>(j.index)];
        const auto& main =
            content::ContentData::Network().Lines()[static_cast<size_t>(jn.mainLine)].path;
        float mid = jn.at - (content::track::TurnTriggerFrom + content::track::TurnTriggerTo) / 2;
        platform::Vector3 window = main.PoseAt(mid).Position(2);
        if (platform::Vector3::Distance(EnginePos(), window) > 60) return;
        play.Slide(jn.side > 0 ? 1.6f : -1.6f);
        if (static_cast<int>(nextJunction) == wrongJunction) wrongJunction = -1;
        ++nextJunction;
    }

    void Stops(AutopilotResult& r) {
        if (nextStop >= route.stops.size()) return;
        const content::ResolvedStation& s = *route.stops[nextStop].station;
        float d = platform::Vector3::Distance(EnginePos(), s.stop.Position(2));
        float v = Engine::Obj->_Enginebodies[0]->Velocity().Magnitude();
        if (static_cast<int>(nextStop) == missStop) {
            passedClose |= d < 20;
            if (passedClose && d > 60) missStop = -1, ++nextStop;
            return;
        }
        // Braked from 60 the train stops in about 31 units.
        if (!braking && d < v * v / 105 + v * 0.05f + 2) {
            play.Throttle(Home, 2);
            braking = true;
            stopsBefore = UIcontrols::Obj->Totalstops;
        }
        // Stopped short of the meter's 20 units: creep on, then brake again.
        if (braking && v < 0.3f && d > 17 && !creeping)
            play.Throttle(Home + 0.3f, 2), creeping = true;
        if (creeping && d < 9) play.Throttle(Home, 2), creeping = false;
        if (braking && UIcontrols::Obj->Totalstops > stopsBefore) {
            braking = false;
            ++nextStop;
            ++r.stops;
            if (nextStop < route.stops.size()) play.Throttle(Full);
        }
    }

    // The route's next junction and stop from where the engine stands now.
    void Rewind() {
        content::RoutePlaces places(content::ContentData::Network(), route);
        float along = 0, best = 1e9f;
        for (float a = 0; a <= route.length; a += 5) {
            auto p = places.At(a);
            float d = p ? platform::Vector3::Distance(EnginePos(), p->pose.Position(2)) : 1e9f;
            if (d < best) best = d, along = a;
        }
        nextJunction = nextStop = 0;
        while (nextJunction < route.junctions.size() && route.junctions[nextJunction].along < along)
            ++nextJunction;
        while (nextStop < route.stops.size() && route.stops[nextStop].along < along) ++nextStop;
        braking = creeping = passedClose = false;
        missStop = wrongJunction = -1;  // each mistake is made once
    }

    PlayDriver& play;
    const content::PlannedRoute& route;
    int wrongJunction = -1, missStop = -1;
    size_t nextJunction = 0, nextStop = 0;
    bool braking = false, creeping = false, passedClose = false;
    int stopsBefore = 0;
};

}  // namespace e2e
