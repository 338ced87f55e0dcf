#pragma once
// Groups the passengers of a level scene (its direct children with a Charactermove) and sends
// one group walking to its seats when the engine couples.
#include <vector>

#include "level/Charactermove.h"
#include "platform/core/Behaviour.h"

class CharactersHandler : public platform::Behaviour {
  public:
    static inline platform::Ref<CharactersHandler> Obj;   // set at start; test before use
    std::vector<platform::Ref<Charactermove>> _Allchars;  // gathered at start, inactive ones too
    static inline int CheckCharacterLevel = 0;            // the group that boards

    void Start() override;
    // Every gathered passenger whose Level equals CheckCharacterLevel starts walking.
    void MoveCharactersIntoBhogie();
};
