#pragma once
// What the pages of the menu scene know of each other while the scene is built. Each page's
// content file fills its part; the scene builder wires them together at the end.
//
// The cameras draw every renderer, so each page's world lies far from the others: the menu's
// backdrop near the origin, the trains at TrainsOrigin, the route map at the level-selection
// page's MapOrigin.
#include "platform/core/Builder.h"
#include "platform/core/Vector3.h"

class Levelselction;
class Menupage;
class Settingspage;
class Upgradepage;

namespace content {

struct MenuParts {
    platform::ObjectBuilder ui{"MenuUI"};  // holds every page's canvas
    platform::Ref<Menupage> menupage;
    platform::Ref<Settingspage> settings;
    platform::Ref<Upgradepage> upgradepage;
    platform::Ref<Levelselction> levelselection;
    platform::Ref<platform::SceneObject> menucam;
};

inline constexpr platform::Vector3 TrainsOrigin{-20000, 0, 0};

}  // namespace content
