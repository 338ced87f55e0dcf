/*
 * Starts a scale tween on its own object at every enable.
 */
#include "content/scenes/PanelArrive.h"

#include "platform/present/Tween.h"

namespace content {

using namespace platform;

void PanelArrive::OnEnable() {
    // Only x and y start at From; z starts at 1, so depth is not squeezed.
    Tween::ScaleFrom(Ref<SceneObject>(&Object()), {{"scale", Vector3{From, From, 1}},
                                                   {"time", Seconds},
                                                   {"easetype", "easeOutCubic"},
                                                   {"ignoretimescale", true}});
}

}  // namespace content
