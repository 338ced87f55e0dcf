#pragma once
// A small network for track tests: a main line of 2000 heading +z from the origin, and a loop
// that leaves it to the right at 500, runs 7.7 units beside it and joins it again at 1741.37.
#include <string>

namespace contenttest {

inline std::string SmallNetworkText() {
    return R"({"lines": [
      {"name": "Main", "start": {"x": 0, "z": 0, "heading": 0}, "pieces": [{"straight": 2000}]},
      {"name": "Loop", "from": {"line": "Main", "at": 500, "side": "right"},
       "to": {"line": "Main", "at": 1741.37, "side": "right"},
       "pieces": [{"straight": 100}, {"arc": 300, "turn": -4}, {"straight": 1000}, {"arc": 300, "turn": -4},
                  {"straight": 100}]}],
      "stations": [{"number": 0, "name": "ALPHA", "line": "Main", "at": 1900}],
      "middleStations": [{"letter": "A", "name": "BETA", "line": "Loop", "at": 600}],
      "ground": {"minX": -200, "maxX": 200, "minZ": -200, "maxZ": 2200}})";
}

}  // namespace contenttest
