#pragma once
// What a rewarded advert hands its reward handlers.
#include <string>

namespace platform {

struct AdReward {
    std::string type;  // what the network calls the reward
    double amount = 0;
};

}  // namespace platform
