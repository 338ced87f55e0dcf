/*
 * Hides the engine models and then shows the one for the selected train, once at creation and
 * again on a debug key press.
 */
#include "sim/CheckEngines.h"

#include "level/UIcontrols.h"
#include "platform/core/Log.h"
#include "platform/present/Input.h"
#include "sim/DebugKeys.h"

using namespace platform;

void CheckEngines::Awake() {
    debugKeys = DebugKeysEnabled();
    ShowSelected();
}

void CheckEngines::Update() {
    if (debugKeys && Input::KeyDown(Key::Space)) ShowSelected();
}

void CheckEngines::ShowSelected() {
    for (auto& model : _Allobjects) model->SetActive(false);
    // The selection is 1-based: train 3 shows _Allobjects[2], while 0 or a number beyond the list
    // leaves the models hidden.
    const int train = UIcontrols::Engineselected - 1;
    if (train < 0 || train >= static_cast<int>(_Allobjects.size())) {
        Log::Error("CheckEngines on '" + Name() + "': _Allobjects holds " +
                   std::to_string(_Allobjects.size()) + " models; train " +
                   std::to_string(train + 1) + " has none");
        return;
    }
    _Allobjects[train]->SetActive(true);
}
