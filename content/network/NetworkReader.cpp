#include "content/network/NetworkReader.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "platform/core/Format.h"
#include "platform/core/Log.h"

namespace content {
namespace {

using nlohmann::json;

// A broken rule inside one item; the item is dropped.
struct ItemFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::string Num(double v) {
    return platform::Format::Float(static_cast<float>(v));
}

const json& Field(const json& o, const char* key) {
    if (!o.is_object()) throw ItemFault("must be an object");
    auto it = o.find(key);
    if (it == o.end()) throw ItemFault(std::string("'") + key + "' is missing");
    return *it;
}

float Number(const json& o, const char* key) {
    const json& v = Field(o, key);
    // Beyond a float's range the conversion would be undefined.
    if (!v.is_number() || !(std::fabs(v.get<double>()) <= std::numeric_limits<float>::max()))
        throw ItemFault(std::string("'") + key + "' must be a number within a float's range");
    return v.get<float>();
}

float OptionalNumber(const json& o, const char* key, float fallback) {
    return o.is_object() && o.contains(key) ? Number(o, key) : fallback;
}

std::string Text(const json& o, const char* key) {
    const json& v = Field(o, key);
    if (!v.is_string() || v.get<std::string>().empty())
        throw ItemFault(std::string("'") + key + "' must be a non-empty string");
    return v.get<std::string>();
}

bool Flag(const json& o, const char* key) {
    if (!o.contains(key)) return false;
    if (!o[key].is_boolean()) throw ItemFault(std::string("'") + key + "' must be true or false");
    return o[key].get<bool>();
}

TrackPiece ReadPiece(const json& p, size_t index) {
    std::string at = "piece " + std::to_string(index + 1) + ": ";
    TrackPiece piece;
    if (p.is_object() && p.contains("straight")) {
        piece.straight = Number(p, "straight");
        if (piece.straight <= 0)
            throw ItemFault(at + "a straight must be longer than 0, got " + Num(piece.straight));
        return piece;
    }
    if (!p.is_object() || !p.contains("arc")) throw ItemFault(at + "must hold 'straight' or 'arc'");
    piece.radius = Number(p, "arc");
    piece.turnDegrees = Number(p, "turn");
    if (piece.radius < NetworkReader::MinRadius)
        throw ItemFault(at + "radius must be at least " + Num(NetworkReader::MinRadius) + ", got " +
                        Num(piece.radius));
    if (piece.turnDegrees == 0 || std::fabs(piece.turnDegrees) > 180)
        throw ItemFault(at + "turn must be between -180 and 180 degrees and not 0, got " +
                        Num(piece.turnDegrees));
    return piece;
}

LineJoint ReadJoint(const json& j, const char* key) {
    const json& o = Field(j, key);
    LineJoint joint{Text(o, "line"), Number(o, "at"), 0};
    std::string side = Text(o, "side");
    if (side == "right")
        joint.side = 1;
    else if (side == "left")
        joint.side = -1;
    else
        throw ItemFault(std::string("'") + key + ".side' must be \"left\" or \"right\", got \"" +
                        side + "\"");
    if (joint.at < 0) throw ItemFault(std::string("'") + key + ".at' must not be negative");
    return joint;
}

TrackLine ReadLine(const json& j) {
    TrackLine line;
    line.name = Text(j, "name");
    if (j.contains("from"))
        line.from = ReadJoint(j, "from");
    else {
        const json& s = Field(j, "start");
        line.startX = Number(s, "x");
        line.startZ = Number(s, "z");
        line.startHeading = Number(s, "heading");
    }
    if (j.contains("to")) line.to = ReadJoint(j, "to");
    line.closed = Flag(j, "closed");
    line.buffer = Flag(j, "buffer");
    if (line.closed && (line.from || line.to))
        throw ItemFault("a closed line cannot leave or join another line");
    if (line.buffer && line.to)
        throw ItemFault("a line cannot both join another line and end at a buffer");
    const json& pieces = Field(j, "pieces");
    if (!pieces.is_array() || pieces.empty()) throw ItemFault("'pieces' must be a non-empty list");
    for (size_t i = 0; i < pieces.size(); ++i) line.pieces.push_back(ReadPiece(pieces[i], i));
    return line;
}

StationSite ReadStation(const json& j, bool middle) {
    StationSite s;
    s.name = Text(j, "name");
    for (char c : s.name) {
        if (c < 'A' || c > 'Z')
            throw ItemFault("name \"" + s.name + "\" must be upper-case letters A-Z only");
    }
    s.line = Text(j, "line");
    s.at = Number(j, "at");
    if (middle) {
        std::string letter = Text(j, "letter");
        if (letter.size() != 1)
            throw ItemFault("'letter' must be one character, got \"" + letter + "\"");
        s.letter = letter[0];
    } else {
        float n = Number(j, "number");
        if (n != std::floor(n) || n < 0 || n > 9)
            throw ItemFault("'number' must be a whole number 0..9, got " + Num(n));
        s.number = static_cast<int>(n);
    }
    return s;
}

// "line 12, column 5" for a byte offset of the text.
std::string PlaceOf(const std::string& text, size_t byte) {
    size_t line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n')
            ++line, column = 1;
        else
            ++column;
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

class Reading {
  public:
    Reading(std::string file) { result.network.file = std::move(file); }

    void Fault(const std::string& where, const std::string& what) {
        ++result.errors;
        platform::Log::Error("CONTENT: network '" + result.network.file + "': " + where + what);
    }

    template <typename F>
    void EachItem(const json& doc, const char* list, F&& read) {
        if (!doc.contains(list)) return Fault("", std::string("'") + list + "' is missing");
        const json& items = doc[list];
        if (!items.is_array()) return Fault("", std::string("'") + list + "' must be a list");
        for (size_t i = 0; i < items.size(); ++i) {
            std::string where = std::string(list) + "[" + std::to_string(i) + "]";
            if (items[i].is_object() && items[i].contains("name") && items[i]["name"].is_string())
                where += " '" + items[i]["name"].get<std::string>() + "'";
            try {
                read(items[i], static_cast<int>(i));
            } catch (const ItemFault& f) {
                Fault(where + ": ", f.what());
            } catch (const json::exception& e) {
                Fault(where + ": ", e.what());
            }
        }
    }

    void Read(const json& doc) {
        NetworkDescription& n = result.network;
        if (!doc.is_object()) return Fault("", "the document must be an object");
        try {
            n.savePointSpacing = OptionalNumber(doc, "savePointSpacing", n.savePointSpacing);
            if (n.savePointSpacing < 100)
                throw ItemFault("'savePointSpacing' must be at least 100");
            if (doc.contains("ground")) ReadGround(doc["ground"]);
        } catch (const ItemFault& f) {
            Fault("", f.what());
        }
        EachItem(doc, "lines", [&](const json& j, int i) {
            n.lines.push_back(ReadLine(j));
            n.lines.back().item = i;
        });
        EachItem(doc, "stations", [&](const json& j, int i) {
            n.stations.push_back(ReadStation(j, false));
            n.stations.back().item = i;
        });
        EachItem(doc, "middleStations", [&](const json& j, int i) {
            n.middleStations.push_back(ReadStation(j, true));
            n.middleStations.back().item = i;
        });
    }

    NetworkReadResult result;

  private:
    void ReadGround(const json& g) {
        NetworkDescription& n = result.network;
        n.groundMinX = Number(g, "minX");
        n.groundMaxX = Number(g, "maxX");
        n.groundMinZ = Number(g, "minZ");
        n.groundMaxZ = Number(g, "maxZ");
        if (n.groundMinX >= n.groundMaxX || n.groundMinZ >= n.groundMaxZ)
            throw ItemFault("'ground' must have min below max on both axes");
    }
};

}  // namespace

NetworkReadResult NetworkReader::ReadText(const std::string& text, const std::string& file) {
    Reading reading(file);
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        reading.Fault("", "not valid JSON at " + PlaceOf(text, e.byte > 0 ? e.byte - 1 : 0) + ": " +
                              e.what());
        return std::move(reading.result);
    } catch (const json::exception& e) {
        // A number beyond a double's range: nlohmann reports it as out of range, with no place.
        reading.Fault("", std::string("not valid JSON: ") + e.what());
        return std::move(reading.result);
    }
    reading.Read(doc);
    return std::move(reading.result);
}

NetworkReadResult NetworkReader::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string name = path.substr(path.find_last_of("/\\") + 1);
    if (!in) {
        Reading reading(name);
        reading.Fault("", "cannot open the file; the track is left out");
        return std::move(reading.result);
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ReadText(text.str(), name);
}

}  // namespace content
