#pragma once
// The data record naming the scene that holds every level but level 1; content fills it.
#include <string>

struct StringNameManager {
    std::string LevelName;
};
