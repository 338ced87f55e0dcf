/*
 * Starts the two entrance tweens of a pop-up, one for the panel and one for a button.
 */
#include "liveops/PopUpEntrance.h"

#include "platform/present/Tween.h"

using namespace platform;

void PopUpEntrance::PanelIn(const Ref<SceneObject>& panel) {
    // A panel reopened in mid-flight would otherwise settle wherever the earlier tween had left
    // it.
    panel->GetTransform().SetLocalPosition({0, 0, 0});
    Tween::MoveFrom(panel, {{"y", 1000.0f},
                            {"time", 0.4f},
                            {"easetype", "spring"},
                            {"islocal", true},
                            {"delay", 0.0f},
                            {"ignoretimescale", true}});
}

// Nothing resets the scale here, unlike the position in PanelIn, so the button must already have
// its full scale when this is called.
void PopUpEntrance::ButtonInLate(const Ref<SceneObject>& button, float delaySeconds) {
    Tween::ScaleFrom(button, {{"x", 0.0f},
                              {"y", 0.0f},
                              {"time", 0.5f},
                              {"delay", delaySeconds},
                              {"easetype", "spring"},
                              {"ignoretimescale", true}});
}
