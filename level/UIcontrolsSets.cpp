// The HUD's sets as data: each table lists the objects one view switches together, in the
// order they are switched. A new HUD object joins a view by one line in its table.
#include "level/UIcontrols.h"

using namespace platform;

// Each entry names its field once.
#define HUD_ITEM(field) (UIcontrols::HudItem{&UIcontrols::field, #field})

const std::vector<UIcontrols::HudItem> UIcontrols::DriveControls = {
    HUD_ITEM(Horizontalset),
    HUD_ITEM(Verticalset),
    HUD_ITEM(Gearobj),
};

const std::vector<UIcontrols::HudItem> UIcontrols::HudButtons = {
    HUD_ITEM(Camerabtn), HUD_ITEM(Pausebtn),  HUD_ITEM(Hornbtn),
    HUD_ITEM(Mapbutton), HUD_ITEM(TimerText),
};

const std::vector<UIcontrols::HudItem> UIcontrols::MapControls = {
    HUD_ITEM(Mapclosebtn),
};

const std::vector<UIcontrols::HudItem> UIcontrols::Panels = {
    HUD_ITEM(Levelcomplete),
    HUD_ITEM(Levelfail),
    HUD_ITEM(Pauseset),
};

const std::vector<UIcontrols::HudItem> UIcontrols::StatusTexts = {
    HUD_ITEM(_Fillamount),     HUD_ITEM(_GotoNextStationobj), HUD_ITEM(_TargetReachedobj),
    HUD_ITEM(_MissionSkipped), HUD_ITEM(_passengerstext),
};

#undef HUD_ITEM

void UIcontrols::SwitchSet(const std::vector<HudItem>& set, bool on) const {
    for (const HudItem& item : set) {
        std::visit([&](auto member) { Switch(this->*member, item.name, on); }, item.member);
    }
}
