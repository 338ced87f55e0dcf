#pragma once
// Setting up the level scene for the benchmarks: a fresh runtime with the game's content, a level
// loaded as the level grid loads it, and a coupled train lapping the network at full speed.
#include "content/Content.h"
#include "content/ContentData.h"
#include "level/UIcontrols.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/physics/Physics.h"
#include "sim/AllstationsContainer.h"
#include "sim/Controlsdrag.h"
#include "sim/Engine.h"

namespace bench {

// One physics step per frame.
inline void Fresh() {
    platform::Runtime::Reset();
    platform::Runtime::SetFrameTime(platform::Physics::FixedStep);
    platform::Log::SetEcho(false);
    content::RegisterAll();
}

inline void LoadLevel(int n) {
    UIcontrols::LevelNumber = n;
    AllstationsContainer::MainstationNumber = (n - 1) / 10;
    AllstationsContainer::DestinationStationNumber =
        content::ContentData::Levels().config->LevelIndexes[n - 1];
    platform::Scenes::Load(content::ContentData::Levels().snm.LevelName);
    platform::Runtime::RunFrames(1);
}

// Loads level 12, couples, boards, then runs at full throttle with the stations' stops off, so
// the train laps the ring for as long as a benchmark runs.
inline void StartLapping() {
    Fresh();
    LoadLevel(12);
    AllstationsContainer& stations = *AllstationsContainer::Obj;
    for (auto& f : stations._AllstationFinishpoints) f->SetActive(false);
    for (auto& m : stations._Allmiddlestations) m->SetActive(false);
    UIcontrols::Obj->Targetseconds = 1000000;
    Controlsdrag::Dragvalue = 2;
    platform::Runtime::RunUntil([] { return Engine::Obj->isEngineattached; }, 3000);
    platform::Runtime::RunFrames(300);
    Engine::Obj->Moveforward();
    Controlsdrag::Dragvalue = 2;
    platform::Runtime::RunFrames(1500);
}

}  // namespace bench
