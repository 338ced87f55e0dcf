#pragma once
// The train page: the five trains one at a time, a camera gliding to each train's pose, buying a
// locked train with coins or unlocking a marked one by sharing, and selecting an owned train for
// level selection. Trains are 0..4 here and 1..5 in UIcontrols::Engineselected.
//
// Its static key names are the one home of the save model's preference keys: every reader and
// writer names a key through them.
//
// Named-method timers call "ShowUpgradepage" (started by the menu page and level selection),
// "Showupgradetrains", "Unlockforshare" and "Disableit".
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/present/Camera.h"
#include "platform/present/Text.h"

class Menupage;
class Levelselction;

class Upgradepage : public platform::Behaviour {
  public:
    platform::Ref<platform::Camera> _Upgradecam;  // draws the trains; enabled while shown
    std::vector<platform::Ref<platform::SceneObject>> _Alltrains;  // not used by the code
    platform::Ref<platform::SceneObject> Buybtn;                   // buy a locked train
    platform::Ref<platform::SceneObject> Selectbtn;                // select an owned train
    platform::Ref<platform::SceneObject> Sharebuttontounlock;      // share for a marked train
    platform::Ref<platform::Text> _Pricetext;
    platform::Ref<platform::Text> _Storetext;  // the page's coin label
    std::vector<int> _AllTrainPrices;          // coins, per train 0..4

    // ---- Save model key names ----
    static inline const std::string AlltrainsStatus = "AlltrainsStatus";
    static inline const std::string Totallevelsunlocked = "Totallevelsunlocked";
    static inline const std::string Totallevelsplayed = "Totallevelsplayed";
    static inline const std::string Levelsstarsunlocked = "Levelsstarsunlocked";
    static inline const std::string TotalCash = "TotalCash";
    static inline const std::string Tutorialcheck = "Tutorialcheck";
    static inline const std::string Leveltutorialcheck = "Leveltutorialcheck";
    static inline const std::string Handanimshown = "Handanimshown";

    int CurrentTrainIndex = 0;  // the train whose buttons and price show; buying buys it
    platform::Ref<Menupage> _Menupageobj;
    platform::Ref<Levelselction> _Levelselectionobj;
    platform::Ref<platform::SceneObject> Alltrainobj;  // not used by the code
    static inline platform::Ref<Upgradepage> Obj;
    std::vector<int> Shareunlocktrains;             // per train: non-zero when sharing unlocks it
    int currenttrain = 0;                           // not used by the code
    platform::Ref<platform::SceneObject> Handanim;  // the hand hint; only switched off
    std::vector<platform::Ref<platform::SceneObject>> AllCampos;  // per train: the camera's pose
    platform::Ref<platform::SceneObject> Upgradecam;              // the camera object that glides
    platform::Ref<platform::SceneObject> Menucam;     // the menu's camera, off while shown
    platform::Ref<platform::SceneObject> Upgradeset;  // the trains, on while shown
    static inline int Currenttrainnum = 0;            // the train shown, 0..4, kept for the process
    static inline int Upgradepagecount = 0;           // openings in this process; nothing reads it

    void Awake() override;
    void LateUpdate() override;  // the camera glide
    void DeclareMethods(platform::MethodTable& table) override;

    // ---- Page ----
    void ShowUpgradepage();
    void ShowMenu();
    void GotoIngame();  // select the shown train and go on to level selection
    // ---- Trains ----
    void Nextbuttonclicked();
    void Previousbuttonclicked();
    void ShowTrainsNow(int train);
    void CheckTrain(int train);
    void Checkalltrains();       // nothing calls it; leaves the last train's buttons
    void Showupgradetrains() {}  // has no effect
    // ---- Coins and unlocking ----
    void PurchaseTrain();
    void PurchaseSucceded(int train);
    void ShareFunc();
    void AddCash(int num);
    void ShowCashNow();

    static constexpr int TrainCount = 5;

  private:
    void Unlockforshare();
    void Disableit();
    void ButtonSound();
    // Ownership is character `train` of "AlltrainsStatus"; a short string owns nothing more.
    [[nodiscard]] static bool IsOwned(int train);
    static void StoreOwned(int train);

    int Sharetrainindex = -1;  // the train shown at the last share press
};
