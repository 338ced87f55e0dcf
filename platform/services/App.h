#pragma once
// The application as the game sees it: quitting, opening addresses, and who it is.
// Main thread only.
#include <string>
#include <vector>

namespace platform {

class App {
  public:
    // Ends the loop after the current frame.
    static void Quit();
    [[nodiscard]] static bool IsQuitting();

    // Opens an http, https or market address with the system (browser or store). Every opened
    // address is recorded. In a window (SetDesktopOpening) it goes to the desktop's opener,
    // xdg-open, as one argument: no shell ever sees it. Other schemes, and addresses with
    // spaces or control characters, log an error and open nothing; returns whether it opened.
    static bool OpenURL(const std::string& url);
    [[nodiscard]] static const std::vector<std::string>& OpenedUrls();
    // The window turns this on; headless runs and tests only record.
    static void SetDesktopOpening(bool on);

    // ---- Identity, from the settings ----
    [[nodiscard]] static std::string PackageIdentifier();  // package.identifier
    [[nodiscard]] static std::string StoreWebHost();       // store.webHost
    // android.useIdentity, on by default: this platform stands in for the Android host.
    [[nodiscard]] static bool IsAndroid();
};

}  // namespace platform
