// The HUD's map view: an orthographic top-down camera replaces the driving view; one finger pans
// it, two fingers or the zoom buttons change its size. The train and the countdown go on.
#include <algorithm>
#include <cmath>

#include "level/Camfollow.h"
#include "level/UIcontrols.h"
#include "platform/core/Vector2.h"
#include "platform/present/Input.h"
#include "sim/Engine.h"

using namespace platform;

namespace {

constexpr float MinSize = 3000;  // orthographic size range of the map camera, units
constexpr float MaxSize = 7000;
constexpr float DeadZone = 5;   // pixels around the pan's starting point
constexpr float PanFactor = 5;  // units per pixel
constexpr float MinX = -5000, MaxX = 5000, MinZ = -9000, MaxZ = -1000;  // the pan box

}  // namespace

void UIcontrols::Showmap() {
    if (!Mapcamera) return Missing("Mapcamera (Camfollow.Mapcamera)", "the map view");
    SwitchSet(DriveControls, false);
    SwitchSet(HudButtons, false);
    SwitchSet(MapControls, true);
    Mapcamera->SetEnabled(true);
    Engine* train = Train("the map view");
    if (_Camfollow && _Camfollow->Camview == 2 && train) {
        if (train->InteriorCamera)
            EnableCamera(train->InteriorCamera->GetComponent<Camera>(), "Engine.InteriorCamera",
                         false);
    } else {
        EnableCamera(Maincameracomponent, "Maincameracomponent", false);
    }
    Switch(Attachenginetextobj, "Attachenginetextobj", false);
}

// A map left on would block the throttle and the levers, and cover the result panels.
void UIcontrols::CloseMapCamera() {
    Ispinching = false;
    Dragnow = false;
    if (!Mapcamera || !Mapcamera->IsEnabled()) return;
    Mapcamera->SetEnabled(false);
    // The map took the cab camera's place; it is there again when the cab shows next.
    Engine* train = Train("closing the map");
    if (_Camfollow && _Camfollow->Camview == 2 && train && train->InteriorCamera)
        EnableCamera(train->InteriorCamera->GetComponent<Camera>(), "Engine.InteriorCamera", true);
}

void UIcontrols::Hidemap() {
    SwitchSet(HudButtons, true);
    SwitchSet(MapControls, false);
    if (Mapcamera) Mapcamera->SetEnabled(false);
    Ispinching = false;
    Engine* train = Train("closing the map");
    if (_Camfollow && _Camfollow->Camview == 2 && train) {
        if (train->InteriorCamera)
            EnableCamera(train->InteriorCamera->GetComponent<Camera>(), "Engine.InteriorCamera",
                         true);
    } else {
        SwitchSet(DriveControls, true);
        EnableCamera(Maincameracomponent, "Maincameracomponent", true);
    }
    if (train && !train->isEngineattached) Switch(Attachenginetextobj, "Attachenginetextobj", true);
}

// The pan offset is measured from where the camera was when the drag began.
void UIcontrols::Movemapcamera() {
    if (!Mapcamera || !Mapcamera->IsEnabled()) return;
    Pinchzoom();
    if (Input::TouchCount() != 1) return;
    const Touch& touch = Input::GetTouch(0);
    const Vector3 at{touch.position.x, touch.position.y, 0};
    Transform& cam = Mapcamera->GetTransform();
    if (touch.phase == TouchPhase::Began && !Dragnow) {
        Dragnow = true;
        pos1 = pos2 = at;
    } else if (touch.phase == TouchPhase::Moved && Dragnow) {
        pos2 = at;
        if (std::fabs(pos2.x - pos1.x) > DeadZone || std::fabs(pos2.y - pos1.y) > DeadZone) {
            Currentpos.y = cam.Position().y;
            Currentpos.x = std::clamp(Initialpos.x - (pos2.y - pos1.y) * PanFactor, MinX, MaxX);
            Currentpos.z = std::clamp(Initialpos.z + (pos2.x - pos1.x) * PanFactor, MinZ, MaxZ);
            cam.SetPosition(Currentpos);
        }
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
        Dragnow = false;
        pos1 = pos2 = Vector3::Zero();
        Initialpos = cam.Position();
    }
}

// The running sum starts from the camera's size when a pinch begins and stays within the size
// range, so a pinch neither snaps to a limit nor has to unwind past one.
void UIcontrols::Pinchzoom() {
    if (Input::TouchCount() != 2) {
        Ispinching = false;
        return;
    }
    if (!Ispinching) {
        Ispinching = true;
        valuetobadded = Mapcamera->OrthographicSize();
    }
    const Touch& a = Input::GetTouch(0);
    const Touch& b = Input::GetTouch(1);
    const float before =
        ((a.position - a.deltaPosition) - (b.position - b.deltaPosition)).Magnitude();
    const float now = (a.position - b.position).Magnitude();
    valuetobadded = std::clamp(valuetobadded + (before - now) * orthoZoomSpeed, MinSize, MaxSize);
    SetMapSize(valuetobadded);
}

// The button names are the other way round: "Zoomin" shows more of the map.
void UIcontrols::ZoomIn() {
    if (Mapcamera) SetMapSize(Mapcamera->OrthographicSize() + 1000);
}

void UIcontrols::ZoomOut() {
    if (Mapcamera) SetMapSize(Mapcamera->OrthographicSize() - 1000);
}

void UIcontrols::SetMapSize(float size) {
    valuetobadded = std::clamp(size, MinSize, MaxSize);
    Mapcamera->SetOrthographicSize(valuetobadded);
}
