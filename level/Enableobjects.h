#pragma once
// Switches a list of objects on one by one after its object is enabled: the first after
// Starttimedelay, then one every Timedelay (game seconds). The position is never reset, so a
// later enabling goes on where the chain stopped and does nothing once all are on.
#include <vector>

#include "platform/core/Behaviour.h"

class Enableobjects : public platform::Behaviour {
  public:
    std::vector<platform::Ref<platform::SceneObject>> Allobjs;
    int count = 0;                // index of the next object
    float Timedelay = 0.15f;      // seconds between two objects
    float Starttimedelay = 0.5f;  // seconds before the first

    void OnEnable() override;
    void DeclareMethods(platform::MethodTable& table) override;

  private:
    void Enaleobjectnow();
};
