#pragma once
// The holder of the level grid's tiles.
#include <vector>

#include "frontend/Levelstatus.h"
#include "platform/core/Behaviour.h"
#include "platform/present/Sprite.h"

class Levelselction;

class Setlevelvalues : public platform::Behaviour {
  public:
    platform::Ref<platform::SceneObject> Parentobj;          // not used by the code
    int levelnumber = 0;                                     // not used by the code
    std::vector<platform::Ref<Levelstatus>> Alllevelstatus;  // every tile
    bool Now = false;                                        // not used by the code
    platform::Sprite Locked, Unlocked;                       // not used by the code
    platform::Ref<Levelselction> _Levelselectionref;         // not used by the code

    void DeclareMethods(platform::MethodTable& t) override;

    // Refreshes every tile at once, in order.
    void CheckAlllevelstatus();
};
