#pragma once
// The menu advert page. Declared early for the start sequence; the menu-advert work completes
// it (the picture, its fade, the close button and the click).
#include "liveops/AdManager.h"
#include "platform/core/Behaviour.h"

class MenuAdPage : public platform::Behaviour {
  public:
    static inline platform::Ref<MenuAdPage> instance;

    void Awake() override {
        instance = this;
        Object().SetActive(false);
    }
    void DeclareMethods(platform::MethodTable& t) override {
        t.Add("showMenuAd", &MenuAdPage::showMenuAd);
    }

    // Shows the page AdManager.menuAdDelay game seconds later; the timer fires on the hidden page.
    void Open() { CallLater("showMenuAd", AdManager::instance->menuAdDelay); }

  private:
    void showMenuAd() { Object().SetActive(true); }
};
