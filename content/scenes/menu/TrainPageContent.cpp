// Sections: prices and places; the trains' set and the camera poses; the page's controls.
#include "content/scenes/menu/TrainPageContent.h"

#include <string>

#include "content/train/EngineModels.h"
#include "content/ui/Kit.h"
#include "frontend/Upgradepage.h"
#include "platform/present/Button.h"
#include "platform/present/Camera.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/UIRect.h"

namespace content {

using namespace platform;

namespace {

// Stands and camera poses both take their places from this, so changing it moves them together;
// the overview offset is a fixed number and has to be adjusted by hand.
constexpr float Spacing = 60;                       // units between two trains' stands
constexpr Vector3 CameraFromTrain{11, 4, 15};       // a three-quarter view of the nose
constexpr Vector3 OverviewFromFirst{120, 45, -90};  // where the camera waits, above the row
constexpr Color Ground{0.3f, 0.42f, 0.3f}, Stand{0.45f, 0.45f, 0.5f}, Rail{0.25f, 0.2f, 0.18f};

// The rotation that makes something at `from` look towards `to`. The two points must differ, or
// there is no direction to look in.
Quaternion Facing(Vector3 from, Vector3 to) {
    return Quaternion::LookRotation(to - from);
}

// Builds the row under one root, which is switched off until something activates it. The stands
// are placed relative to that root, so they use Spacing alone, and must agree with TrainAt, which
// gives the same places in world units.
void Trains(const std::vector<Ref<SceneObject>>& poses, Upgradepage& page) {
    auto set = platform::Build("Upgradeset").At(TrainsOrigin).Active(false);
    // Centred under the middle train, at 120, and 480 long, so the ground runs well past the first
    // and last stands at 0 and 240.
    set.Child("Ground")
        .At({Spacing * 2, -3, 0})
        .Scale({Spacing * 8, 2, 200})
        .Add<MeshRenderer>(PrimitiveShape::Cube, Ground);
    for (int i = 0; i < Upgradepage::TrainCount; ++i) {
        auto stand = set.Child("Train" + std::to_string(i)).At({Spacing * i, 0, 0});
        stand.Child("Stand")
            .At({0, -2.1f, 0})
            .Scale({9, 0.3f, 20})
            .Add<MeshRenderer>(PrimitiveShape::Cylinder, Stand);
        for (float x : {-0.8f, 0.8f}) {
            stand.Child("Rail")
                .At({x, -1.85f, 0})
                .Scale({0.2f, 0.2f, 20})
                .Add<MeshRenderer>(PrimitiveShape::Cube, Rail);
        }
        EngineModelSet models = EngineModels::Build(stand);
        // EngineModels::Build puts all five models on the stand with the first one active. This
        // leaves just the stand's own model showing: on stand 3, model 3 is turned on and 0, 1, 2
        // and 4 are turned off.
        for (int m = 0; m < EngineModels::Count; ++m)
            models.models[static_cast<size_t>(m)]->SetActive(m == i);
        // Pushed in train order, so the index is the train number, as in the poses, prices and
        // share marks.
        page._Alltrains.push_back(stand);
    }
    // Two fields of the page refer to the same root object, so switching either one switches the
    // whole row.
    page.Upgradeset = set;
    page.Alltrainobj = set;
    page.AllCampos = poses;
}

// One pose object per train, holding a position and rotation for the camera to take. They hang
// under a holder of their own and not under the train set, so they do not depend on the set being
// active.
std::vector<Ref<SceneObject>> Poses() {
    auto holder = platform::Build("AllCampos");
    std::vector<Ref<SceneObject>> poses;
    for (int i = 0; i < Upgradepage::TrainCount; ++i) {
        // World positions, as the holder is not moved. For train 2 the stand is at x -19880 and
        // the camera at (-19869, 4, 15), looking at a point one unit in front of the train's
        // centre.
        Vector3 train = TrainPageContent::TrainAt(i), at = train + CameraFromTrain;
        poses.push_back(holder.Child("Campos" + std::to_string(i))
                            .At(at)
                            .Euler(Facing(at, train + Vector3{0, 0, 1}).EulerAngles()));
    }
    return poses;
}

// Starts at x -19880, level with train 2, 45 up and 90 behind the row, and looks down at that
// middle train.
void Camera3d(Upgradepage& page) {
    Vector3 at = TrainPageContent::TrainAt(0) + OverviewFromFirst;
    auto cam = platform::Build("Upgradecam")
                   .At(at)
                   .Euler(Facing(at, TrainPageContent::TrainAt(2)).EulerAngles());
    cam.Add<Camera>(CameraSettings{.fieldOfView = 50, .farClip = 600, .depth = 1});
    // Off from the start, so this camera draws nothing until it is enabled; the object itself
    // stays active.
    cam.Get<Camera>()->SetEnabled(false);
    page._Upgradecam = cam.Get<Camera>();
    page.Upgradecam = cam;
}

ObjectBuilder Bound(const ObjectBuilder& parent, const kit::ButtonDef& def,
                    const Ref<Upgradepage>& target, const std::string& method) {
    auto b = kit::UiButton(parent, def);
    b.Get<Button>()->Bind(target, method);
    return b;
}

void Controls(const ObjectBuilder& ui, Upgradepage& page) {
    Ref<Upgradepage> self(&page);
    const Vector2 arrow{120, 120}, action{420, 110};
    const Vector3 actionAt{0, -270, 0};
    kit::Label(ui, {.name = "Title",
                    .text = "CHOOSE YOUR TRAIN",
                    .at = {0, 300, 0},
                    .size = kit::TitleSize,
                    .box = {700, 0}});
    page._Storetext = kit::Coins(ui, "Coins", {470, 300, 0}, "0");
    Bound(ui,
          {.name = "Trainbackbtn",
           .label = "BACK",
           .at = {-530, 300, 0},
           .size = {160, 96},
           .role = kit::Role::Secondary},
          self, "ShowMenu");
    Bound(ui,
          {.name = "Prevtrainbtn",
           .label = "<",
           .at = {-540, 0, 0},
           .size = arrow,
           .role = kit::Role::Secondary},
          self, "Previousbuttonclicked");
    Bound(ui,
          {.name = "Nexttrainbtn",
           .label = ">",
           .at = {540, 0, 0},
           .size = arrow,
           .role = kit::Role::Secondary},
          self, "Nextbuttonclicked");
    // SELECT, BUY and SHARE TO UNLOCK share one place and size. None is turned off here, so the
    // page, which keeps a reference to each, has to choose the one that fits the train.
    page.Selectbtn =
        Bound(ui, {.name = "Selecttrainbtn", .label = "SELECT", .at = actionAt, .size = action},
              self, "GotoIngame");
    auto buy = Bound(ui, {.name = "Buytrainbtn", .label = "BUY", .at = actionAt, .size = action},
                     self, "PurchaseTrain");
    // A child of the BUY button, so the price shows and hides with it.
    page._Pricetext = kit::Coins(buy, "Price", {0, 100, 0}, "0", kit::TitleSize);
    page.Buybtn = buy;
    page.Sharebuttontounlock = Bound(ui,
                                     {.name = "Sharetrainbtn",
                                      .label = "SHARE TO UNLOCK",
                                      .at = actionAt,
                                      .size = action,
                                      .role = kit::Role::Secondary},
                                     self, "ShareFunc");
    page.Handanim = &kit::Label(ui, {.name = "Handanim",
                                     .text = "TAP SELECT TO DRIVE",
                                     .at = {0, -190, 0},
                                     .colour = kit::colour::Hint})
                         ->Object();
}

}  // namespace

// Indexed by train number, so the list needs one entry for each of Upgradepage::TrainCount trains.
const std::vector<int>& TrainPageContent::Prices() {
    static const std::vector<int> prices = {0, 3000, 8000, 12000, 20000};
    return prices;
}

// Same index as Prices. Only train 3, priced at 12000, carries a mark.
const std::vector<int>& TrainPageContent::ShareMarks() {
    static const std::vector<int> marks = {0, 0, 0, 1, 0};
    return marks;
}

// Train 3, for example, stands at -20000 + 3 * 60 = -19820 on x, with y and z at 0.
Vector3 TrainPageContent::TrainAt(int train) {
    return TrainsOrigin + Vector3{Spacing * static_cast<float>(train), 0, 0};
}

void TrainPageContent::Build(MenuParts& parts) {
    auto canvas = kit::Screen(parts.ui, "UpgradeCanvas", 2);
    auto ui = canvas.Child("Upgradepage");
    ui.Add<UIRect>(kit::Reference);
    std::vector<Ref<SceneObject>> poses = Poses();
    ui.With<Upgradepage>([&](Upgradepage& page) {
        page._AllTrainPrices = Prices();
        page.Shareunlocktrains = ShareMarks();
        // Filled by an earlier build step; the menu camera has to be in MenuParts by now.
        page.Menucam = parts.menucam;
        Trains(poses, page);
        Camera3d(page);
        Controls(ui, page);
    });
    parts.upgradepage = ui.Get<Upgradepage>();
}

}  // namespace content
