/*
 * Turns a coach's contact with this collider into a crash: the AI train is switched off at once,
 * then the resume page is booked with a delay. The booking is made on the CheckTrigger found on
 * body 0 of the player's engine, not on this object, which goes inactive with its parent.
 */
#include "sim/AItrainhitcheck.h"

#include "frontend/Settingspage.h"
#include "level/UIcontrols.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/present/Animator.h"
#include "platform/present/AudioSource.h"
#include "sim/CheckTrigger.h"
#include "sim/Engine.h"

using namespace platform;

namespace {

// The coach's tag may sit on its body's object or on the collider's own object.
bool IsCoach(const Collision& c) {
    const char* tag = "Playerbhogies";
    return (c.object && c.object->CompareTag(tag)) ||
           (c.collider && c.collider->Object().CompareTag(tag));
}

}  // namespace

void AItrainhitcheck::Start() {
    // The setting is read once here; this class does not follow a later change of it.
    if (auto sound = GetComponent<AudioSource>()) sound->SetMute(Settingspage::isMute);
}

void AItrainhitcheck::OnCollisionEnter(const Collision& c) {
    if (!IsCoach(c)) return;
    Vanish();
    OpenResumePage();
}

void AItrainhitcheck::Vanish() {
    Transform* parent = GetTransform().Parent();
    // Only a direct parent with an Animator is taken for the train. Without one nothing
    // disappears, and just this collider is switched off.
    if (auto animator = parent ? parent->GetComponent<Animator>() : Ref<Animator>()) {
        animator->SetEnabled(false);
        parent->Object().SetActive(false);
    }
    // The collider has its own flag, so it stays off even if the parent is made active again.
    if (auto own = GetComponent<Collider>()) own->SetEnabled(false);
}

// Kept as the game has it: no test of a crash already under way.
void AItrainhitcheck::OpenResumePage() {
    Engine* engine = Engine::Obj.TryGet();
    if (!engine) return;
    RigidBody* first = engine->_Enginebodies.empty() ? nullptr : engine->_Enginebodies[0].TryGet();
    if (!first) {
        Log::Error("SIM: AItrainhitcheck on '" + Name() +
                   "': the train's _Enginebodies[0] is missing; no resume page");
        return;
    }
    // Looked up before the title is written, so "CRASHED!" is set only when there is a component
    // to open the page. A missing HUD or title does not stop the delayed call.
    auto triggers = first->GetComponent<CheckTrigger>();
    if (!triggers) return;
    if (UIcontrols* hud = UIcontrols::Obj.TryGet()) {
        if (hud->_Resumepagetitletext) {
            hud->_Resumepagetitletext->SetText("CRASHED!");
        } else {
            Log::Error("SIM: AItrainhitcheck on '" + Name() +
                       "': the HUD's _Resumepagetitletext is missing");
        }
    }
    triggers->CallLater("ShowResumepage", ResumeDelay);
}
