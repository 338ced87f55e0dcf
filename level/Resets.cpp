// Every mutable static of the level play's classes, put back to its first-run value at
// Runtime::Reset() (tests; a second start of the game in one process). A new static joins here.
#include "level/Camfollow.h"
#include "level/Camrotate.h"
#include "level/CharacterAnimator.h"
#include "level/CharactersHandler.h"
#include "level/Enableallnow.h"
#include "level/InstantiateThemePieces.h"
#include "level/MouseOrbitImproved.h"
#include "level/Resumepage.h"
#include "level/ThemeTriggerhandler.h"
#include "level/Tutorial.h"
#include "level/TutorialControls3d.h"
#include "level/UIResolutionSet.h"
#include "level/UIcontrols.h"
#include "platform/core/Runtime.h"

// A class with private statics makes this its friend.
struct LevelResets {
    static void Run();
};

void LevelResets::Run() {
    Camfollow::Obj = {};
    Camrotate::DontRotateNow = false;
    CharacterAnimator::_characterAnim = {};
    CharactersHandler::Obj = {};
    CharactersHandler::CheckCharacterLevel = 0;
    Enableallnow::Instanceobj = {};
    InstantiateThemePieces::Obj = {};
    MouseOrbitImproved::isRotatenow = false;
    Resumepage::Obj = {};
    ThemeTriggerhandler::Obj = {};
    Tutorial::Obj = {};
    TutorialControls3d::Obj = {};
    UIResolutionSet::Multiplier = 0;
    UIResolutionSet::isDefaultResolution = false;
    UIResolutionSet::toldNoMultiplier = false;
    UIcontrols::Obj = {};
    UIcontrols::Engineselected = 1;
    // UIcontrols::LevelNumber belongs to the level selection: Levelselction::ClearSelection.
}

// Named so the build can keep this file in every program that links level.
extern "C" const bool railgame_resets_level =
    platform::Runtime::AddResetHook(LevelResets::Run, platform::Runtime::HookLife::Process);
