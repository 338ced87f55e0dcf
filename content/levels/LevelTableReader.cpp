/*
 * Turns the level file's JSON into the tables the game reads, with a planned route and a time
 * limit for the levels after the first. ReadFile loads the text, ReadText parses it, and a one-use
 * Reading object fills the tables. Defaults go in first and what is read replaces them, so a
 * broken level leaves the others intact and the tables keep their full size. Faults are logged and
 * counted rather than thrown to the caller.
 */
#include "content/levels/LevelTableReader.h"

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "content/scenes/RoutePlaces.h"
#include "platform/core/Log.h"

namespace content {

namespace {

using nlohmann::json;

constexpr float Cruise = 60;     // units/s: a good run's speed between stops
constexpr float PerStop = 24;    // s: braking, the 10 s stop meter, and getting back to speed
constexpr float Coupling = 14;   // s: reversing onto the coaches and boarding
constexpr int Margin = 30;       // s
constexpr float CountDelay = 3;  // s from the last finish hit to the complete panel
constexpr int TutorialSeconds = 600;

const ResolvedStation* MainStation(const TrackNetwork& net, int number) {
    for (const ResolvedStation& s : net.Stations()) {
        if (s.site.number == number) return &s;
    }
    return nullptr;
}

const ResolvedStation* MiddleStation(const TrackNetwork& net, const std::string& name) {
    for (const ResolvedStation& s : net.MiddleStations()) {
        if (s.site.name == name) return &s;
    }
    return nullptr;
}

// A whole number that fits an int (3 or 3.0); anything else is a broken rule of the item, since
// converting it would be undefined or would silently change the value.
int WholeInt(const json& v, const char* key) {
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    bool fits = false;
    // The unsigned case comes first because is_number_integer() is true for unsigned values too:
    // 18446744073709551615 read as a signed 64-bit number would turn into -1 and pass the range
    // test.
    if (v.is_number_unsigned()) {
        fits = v.get<std::uint64_t>() <= static_cast<std::uint64_t>(hi);
    } else if (v.is_number_integer()) {
        fits = v.get<std::int64_t>() >= lo && v.get<std::int64_t>() <= hi;
    } else if (v.is_number_float()) {
        double d = v.get<double>();
        // Whole-valued floats pass, 3.0 as 3, while 3.5 fails the trunc test and 3e9 the range
        // test.
        fits = d == std::trunc(d) && d >= lo && d <= hi;
    }
    if (!fits)
        throw std::runtime_error(std::string("'") + key +
                                 "' must be a whole number within the 32-bit range, got " +
                                 v.dump(-1, ' ', false, json::error_handler_t::replace));
    return v.is_number_float() ? static_cast<int>(v.get<double>())
                               : static_cast<int>(v.get<std::int64_t>());
}

// The fallback is for an absent key only; a key present with null or text goes to WholeInt and
// throws.
int OptionalInt(const json& j, const char* key, int fallback) {
    return j.contains(key) ? WholeInt(j[key], key) : fallback;
}

// Holds the state of one reading: the tables being filled and the planner on the network. Read
// moves the tables out, so an object serves for one document. The network is kept by reference and
// has to outlive it.
class Reading {
  public:
    Reading(const std::string& file, const TrackNetwork& net) : file(file), net(net), planner(net) {
        t.config = std::make_shared<GameConfigure>();
    }

    void Fault(const std::string& where, const std::string& what) {
        ++t.errors;
        platform::Log::Error("CONTENT: levels '" + file + "': " + where + what);
    }

    LevelTables Read(const json& doc) {
        // Defaults leaves the error count alone, so a parse fault counted by ReadText before this
        // call is kept.
        Defaults();
        if (!doc.is_object()) return Fault("", "the document must be an object"), std::move(t);
        // operator[] on a const json needs the key to exist, so contains() is asked first; a
        // missing key gives a null that fails the type test.
        const json& scene = doc.contains("sceneName") ? doc["sceneName"] : json();
        if (scene.is_string()) t.snm.LevelName = scene.get<std::string>();
        if (t.snm.LevelName.empty()) Fault("", "'sceneName' must be text naming the level scene");
        Names(doc);
        StartNineSlots(doc);
        // An entry's position gives its level number, so with a wrong count no level is read and
        // all keep their defaults; the names and slots read above stay.
        if (!doc.contains("levels") || !doc["levels"].is_array() ||
            doc["levels"].size() != static_cast<size_t>(LevelTableReader::Levels)) {
            Fault("",
                  "'levels' must list the " + std::to_string(LevelTableReader::Levels) + " levels");
            return std::move(t);
        }
        for (size_t i = 0; i < doc["levels"].size(); ++i)
            Level(doc["levels"][i], static_cast<int>(i) + 1);
        Rotations();
        return std::move(t);
    }

  private:
    // Every table has an entry per level before any is read, so a faulty level keeps safe ones.
    void Defaults() {
        GameConfigure& c = *t.config;
        const int n = LevelTableReader::Levels;
        c.StationTimervalues.assign(n, 120);
        c.Startpointindexes.resize(n);
        c.LevelIndexes.resize(LevelTableReader::RouteSlots);
        // Level 25 (k = 24) defaults to start 2 and destination 3, level 90 to 8 and 9, so the two
        // always differ.
        for (int k = 0; k < n; ++k)
            c.Startpointindexes[k] = k / 10, c.LevelIndexes[k] = (k / 10 + 1) % 10;
        for (int k = n; k < LevelTableReader::RouteSlots; ++k) c.LevelIndexes[k] = k % 10;
        c.StationRotationValues.assign(100, 0);
        c.DestinationStationName = c.MainStationNames;
        t.SubstationNames.assign(n, "");
        t.LevelPrices.assign(n, 0);
        t.LevelTarget.assign(n, 0);
        t.levels.resize(n);
        t.routes.resize(n);
    }

    void Names(const json& doc) {
        const json& names = doc.contains("destinationNames") ? doc["destinationNames"] : json();
        if (!names.is_array() || names.size() != 10)
            return Fault("", "'destinationNames' must list 10 names");
        for (size_t i = 0; i < 10; ++i) {
            // An entry that is not text keeps the main station's name, and is reported below only
            // if that differs from the network's.
            if (names[i].is_string())
                t.config->DestinationStationName[i] = names[i].get<std::string>();
        }
        for (const ResolvedStation& s : net.Stations()) {
            if (t.config->DestinationStationName[static_cast<size_t>(s.site.number)] != s.site.name)
                Fault("destinationNames[" + std::to_string(s.site.number) + "]: ",
                      "must be the NAME of station " + std::to_string(s.site.number) + ", \"" +
                          s.site.name + "\"");
        }
    }

    // No level starts at station 9, but the route map reads its nine slots after the levels'
    // entries (LevelIndexes 90..98), so the file lists them on their own.
    void StartNineSlots(const json& doc) {
        const json& slots = doc.contains("routeSlotsOfStart9") ? doc["routeSlotsOfStart9"] : json();
        const size_t count = LevelTableReader::RouteSlots - LevelTableReader::Levels;
        if (!slots.is_array() || slots.size() != count)
            return Fault("", "'routeSlotsOfStart9' must list the 9 destinations of start 9");
        for (size_t slot = 0; slot < count; ++slot) {
            if (!slots[slot].is_number_integer() || slots[slot].get<int>() < 0 ||
                slots[slot].get<int>() > 8) {
                Fault("routeSlotsOfStart9[" + std::to_string(slot) + "]: ",
                      "must be a station 0..8 (not the start, 9)");
                continue;
            }
            t.config->LevelIndexes[LevelTableReader::Levels + slot] = slots[slot].get<int>();
        }
    }

    void Level(const json& j, int n) {
        std::string where =
            "levels[" + std::to_string(n - 1) + "] (level " + std::to_string(n) + "): ";
        LevelDesign d;
        try {
            // Design checks the whole item before any table changes, so a rejected level keeps all
            // its defaults. The catch also covers nlohmann's own exceptions for a missing key or a
            // wrong type.
            d = Design(j, n);
        } catch (const std::exception& e) {
            return Fault(where, e.what());
        }
        size_t k = static_cast<size_t>(n - 1);
        // Stored before Route runs, since Route adds the finish places to this stored copy and not
        // to d.
        t.levels[k] = d;
        t.LevelPrices[k] = d.price;
        t.LevelTarget[k] = d.finishTarget;
        t.SubstationNames[k] = d.subStation;
        t.config->Startpointindexes[k] = d.start;
        t.config->LevelIndexes[k] = d.destination;
        // Level 1 gets a fixed time and no planned route, so its entry in routes stays empty.
        if (n == 1) return void(t.config->StationTimervalues[k] = TutorialSeconds);
        Route(d, where);
    }

    LevelDesign Design(const json& j, int n) {
        LevelDesign d;
        if (!j.is_object()) throw std::runtime_error("must be an object");
        d.level = WholeInt(j.at("level"), "level");
        // The tables are indexed by position, so a number that disagrees reveals a missing or
        // swapped entry, such as level 7 in sixth place.
        if (d.level != n) throw std::runtime_error("'level' must be " + std::to_string(n));
        d.start = WholeInt(j.at("start"), "start");
        d.destination = WholeInt(j.at("destination"), "destination");
        if (d.start < 0 || d.start > 9 || d.destination < 0 || d.destination > 9 ||
            d.start == d.destination)
            throw std::runtime_error(
                "'start' and 'destination' must be two different stations 0..9");
        d.subStation = j.value("subStation", std::string());
        if (!d.subStation.empty() && !MiddleStation(net, d.subStation))
            throw std::runtime_error("'subStation' names no middle station: \"" + d.subStation +
                                     "\"");
        d.price = OptionalInt(j, "price", 0);
        if (d.price != 0 && d.price != 5000 && d.price != 10000)
            throw std::runtime_error(
                "'price' must be 0, 5000 or 10000 (the prices that set a reward)");
        d.finishTarget = OptionalInt(j, "finishTarget", 0);
        d.obstacle = j.value("obstacle", false);
        d.aiTrains = OptionalInt(j, "aiTrains", 0);
        if (d.finishTarget < 0 || d.aiTrains < 0)
            throw std::runtime_error("counts must not be negative");
        return d;
    }

    // Plans the route, then places the finish triggers on it, then works out the time from both. A
    // level without a route or a usable time keeps the default 120 s and an empty route, while the
    // values from its entry stay.
    void Route(const LevelDesign& d, const std::string& where) {
        const ResolvedStation* from = MainStation(net, d.start);
        // A middle station replaces the destination as the end of the route; LevelIndexes still
        // holds the main station.
        const ResolvedStation* to = d.subStation.empty() ? MainStation(net, d.destination)
                                                         : MiddleStation(net, d.subStation);
        if (!from || !to) return Fault(where, "its stations are not on the network");
        auto route = planner.Plan({from->line, from->site.at}, {to->line, to->site.at}, from);
        if (!route)
            return Fault(where,
                         "no forward route leads from " + from->site.name + " to " + to->site.name);
        LevelDesign& level = t.levels[static_cast<size_t>(d.level - 1)];
        if (d.finishTarget > 0) {
            level.finishAt = RoutePlaces(net, *route).FinishPlaces(d.finishTarget);
            // Too few places are reported, but the level goes on with those found.
            if (static_cast<int>(level.finishAt.size()) < d.finishTarget)
                Fault(where, "its route has room for " + std::to_string(level.finishAt.size()) +
                                 " of its " + std::to_string(d.finishTarget) + " finish triggers");
        }
        std::optional<int> seconds = LevelTableReader::TimeFor(*route, level.finishAt);
        if (!seconds)
            return Fault(where, "the route from " + from->site.name + " to " + to->site.name +
                                    " is too long for a level time in seconds");
        t.config->StationTimervalues[static_cast<size_t>(d.level - 1)] = *seconds;
        // Moved last, because the finish places and the time are read from the route first.
        t.routes[static_cast<size_t>(d.level - 1)] = std::move(*route);
    }

    // Every route leaves its start station forward, so the station faces along its track.
    void Rotations() {
        // Each station fills ten entries with its one heading: station 3 fills 30 to 39. The index
        // fits the 100 entries only for station numbers 0..9.
        for (const ResolvedStation& s : net.Stations()) {
            for (int d = 0; d < 10; ++d)
                t.config->StationRotationValues[static_cast<size_t>(10 * s.site.number + d)] =
                    s.stop.heading;
        }
    }

    std::string file;
    const TrackNetwork& net;
    RoutePlanner planner;
    LevelTables t;
};

}  // namespace

// Allows twice a good run plus a margin. Without finish triggers, a length of 3000 with 2 stops
// gives 14 + 50 + 48 = 112, so 2 * 112 + 30 = 254 s. With the last trigger at 1800 and stops at
// 900 and 2400, only the first stop counts: 14 + 30 + 24 + 3 = 71, so 172 s.
std::optional<int> LevelTableReader::TimeFor(const PlannedRoute& route,
                                             const std::vector<float>& finishAt) {
    // A counting level ends 3 s after its last finish trigger, with the stops before it.
    const bool counting = !finishAt.empty();
    const double end = counting ? finishAt.back() : route.length;
    int stops = 0;
    for (const auto& stop : route.stops) stops += counting ? stop.along < end : 1;
    double good = Coupling + end / Cruise + PerStop * static_cast<double>(stops) +
                  (counting ? CountDelay : 0);
    double seconds = std::ceil(2 * good) + Margin;
    // The negated test refuses NaN as well as a value that is too large; casting either to int
    // would be undefined.
    if (!(seconds <= std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(seconds);
}

LevelTables LevelTableReader::ReadText(const std::string& text, const std::string& file,
                                       const TrackNetwork& network) {
    Reading reading(file, network);
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::exception& e) {
        // Also a number beyond a double's range, which nlohmann reports as out of range.
        reading.Fault("", std::string("not valid JSON: ") + e.what());
        // A null document makes Read report a second fault, so broken JSON returns default tables
        // with errors at 2.
        doc = json();
    }
    return reading.Read(doc);
}

LevelTables LevelTableReader::ReadFile(const std::string& path, const TrackNetwork& network) {
    std::ifstream in(path, std::ios::binary);
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // the name.
    std::string name = path.substr(path.find_last_of("/\\") + 1);
    std::ostringstream text;
    if (in)
        text << in.rdbuf();
    else
        platform::Log::Error("CONTENT: levels '" + name +
                             "': cannot open the file; the levels keep default tables");
    // The empty object sends an unopened file down the normal path, where Read fills the defaults
    // and reports the missing lists. A file that opens but is empty passes "" and is reported as
    // invalid JSON.
    return ReadText(in ? text.str() : "{}", name, network);
}

}  // namespace content
