// Every mutable static of the train simulation's classes, put back to its first-run value at
// Runtime::Reset() (tests; a second start of the game in one process). A new static joins here.
#include "platform/core/Runtime.h"
#include "sim/AllstationsContainer.h"
#include "sim/CheckTrigger.h"
#include "sim/Controlsdrag.h"
#include "sim/Engine.h"

// A class with private statics makes this its friend.
struct SimResets {
    static void Run();
};

void SimResets::Run() {
    // The route (MainstationNumber, DestinationStationNumber, TargetSubStationName) belongs to
    // the level selection: Levelselction::ClearSelection.
    AllstationsContainer::TargetDestinationName.clear();
    AllstationsContainer::Obj = {};
    CheckTrigger::IsCrashed = false;
    CheckTrigger::Finishpointobj = {};
    CheckTrigger::IsStationSkipped = false;
    Controlsdrag::Ishold = false;
    Controlsdrag::Ishold1 = false;
    Controlsdrag::Dragvalue = 0;
    Controlsdrag::Obj = {};
    Engine::Isreverse = false;
    Engine::Obj = {};
}

// Named so the build can keep this file in every program that links sim.
extern "C" const bool railgame_resets_sim =
    platform::Runtime::AddResetHook(SimResets::Run, platform::Runtime::HookLife::Process);
