#pragma once
// Makes sure the save model holds its defaults when a level scene opens, and keeps the record of
// scenery pieces created during the drive. Nothing assigns Obj, so the record stays empty and
// every user must test Obj for a live object first.
#include <array>
#include <vector>

#include "platform/core/Behaviour.h"

class InstantiateThemePieces : public platform::Behaviour {
  public:
    static inline platform::Ref<InstantiateThemePieces> Obj;            // never assigned
    std::vector<platform::Ref<platform::SceneObject>> _AllthemePieces;  // in order of creation
    std::vector<int> CreatedThemePieces;  // numbers created by the level triggers
    std::vector<int> _Allthemecount;      // numbers of all recorded pieces, in order of creation

    void Awake() override;
    void DeclareMethods(platform::MethodTable& table) override;

  private:
    // The timed creation step: one piece of the table per call; nothing schedules it.
    void CreateThemesNow();
    void CreatePiece(int number);
    void GotoTotalscenes();  // loads the menu scene; no caller

    int Themecount = 0;              // position in Piecenumbers of the next piece
    int Themeinstantiationtime = 1;  // read by nothing
    bool Onlyonce = false;           // the creation step has switched to its 6-second rhythm
    static constexpr std::array<int, 61> Piecenumbers = {
        44, 49, 57, 31, 40, 21, 23, 37, 16, 6,  17, 18, 53, 14, 15, 9,  11, 12, 19, 20, 10,
        22, 7,  24, 25, 5,  27, 28, 29, 30, 4,  32, 33, 34, 35, 36, 8,  38, 39, 26, 41, 42,
        43, 1,  45, 46, 47, 48, 2,  50, 51, 52, 13, 54, 55, 56, 3,  58, 59, 60, 61};
};
