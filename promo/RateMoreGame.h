#pragma once
// Opens the library's quit dialog when the Back key goes down (each frame; holding the key
// does not repeat it), and offers rate and more-games buttons.
#include "platform/core/Behaviour.h"

class RateMoreGame : public platform::Behaviour {
  public:
    void Update() override;
    void DeclareMethods(platform::MethodTable& t) override;

    void OnQuit();        // QuorvelSdk::OnQuitGame
    void RateUs();        // this game's store page
    void OpenMoreGame();  // the studio's developer page
};
