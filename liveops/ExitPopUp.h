#pragma once
// The Back-key exit dialog, on the kept-alive root, for every scene of the process. Offline and
// with no web view showing, Back opens the game's own dialog and a second Back closes it;
// otherwise Back goes to the web-view bridge, and only closes the dialog when it is open. The
// library's quit dialog handles Back on its own; the two do not know of each other.
#include "platform/core/Behaviour.h"

class ExitPopUp : public platform::Behaviour {
  public:
    static inline platform::Ref<ExitPopUp> instance;
    platform::Ref<platform::SceneObject> ExitInNoNet;  // the dialog, shown or hidden whole
    platform::Ref<platform::SceneObject> PopUp;        // its panel, which springs in
    platform::Ref<platform::SceneObject> YesBtn;       // quits
    platform::Ref<platform::SceneObject> NoBtn;        // stays

    void Awake() override;   // hides the dialog; this object stays active
    void Update() override;  // frame: the Back key
    void DeclareMethods(platform::MethodTable& t) override;

    void NoClick();
    void YesClick();
    [[nodiscard]] bool IsOpen() const { return isNativeExtiOpened; }

  private:
    void OpenDialog();
    bool isNativeExtiOpened = false;
};
