// railgame: loads the settings, the preferences store and the content, then runs the frame.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <thread>

#include "app/CommandLine.h"
#include "content/Content.h"
#include "content/LevelStart.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scenes.h"
#include "platform/core/Time.h"
#include "platform/present/InputScript.h"
#include "platform/present/Screen.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "platform/window/WindowApp.h"

using namespace platform;

namespace {

volatile std::sig_atomic_t interrupted = 0;

void OnSignal(int) {
    interrupted = 1;
}

std::string SetUpDataFolder(const CommandLine& cl) {
    if (!cl.dataDir.empty()) Settings::Set("data.folder", cl.dataDir);
    std::string dir = DataFolder::Resolve();
    if (DataFolder::Ensure(dir)) return dir;
    // A folder the game may not write still holds the player's settings and progress to read.
    std::error_code ec;
    return std::filesystem::is_directory(dir, ec) ? dir : "";
}

// A --set key that no setting has is most likely mistyped: it is kept, and told once.
void WarnUnknownSets(const CommandLine& cl) {
    std::set<std::string> told;
    for (const auto& set : cl.sets) {
        std::string key = set.substr(0, set.find('='));
        if (key.empty() || Settings::Has(key) || !told.insert(key).second) continue;
        Log::Warning("APP: --set '" + key +
                     "': no setting has this key (see content/settings.json); it is kept but "
                     "nothing may read it");
    }
}

bool LoadSettings(const CommandLine& cl, const std::string& contentDir) {
    if (contentDir.empty()) {
        Log::Error(
            "APP: cannot find the content folder (content/settings.json); pass --content DIR");
    } else {
        Settings::LoadDefaults(contentDir + "/settings.json");
    }
    WarnUnknownSets(cl);
    // --set first so a --set data.folder is seen, then again after the file so it wins.
    for (const auto& s : cl.sets) Settings::ApplySet(s);
    std::string data = SetUpDataFolder(cl);
    if (!data.empty()) Settings::LoadOverrides(data + "/settings.json");
    bool ok = true;
    for (const auto& s : cl.sets) ok &= Settings::ApplySet(s);
    // Bundled documents (file: addresses) are served from here only.
    std::error_code ec;
    if (!contentDir.empty())
        Settings::Set("content.folder", std::filesystem::absolute(contentDir, ec).string());
    if (!data.empty()) {
        Log::SetFile(data + "/railgame.log");
        Prefs::Open(data + "/prefs.db");
    } else {
        Prefs::Open("");
    }
    return ok;
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (int i = 0; i < Scenes::Count(); ++i) names.push_back(Scenes::NameOf(i));
    return names;
}

std::string SceneList() {
    std::string list;
    for (const auto& name : SceneNames()) list += (list.empty() ? "\"" : ", \"") + name + "\"";
    return list;
}

void StartFirstScene(const CommandLine& cl) {
    if (cl.level > 0) {
        if (!content::StartLevel(cl.level)) Scenes::Load(0);
        return;
    }
    if (cl.scene.empty()) {
        Scenes::Load(0);
        return;
    }
    if (Scenes::IndexOf(cl.scene) < 0) {
        Log::Error("APP: --scene '" + cl.scene + "' is not in the scene list (" + SceneList() +
                   "); starting the first scene");
        Scenes::Load(0);
        return;
    }
    Scenes::Load(cl.scene);
}

void RunLoop(const CommandLine& cl, bool windowed) {
    using clock = std::chrono::steady_clock;
    const double frame = Runtime::FrameTime();
    // Without a frame limit the game runs in real time until it quits or is interrupted.
    const bool realTime = cl.frames < 0;
    auto next = clock::now();
    auto last = next;
    for (long long n = 0; !Runtime::QuitRequested() && !interrupted; ++n) {
        if (cl.frames >= 0 && n >= cl.frames) break;
        if (windowed) WindowApp::PollEvents();
        // A window shows real time: a frame that took long advances the game by what it took.
        double seconds = frame;
        if (windowed && realTime) {
            auto now = clock::now();
            if (n > 0) seconds = std::chrono::duration<double>(now - last).count();
            last = now;
        }
        Runtime::Frame(seconds);
        if (realTime) {
            next +=
                std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(frame));
            // After a slow frame the next one starts now rather than hurrying to catch up.
            next = std::max(next, clock::now());
            std::this_thread::sleep_until(next);
        }
    }
}

// Opens the window unless --headless was given; without a display the game runs headless.
bool OpenWindow(const CommandLine& cl) {
    return !cl.headless && WindowApp::Open(Screen::Width(), Screen::Height());
}

void SaveScreenshot(const CommandLine& cl, bool windowed) {
    if (cl.screenshot.empty()) return;
    if (!windowed) {
        Log::Error("APP: --screenshot needs a window (a display and no --headless); '" +
                   cl.screenshot + "' is not written");
        return;
    }
    WindowApp::SaveScreenshot(cl.screenshot);
}

}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto cl = CommandLine::Parse(argc, argv, error);
    if (!cl) {
        std::cerr << "railgame: " << error << "\n" << CommandLine::Usage();
        return 2;
    }
    std::error_code ec;
    if (!cl->script.empty() &&
        (!std::filesystem::is_regular_file(cl->script, ec) || !std::ifstream(cl->script).good())) {
        std::cerr << "railgame: --script '" << cl->script << "' is not a readable file\n";
        return 2;
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    std::string contentDir =
        cl->contentDir.empty() ? content::FindContentDir(argv[0]) : cl->contentDir;
    LoadSettings(*cl, contentDir);
    // Headless frames have a fixed length, so every run is the same.
    float fixed = Settings::GetFloat("frame.seconds", 1.0f / 60);
    if (fixed > 0) Runtime::SetFrameTime(fixed);

    Screen::SetSize(Settings::GetInt("screen.width", Screen::DefaultWidth),
                    Settings::GetInt("screen.height", Screen::DefaultHeight));
    content::UseContentDir(contentDir);
    content::RegisterAll();
    if (cl->help) {
        std::cout << CommandLine::Help(SceneNames(), content::LevelCount());
        Prefs::Close();
        return 0;
    }
    StartFirstScene(*cl);
    // A script with bad lines still plays its good ones; the errors are in the log.
    if (!cl->script.empty()) InputScript::Load(cl->script).Play();
    bool windowed = OpenWindow(*cl);
    RunLoop(*cl, windowed);
    SaveScreenshot(*cl, windowed);
    WindowApp::Close();
    Log::Info("APP: stopped at frame " + std::to_string(Time::FrameCount()));
    // Routines still waiting (a download in flight) and the scene's objects are released before
    // the store closes, so nothing of the run is left for the process exit to drop.
    Runtime::Reset();
    Prefs::Close();
    return 0;
}
