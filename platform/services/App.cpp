#include "platform/services/App.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/PrintableText.h"
#include "platform/services/Settings.h"

extern char** environ;

namespace platform {
namespace {

struct AppState {
    bool hooked = false;
    bool desktop = false;
    std::vector<std::string> opened;
};

AppState& State() {
    static AppState state;
    if (!state.hooked) {
        state.hooked = true;
        Runtime::AddResetHook([] { State() = AppState{}; });
    }
    return state;
}

// Why `url` may not be opened, or "" when it may.
std::string Refusal(const std::string& url) {
    for (unsigned char c : url) {
        if (c <= 0x20 || c == 0x7f) return "it holds a space or control character";
    }
    std::string lower = url;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* scheme : {"http://", "https://", "market://"}) {
        if (lower.rfind(scheme, 0) == 0 && lower.size() > std::string(scheme).size()) return "";
    }
    return "only http, https and market addresses are opened";
}

// posix_spawnp with an argument vector: the address reaches the opener as one argument.
void OpenOnDesktop(const std::string& url) {
    std::string program = "xdg-open";
    char* argv[] = {program.data(), const_cast<char*>(url.c_str()), nullptr};
    pid_t child = 0;
    int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (failed != 0) {
        Log::Error("APP: cannot start xdg-open to open '" + url + "': install xdg-utils");
        return;
    }
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
}

}  // namespace

void App::Quit() {
    Runtime::Quit();
}
bool App::IsQuitting() {
    return Runtime::QuitRequested();
}

bool App::OpenURL(const std::string& url) {
    std::string why = Refusal(url);
    if (!why.empty()) {
        Log::Error("APP: not opening '" + PrintableText(url) + "': " + why);
        return false;
    }
    AppState& s = State();
    s.opened.push_back(url);
    if (s.desktop) OpenOnDesktop(url);
    return true;
}

const std::vector<std::string>& App::OpenedUrls() {
    return State().opened;
}
void App::SetDesktopOpening(bool on) {
    State().desktop = on;
}

std::string App::PackageIdentifier() {
    return Settings::GetString("package.identifier", "com.example.railgame");
}

std::string App::StoreWebHost() {
    return Settings::GetString("store.webHost", "store.example.invalid");
}

bool App::IsAndroid() {
    return Settings::GetBool("android.useIdentity", true);
}

}  // namespace platform
