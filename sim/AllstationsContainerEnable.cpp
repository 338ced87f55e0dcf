// The re-arming of the stations after a stop at a main station that is not the target.
#include "sim/AllstationsContainer.h"
#include "sim/CheckStation.h"
#include "sim/StationName.h"

using namespace platform;

void AllstationsContainer::EnableStationsNow(std::string CurrentStation) {
    for (auto& finish : _AllstationFinishpoints) {
        finish->SetActive(true);
        // The station just served stays off.
        if (NameFrom(finish->Name(), 7) == CurrentStation) finish->SetActive(false);
    }
    for (auto& middle : _Allmiddlestations) {
        middle->SetActive(true);
        if (auto station = middle->GetComponent<CheckStation>()) station->EnableColliderobj();
    }
}
