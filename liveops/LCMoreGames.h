#pragma once
// The level-complete more-games panel: editor-made tiles get the more-games pictures once they
// are all in, and each open shows one tile, taking them in turn across opens and runs
// ("LastShownMGIndex"). A tap on a tile opens its game's link. Nothing in the game opens the
// panel; AdManager.ShowLCMoreGames and an editor binding may.
#include <vector>

#include "platform/core/Behaviour.h"

class LCMoreGames : public platform::Behaviour {
  public:
    std::vector<platform::Ref<platform::SceneObject>> MGList;  // the tiles, in index order
    static inline platform::Ref<LCMoreGames> instance;
    bool IsCreatedMGList = false;

    void Awake() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void CreateMGList(int count);  // puts AdManager.MgImgList on the tiles
    void Open();
    void Close();
    void MGBtnClick(int index);  // opens entry `index` of AdManager.MgLinkToList

  private:
    int MgListCount = 0;
    void SetMGList();
};
