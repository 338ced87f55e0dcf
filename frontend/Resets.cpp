// Every mutable static of the front end's classes, put back to its first-run value at
// Runtime::Reset() (tests; a second start of the game in one process). A new static joins here.
#include "frontend/Levelselction.h"
#include "frontend/Menupage.h"
#include "frontend/Settingspage.h"
#include "frontend/Showcoins.h"
#include "frontend/Upgradepage.h"
#include "platform/core/Runtime.h"

// A class with private statics makes this its friend.
struct FrontendResets {
    static void Run();
};

void FrontendResets::Run() {
    // With the selection go UIcontrols::LevelNumber and AllstationsContainer's route, which the
    // level start writes.
    Levelselction::ClearSelection();
    Levelselction::Targettimervalue = 180;
    Levelselction::Obj = {};
    Menupage::Obj = {};
    Menupage::IsUpgradeshown = false;
    Settingspage::isMute = false;
    Upgradepage::Currenttrainnum = 0;
    Upgradepage::Upgradepagecount = 0;
    Upgradepage::Obj = {};
    Showcoins::Obj = {};
}

// Named so the build can keep this file in every program that links frontend.
extern "C" const bool railgame_resets_frontend =
    platform::Runtime::AddResetHook(FrontendResets::Run, platform::Runtime::HookLife::Process);
