#pragma once
// Hides its own object Timetodisable game seconds after each enabling; a new enabling restarts
// the countdown.
#include "platform/core/Behaviour.h"

class Disableit : public platform::Behaviour {
  public:
    int Timetodisable = 2;  // seconds

    void OnEnable() override;
    void DeclareMethods(platform::MethodTable& table) override;

  private:
    void Disableitnow() { Object().SetActive(false); }
};
