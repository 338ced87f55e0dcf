#pragma once
// Creates a copy of the stored template at resource path Objname, Timevalue game seconds after
// its own creation, at its own position with no rotation and no parent.
#include <string>

#include "platform/core/Behaviour.h"

class Instantiateobj : public platform::Behaviour {
  public:
    std::string Objname;  // resource path of the template
    float Timevalue = 0;  // seconds

    void Awake() override { CallLater("Instantiatenow", Timevalue); }
    void DeclareMethods(platform::MethodTable& table) override;

  private:
    void Instantiatenow();
};
