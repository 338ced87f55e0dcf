#pragma once
// Whether an advert of the simulated networks is on screen, and what its panel reads. While one
// shows the window draws it over everything and lets no touch through to the game.
#include <string>

namespace platform {

// "" when no advert is on screen.
[[nodiscard]] std::string AdvertLabel();
[[nodiscard]] bool AdvertOnScreen();

}  // namespace platform
