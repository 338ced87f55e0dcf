/*
 * Holds a state request until the next Update, reduces it to one state and passes that to the
 * animator. The flags are a request, not a record of the current state, since applying them clears
 * them.
 */
#include "level/CharacterAnimator.h"

#include "platform/core/Log.h"

using namespace platform;

void CharacterAnimator::OnEnable() {
    if (!_characterAnim) _characterAnim = this;
}

void CharacterAnimator::Update() {
    if (changeState) ChangeState();
}

void CharacterAnimator::ChangeState() {
    // Only the first requested state in priority order survives.
    bool* order[] = {&walk, &run, &sit, &drive, &idle};
    // With run and idle both set, run is met first and idle is cleared, so at most one flag stays
    // true.
    bool found = false;
    for (bool* flag : order) {
        if (found) *flag = false;
        found = found || *flag;
    }
    if (_self) {
        // All five are written, so the state being left is switched off too.
        _self->SetBool("Idle", idle);
        _self->SetBool("Walk", walk);
        _self->SetBool("Run", run);
        _self->SetBool("Sit", sit);
        _self->SetBool("Drive", drive);
    } else {
        Log::Error("CharacterAnimator on '" + Name() + "': no animator on its object");
    }
    // Cleared even without an animator, so the error comes once per request and not every frame.
    changeState = walk = idle = run = sit = drive = false;
}
