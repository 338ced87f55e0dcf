#pragma once
// The level tables: a data record that content fills, shared by the level scenes (station
// set-up) and the level selection. Indices are told per table; readers check them.
#include <string>
#include <vector>

struct GameConfigure {
    std::vector<int> StationTimervalues;       // by level number - 1: seconds allowed
    std::vector<float> StationRotationValues;  // by 10 x start + destination: yaw in degrees
    // By level number - 1 at level start, by 10 x start + slot on the route map: destination.
    std::vector<int> LevelIndexes;
    std::vector<int> Startpointindexes;               // by level number - 1: start station
    std::vector<std::string> DestinationStationName;  // by destination station: its NAME
    // By station number modulo 10: display names of the ten main stations.
    std::vector<std::string> MainStationNames = {
        "BHOPAL",   "PATNA",       "THIRUVANANTHAPURAM", "SECUNDERABAD", "KOLKATA",
        "SRINAGAR", "GANDHINAGAR", "BANGALORE",          "JAIPUR",       "DELHI"};
};
