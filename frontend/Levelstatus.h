#pragma once
// One tile of the level grid: its level's number, lock picture and stars, refreshed from the
// save model 0.1 s after each enabling; its button starts the level when it is open.
//
// Layout that Getlevelelements reads: child 0 holds the number label, children 1..3 the stars,
// and the tile's own object carries its image and button.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/present/Button.h"
#include "platform/present/Image.h"
#include "platform/present/Sprite.h"
#include "platform/present/Text.h"

class Levelstatus : public platform::Behaviour {
  public:
    std::vector<platform::Ref<platform::SceneObject>> Allstars;  // stars 0..2
    int Levelnumber = 0;                                         // 1-based
    platform::Ref<platform::Text> _levelnumbertext;
    platform::Ref<platform::Image> Currentimage;  // shows Lockedlevel or Unlockedlevel
    platform::Sprite Lockedlevel;
    platform::Sprite Unlockedlevel;
    platform::Ref<platform::Button> _currentbutton;

    void OnEnable() override;  // "Checklevelstatus" 0.1 s later
    void DeclareMethods(platform::MethodTable& t) override;

    void Checklevelstatus();  // lock picture, number and stars from the save model
    void Gotolevel();         // the tile's button: starts an open level
    void Getlevelelements();  // fills the references from the tile's layout, writes the number
};
