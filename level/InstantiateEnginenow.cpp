/*
 * Loads the train, places a copy and hands its engine the start marker, in that order and all in
 * one pass. A missing template or engine ends the pass with a logged error, while a missing
 * Instancepos only changes where the copy stands.
 */
#include "level/InstantiateEnginenow.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "sim/Engine.h"

using namespace platform;

void InstantiateEnginenow::Awake() {
    Template train = Resources::Load("Train");
    if (!train) {
        Log::Error("InstantiateEnginenow on '" + Name() +
                   "': no stored template at \"Train\"; the level has no train");
        return;
    }
    Ref<SceneObject> copy;
    if (Instancepos) {
        const Transform& at = Instancepos->GetTransform();
        copy = Instantiate(train, at.Position(), at.Rotation());
    } else {
        Log::Error("InstantiateEnginenow on '" + Name() +
                   "': Instancepos is not set; the train stays where its template puts it");
        copy = Instantiate(train);
    }
    if (!copy) return;
    // Looks on the copy's root object, so the template has to carry its Engine there.
    Ref<Engine> engine = copy->GetComponent<Engine>();
    if (!engine) {
        Log::Error("InstantiateEnginenow on '" + Name() +
                   "': the root of \"Train\" carries no Engine");
        return;
    }
    // Before the engine's start, which moves the body to this marker.
    engine->MainEnginepositionobject = MainEnginepos;
}
