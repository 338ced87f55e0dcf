/*
 * Holds the actions of an AI train, registered by name: sound and signal boards on, bodies
 * released, sound off, object off. Nothing here runs per frame; each action works once on the
 * references set on the object. A missing board or body is logged with its index and the loop goes
 * on to the next.
 */
#include "sim/AItrain.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/present/AudioSource.h"

using namespace platform;

void AItrain::DeclareMethods(MethodTable& table) {
    table.Add("StartsoundNow", &AItrain::StartsoundNow);
    table.Add("ShowSignalnow", &AItrain::ShowSignalnow);
    table.Add("Enablerigidbodies", &AItrain::Enablerigidbodies);
    table.Add("Disableobjectnow", &AItrain::Disableobjectnow);
    table.Add("StopSoundNow", &AItrain::StopSoundNow);
}

void AItrain::StartsoundNow() {
    if (AudioSource* source = PassSource("StartsoundNow")) {
        // The clip and loop flag are set before Play, so the source starts with this train's
        // sound.
        source->SetClip(_Passtrainclip);
        source->SetLoop(true);
        source->Play();
    }
    // Outside the test above, so a silent train still raises its boards.
    ShowSignalnow();
}

void AItrain::ShowSignalnow() {
    for (size_t i = 0; i < _Signalboards.size(); ++i) {
        Animator* board = _Signalboards[i].TryGet();
        if (!board) {
            Report("ShowSignalnow",
                   "_Signalboards[" + std::to_string(i) + "] is missing; that board stays down");
            continue;
        }
        // Enabled before the trigger is set, so the animator is already running when it has to
        // react.
        board->SetEnabled(true);
        board->SetTrigger("Shownow");
    }
}

void AItrain::Enablerigidbodies() {
    for (size_t i = 0; i < _Allbogies.size(); ++i) {
        if (RigidBody* body = _Allbogies[i].TryGet()) {
            // From here physics moves the body instead of the animation; _Thisanim itself is not
            // touched by this method.
            body->SetKinematic(false);
        } else {
            Report("Enablerigidbodies", "_Allbogies[" + std::to_string(i) + "] is missing");
        }
    }
}

void AItrain::Disableobjectnow() {
    Object().SetActive(false);
}

// Kept as the game has it: the loop flag is set on, then the source stops.
void AItrain::StopSoundNow() {
    if (AudioSource* source = PassSource("StopSoundNow")) {
        source->SetLoop(true);
        source->Stop();
    }
}

// The source on body 0; none when that body has no source (a silent train).
AudioSource* AItrain::PassSource(const char* operation) const {
    // A missing body is logged under the calling action's name, while a body without a source
    // returns null with no message.
    RigidBody* first = _Allbogies.empty() ? nullptr : _Allbogies[0].TryGet();
    if (!first) {
        Report(operation, "_Allbogies[0] is missing; the passing sound needs it");
        return nullptr;
    }
    return first->GetComponent<AudioSource>().TryGet();
}

void AItrain::Report(const char* operation, const std::string& problem) const {
    Log::Error("SIM: AItrain." + std::string(operation) + " on '" + Name() + "': " + problem);
}
