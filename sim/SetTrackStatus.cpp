/*
 * Switches a group of junctions or puts them back, in list order. CheckTracksStatusNow picks the
 * direction from _trackstatus, and both directions run through ForEachJunction, which skips
 * entries that are not there.
 */
#include "sim/SetTrackStatus.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/present/MeshRenderer.h"

using namespace platform;

void SetTrackStatus::Start() {
    // The marker is optional, and only its renderer is turned off; the object itself stays.
    if (auto marker = GetComponent<MeshRenderer>()) marker->SetEnabled(false);
}

void SetTrackStatus::SetTracksnow() {
    ForEachJunction("SetTracksnow", [](CheckJunction& j) { j.SetJuntctionNow(); });
}

void SetTrackStatus::ResetTracksNow() {
    ForEachJunction("ResetTracksNow", [](CheckJunction& j) { j.ResetJunctionNow(); });
}

void SetTrackStatus::CheckTracksStatusNow() {
    if (_trackstatus == Trackstatus::Set) {
        SetTracksnow();
    } else {
        ResetTracksNow();
    }
}

// A missing entry is reported and skipped; the rest of the group still switches.
template <typename F>
void SetTrackStatus::ForEachJunction(const char* operation, F&& f) {
    // With entries 0 and 2 present and 1 missing, junctions 0 and 2 switch and the log names index
    // 1.
    for (size_t i = 0; i < CheckJunctionstatusObjs.size(); ++i) {
        if (CheckJunction* junction = CheckJunctionstatusObjs[i].TryGet()) {
            f(*junction);
            continue;
        }
        Log::Error("SIM: SetTrackStatus." + std::string(operation) + " on '" + Name() +
                   "': CheckJunctionstatusObjs[" + std::to_string(i) +
                   "] is missing; set it to a junction or remove the entry");
    }
}
