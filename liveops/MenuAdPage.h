#pragma once
// The full-screen menu advert: the picture the menu-advert document names, shown once per process
// AdManager.menuAdDelay game seconds after the menu scene opens, its close button springing in
// 2.5 s later. A tap on the picture opens AdManager.MenuAdLinkTo and closes the page.
#include "platform/core/Behaviour.h"
#include "platform/present/Image.h"

class MenuAdPage : public platform::Behaviour {
  public:
    platform::Ref<platform::Image> MenuAdImg;       // the advert picture
    platform::Ref<platform::SceneObject> CloseBtn;  // the page's close button
    static inline platform::Ref<MenuAdPage> instance;

    void Awake() override;
    void DeclareMethods(platform::MethodTable& t) override;

    // Shows the page AdManager.menuAdDelay game seconds later; the timer fires on the hidden page.
    void Open();
    void Close();
    void MenuAdClick();
    void SetMenuAdTexture();  // puts AdManager.menuAdImg on the page

  private:
    void showMenuAd();
};
