#pragma once
// A trigger ("SetorReset") that switches, or puts back, a group of junctions at once when the
// train crosses it heading the right way (the train's level triggers decide the heading).
#include <vector>

#include "platform/core/Behaviour.h"
#include "sim/CheckJunction.h"

class SetTrackStatus : public platform::Behaviour {
  public:
    enum class Trackstatus { Set = 0, Reset = 1 };

    Trackstatus _trackstatus = Trackstatus::Set;  // what crossing does to the group
    std::vector<platform::Ref<CheckJunction>> CheckJunctionstatusObjs;  // the group, in order

    void Start() override;  // frame start step: hides the editor marker

    void SetTracksnow();          // every junction of the group switched
    void ResetTracksNow();        // every junction of the group back to normal
    void CheckTracksStatusNow();  // Set or Reset, by _trackstatus

  private:
    template <typename F>
    void ForEachJunction(const char* operation, F&& f);
};
