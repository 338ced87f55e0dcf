#pragma once
// Switches the level's scenery pieces on one after another in a fixed order: the first 1 s of
// game time after the scene is created, then one every 0.15 s, 76 in all (piece 76 is left as
// the scene made it). Pausing holds the chain; destroying the object ends it.
#include <array>
#include <vector>

#include "platform/core/Behaviour.h"

class Enableallnow : public platform::Behaviour {
  public:
    std::vector<platform::Ref<platform::SceneObject>>
        obj;  // entry n (from 1) is piece n; 77 or more
    static inline platform::Ref<Enableallnow> Instanceobj;  // set at creation; test before use

    void Awake() override;
    void DeclareMethods(platform::MethodTable& table) override;

  private:
    void Enableall();

    static constexpr std::array<int, 76> Piecenumbers = {
        73, 75, 66, 67, 44, 49, 57, 31, 40, 21, 23, 37, 16, 6,  17, 18, 53, 14, 15,
        9,  11, 12, 19, 20, 10, 22, 7,  24, 25, 5,  27, 28, 29, 30, 4,  32, 33, 34,
        35, 36, 8,  38, 39, 26, 41, 42, 43, 1,  45, 46, 47, 48, 2,  50, 51, 52, 13,
        54, 55, 56, 3,  58, 59, 60, 61, 62, 63, 64, 65, 68, 69, 70, 71, 72, 74, 77};
    int count = 0;  // position in Piecenumbers of the next piece
};
