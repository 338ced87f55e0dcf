#pragma once
// A coin label: shows the stored balance each time its object is switched on.
#include "platform/core/Behaviour.h"
#include "platform/present/Text.h"

class Showcoins : public platform::Behaviour {
  public:
    platform::Ref<platform::Text> _Currettext;   // the label
    static inline platform::Ref<Showcoins> Obj;  // set at creation; nothing reads it

    void Awake() override;
    void OnEnable() override;
    void DeclareMethods(platform::MethodTable& table) override;

    void Shownow();  // the balance under "TotalCash", in plain decimal digits
};
