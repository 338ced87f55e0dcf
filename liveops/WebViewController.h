#pragma once
// The live-operations side of the Android host companion: it hands the host the two web-view
// addresses, asks it for toasts, and takes the host's three messages (OpenLink, ExitApp,
// gamehideWebView), which the bridge delivers by name to this object on the main thread. The
// object's name is the setting host.receiverObject.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/services/HostObject.h"

class WebViewController : public platform::Behaviour {
  public:
    bool showWebView = false;   // a host web view is showing
    bool showExitView = false;  // the host's exit view is showing; nothing sets it
    static inline platform::Ref<WebViewController> instance;

    void Awake() override;
    void DeclareMethods(platform::MethodTable& t) override;

    // ---- Calls into the host (a failing call is raised to the caller) ----
    void LoadDummyUrls();  // the exit address first, then the more-games address
    void ShowToastMsg(const std::string& msg);
    void ShowMoreGames();  // only marks the web view showing
    void BackPressedAction() {}
    void SetToastObj() {}

    // ---- Messages from the host ----
    void OpenLink(const std::string& str);  // the store page of the package `str`
    void ExitApp(const std::string& str);
    void gamehideWebView(const std::string& str);

  private:
    platform::HostObject activityContext;  // declared for the host activity; unused
};
