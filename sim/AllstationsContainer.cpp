/*
 * Sets up a level's route from its start and destination station numbers. Awake publishes the
 * instance, reads the gameData tables, shows and turns the start station, and marks either the
 * destination or a named sub-station; Start relies on that result to place the camera and then
 * shows the help and map groups. A table that is too short is logged and the remaining steps still
 * run. Muting the announcements is separate and can be done at any time after the lists are set.
 */
#include "sim/AllstationsContainer.h"

#include <optional>

#include "level/Camfollow.h"
#include "level/UIcontrols.h"
#include "platform/core/LiveRef.h"
#include "platform/core/Log.h"
#include "sim/CheckStation.h"
#include "sim/StationName.h"

using namespace platform;

namespace {

// The entry at `index`, or none when the table is shorter.
template <typename T>
std::optional<T> Entry(const std::vector<T>& table, int index) {
    // An empty result keeps a missing entry apart from a stored 0, which is a valid yaw. The entry
    // is returned as a copy.
    if (index < 0 || static_cast<size_t>(index) >= table.size()) return std::nullopt;
    return table[static_cast<size_t>(index)];
}

std::string TableProblem(const char* table, size_t size, int index) {
    return "level table " + std::string(table) + " has " + std::to_string(size) +
           " entries, entry " + std::to_string(index) + " is needed";
}

}  // namespace

void AllstationsContainer::Awake() {
    Obj = this;
    const int start = MainstationNumber;
    const int dest = DestinationStationNumber;
    // Start and destination are packed into one table index: start 3 and destination 7 give 37, so
    // the rotation table needs at least 38 entries. The index is unique only while destinations
    // stay within 0 to 9; start 3 with destination 12 would give 42, the same as start 4 with
    // destination 2.
    LevelValue = 10 * start + dest;
    // Logged once here; the later steps test gameData again and skip their table reads without
    // another message.
    if (!gameData) Report("gameData (the level tables) is not set; the route is not set up");
    TakeTimerValue();
    FaceStartStation(start);
    if (SceneObject* finish =
            StationAt(_AllstationFinishpoints, "_AllstationFinishpoints", start)) {
        finish->SetActive(false);  // no stop at the start
    }
    if (gameData) {
        auto name = Entry(gameData->DestinationStationName, dest);
        if (name) {
            TargetDestinationName = *name;
        } else {
            Report(TableProblem("DestinationStationName", gameData->DestinationStationName.size(),
                                dest));
        }
    }
    // A sub-station name takes the place of the destination as the target, so only one of the two
    // kinds is marked.
    if (TargetSubStationName.empty()) {
        MarkTarget(dest);
    } else {
        MarkSubStation();
    }
}

void AllstationsContainer::TakeTimerValue() {
    if (!gameData) return;
    // Levels count from 1 and the table from 0: level 1 reads entry 0. Level 0 would give -1,
    // which Entry turns down, so the timer value stays as it was and the problem is logged.
    const int index = UIcontrols::LevelNumber - 1;
    if (auto seconds = Entry(gameData->StationTimervalues, index)) {
        AssignTimervalue = *seconds;
    } else {
        Report(TableProblem("StationTimervalues", gameData->StationTimervalues.size(), index));
    }
}

// The start station and the people take the route's yaw and keep their pitch and roll.
void AllstationsContainer::FaceStartStation(int start) {
    SceneObject* station = StationAt(_Allstations, "_Allstations", start);
    if (!station) return;
    // Kept for Start, which moves the camera here; when the station is missing, this method
    // returns before setting it.
    startStation = station;
    station->SetActive(true);
    std::optional<float> yaw;
    if (gameData) {
        yaw = Entry(gameData->StationRotationValues, LevelValue);
        if (!yaw) {
            Report(TableProblem("StationRotationValues", gameData->StationRotationValues.size(),
                                LevelValue));
        }
    }
    Transform& st = station->GetTransform();
    if (yaw) {
        Vector3 e = st.EulerAngles();
        st.SetEulerAngles({e.x, *yaw, e.z});
    }
    if (SceneObject* people = Peopleobj.TryGet()) {
        Transform& pt = people->GetTransform();
        // The people move to the station even when no yaw was found; in that case both keep the
        // rotation they have in the scene.
        pt.SetPosition(st.Position());
        Vector3 e = pt.EulerAngles();
        if (yaw) pt.SetEulerAngles({e.x, *yaw, e.z});
    } else {
        Report("Peopleobj is missing; no people wait at the start station");
    }
}

void AllstationsContainer::MarkTarget(int dest) {
    SceneObject* finish = StationAt(_AllstationFinishpoints, "_AllstationFinishpoints", dest);
    if (!finish) return;
    auto check = finish->GetComponent<CheckStation>();
    if (!check) {
        return Report("finish point '" + finish->Name() +
                      "' has no CheckStation; the target is not marked");
    }
    if (!check->Finderobj) {
        return Report("finish point '" + finish->Name() +
                      "' has no Finderobj; the target is not marked");
    }
    check->Finderobj->SetActive(true);
}

void AllstationsContainer::MarkSubStation() {
    // The loop does not stop at a match, so every middle station with the target's name is marked.
    for (const auto& ref : _Allmiddlestations) {
        SceneObject* middle = ref.TryGet();
        if (!middle || NameFrom(middle->Name(), 14) != TargetSubStationName) continue;
        auto check = middle->GetComponent<CheckStation>();
        if (!check) continue;  // a middle station may go without one
        if (check->Finderobj) {
            check->Finderobj->SetActive(true);
        } else {
            Report("middle station '" + middle->Name() +
                   "' has no Finderobj; the target is not marked");
        }
    }
}

void AllstationsContainer::Start() {
    // Only the position is copied; the camera object's rotation stays as it is.
    if (Camfollow::Obj && startStation) {
        Camfollow::Obj->GetTransform().SetPosition(startStation->GetTransform().Position());
    }
    // The level number decides, not the digit in the field's name: level 9 shows Level2help and
    // level 8 shows Level3help.
    if (UIcontrols::LevelNumber == 9) ShowHelpGroup(Level2help, "Level2help");
    if (UIcontrols::LevelNumber == 8) ShowHelpGroup(Level3help, "Level3help");
    // The list holds pointers to the fields, so no reference is copied; a group that is not set is
    // skipped without a message.
    for (const auto* group : {&Station, &Substaion, &Mapobjs}) {
        if (*group) (*group)->SetActive(true);
    }
}

void AllstationsContainer::ShowHelpGroup(const Ref<SceneObject>& group, const char* field) {
    UseIfLive(
        group, *this, field, [](SceneObject& o) { o.SetActive(true); },
        "the junction hints of this level stay hidden");
}

// The status is the mute flag itself: true silences the stations and false lets them be heard. A
// missing station is logged and passed over, an empty source slot is just skipped.
void AllstationsContainer::Allstaionsanouncementsstatus(bool status) {
    for (size_t i = 0; i < _Allstationanouncements.size(); ++i) {
        StationAnouncement* station = _Allstationanouncements[i].TryGet();
        if (!station) {
            Report("_Allstationanouncements[" + std::to_string(i) +
                   "] is missing; that station is not " + (status ? "muted" : "unmuted"));
            continue;
        }
        for (const auto& source : station->_Allaudiosources) {
            if (source) source->SetMute(status);
        }
    }
}

SceneObject* AllstationsContainer::StationAt(const std::vector<Ref<SceneObject>>& list,
                                             const char* field, int index) const {
    auto entry = Entry(list, index);
    // An index outside the list and an empty slot end in the same message, and the entry count
    // tells them apart: station 4 of 4 entries is past the end, station 4 of 6 is an empty slot.
    if (entry && *entry) return entry->TryGet();
    Report(std::string(field) + " has no station " + std::to_string(index) + " (" +
           std::to_string(list.size()) + " entries)");
    return nullptr;
}

void AllstationsContainer::Report(const std::string& problem) const {
    Log::Error("SIM: AllstationsContainer on '" + Name() + "': " + problem);
}
