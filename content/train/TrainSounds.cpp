/*
 * Gives the engine its sound. Build hangs one child with its own AudioSource on the body for each
 * of the engine's source fields, so the sounds travel with it, then hands over the clip list.
 * Sources and clips are not paired here.
 */
#include "content/train/TrainSounds.h"

#include "platform/present/AudioSource.h"

namespace content {

using namespace platform;

// The position in the list is the clip index: "EngineIdle" is 0, "Horn" is 7 and "Crash" is 10, so
// an entry put in between shifts the later ones. The caller gets a copy of the list.
std::vector<AudioClip> TrainSounds::Clips() {
    // Name and length in seconds, by clip index: idle, start-up, full speed, brake, running gear
    // start-up and full speed, squeal, horn, second brake, sudden brake, crash.
    static const std::vector<AudioClip> clips = {
        AudioClip::Create("EngineIdle", 4),    AudioClip::Create("EngineStart", 3),
        AudioClip::Create("EngineFull", 6),    AudioClip::Create("Brake", 2),
        AudioClip::Create("BogieStart", 3),    AudioClip::Create("BogieFull", 6),
        AudioClip::Create("TurnSqueal", 2.5f), AudioClip::Create("Horn", 1.5f),
        AudioClip::Create("BrakeHiss", 1.5f),  AudioClip::Create("SuddenBrake", 1.2f),
        AudioClip::Create("Crash", 2.5f),
    };
    return clips;
}

void TrainSounds::Build(ObjectBuilder& body, Engine& e) {
    auto source = [&](const char* name, float volume) {
        return body.Child(name)
            .Add<AudioSource>(AudioSourceSettings{.volume = volume})
            .Get<AudioSource>();
    };
    e._Enginsoundsource = source("EngineSound", 0.95f);
    // Volume 0 here and on the brake source means neither is heard until its volume is raised.
    e._Bhogiesoundsource = source("BogieSound", 0);
    e._EngineIdlesoundsource = source("IdleSound", 1);
    e._Breaksoundsource = source("BrakeSound", 0);
    e._Breaksoundtypesource = source("BrakeHissSound", 0.8f);
    e._HornSoundsource = source("HornSound", 1);
    e._TrainTurnsoundsource = source("TurnSound", 0.7f);
    e._Suddenbrakesoundsource = source("SuddenBrakeSound", 0.7f);
    e._Crashsoundsource = source("CrashSound", 1);
    e._Allsounds = Clips();
}

}  // namespace content
