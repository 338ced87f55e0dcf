// Frames per second of the desktop window at 1280 × 720, drawn in software (Mesa's llvmpipe
// under Xvfb). Skipped without a display.
// - LevelFrame, a synthetic level-sized scene: a track of rails and sleepers across a ground,
//   trees, stations, four trains of six cars, a HUD of quads, sprites and 3D text seen by an
//   orthographic camera, and an overlay canvas of texts and buttons. The player's train moves and
//   the camera follows it, so every frame draws a new view.
// - RealLevelFrame: level 2 as `railgame --level 2` plays it, after the same first 100 frames.
// LP_NUM_THREADS sets llvmpipe's raster threads (all cores by default). Besides the rate, each
// reports raster_ms: the CPU time llvmpipe's raster threads spent per frame, which a busy
// machine disturbs far less than the rate, and draws: the draw calls of the last frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/Content.h"
#include "content/ContentData.h"
#include "content/LevelStart.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Builder.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/present/AudioListener.h"
#include "platform/present/AudioSource.h"
#include "platform/present/Button.h"
#include "platform/present/Camera.h"
#include "platform/present/Canvas.h"
#include "platform/present/CanvasScaler.h"
#include "platform/present/ClipSynth.h"
#include "platform/present/Image.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/Screen.h"
#include "platform/present/SpriteRenderer.h"
#include "platform/present/Text.h"
#include "platform/present/TextMesh.h"
#include "platform/present/UIHitTester.h"
#include "platform/present/UIRect.h"
#include "platform/services/Prefs.h"
#include "platform/services/Settings.h"
#include "platform/window/WindowApp.h"

using namespace platform;

namespace {

constexpr float TrackLength = 600;  // units along +z

// Drives the train along the track and keeps the camera behind it.
class Drive : public Behaviour {
  public:
    Ref<SceneObject> camera;
    void Update() override {
        float z = std::fmod(static_cast<float>(Time::Now()) * 20.0f, TrackLength - 60) + 10;
        GetTransform().SetPosition({0, 0.5f, z});
        camera->GetTransform().SetPosition({6, 5, z - 14});
        camera->GetTransform().LookAt({0, 1, z + 10});
    }
};

// Every sleeper of the track in one generated mesh, as content builds its track beds.
std::shared_ptr<const Mesh> Sleepers() {
    std::vector<Vector3> v;
    std::vector<int> t;
    for (int i = 0; i < static_cast<int>(TrackLength); ++i) {
        float z = static_cast<float>(i);
        int base = static_cast<int>(v.size());
        for (float y : {0.0f, 0.15f}) {
            for (Vector3 c : {Vector3{-1.2f, y, z}, Vector3{1.2f, y, z}, Vector3{1.2f, y, z + 0.3f},
                              Vector3{-1.2f, y, z + 0.3f}}) {
                v.push_back(c);
            }
        }
        const int faces[] = {4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4, 3, 7, 6, 3, 6, 2};
        for (int f : faces) t.push_back(base + f);
    }
    return Mesh::Create("sleepers", std::move(v), std::move(t));
}

void BuildWorld() {
    Build("Ground")
        .At({0, 0, TrackLength / 2})
        .Scale({60, 1, 70})
        .Add<MeshRenderer>(PrimitiveShape::Plane, Color{0.35f, 0.6f, 0.3f});
    Build("Sleepers").At({0, 0.01f, 0}).Add<MeshRenderer>(Sleepers(), Color{0.4f, 0.3f, 0.2f});
    for (int i = 0; i < 60; ++i) {
        for (float x : {-0.75f, 0.75f}) {
            Build("Rail")
                .At({x, 0.25f, 5.0f + 10.0f * static_cast<float>(i)})
                .Scale({0.1f, 0.15f, 10})
                .Add<MeshRenderer>(PrimitiveShape::Cube, Color{0.6f, 0.6f, 0.65f});
        }
    }
    for (int i = 0; i < 200; ++i) {
        float side = i % 2 == 0 ? -1.0f : 1.0f;
        float x = side * (8.0f + static_cast<float>((i * 37) % 40)),
              z = static_cast<float>(i) * 3.0f;
        Build("Trunk")
            .At({x, 1, z})
            .Scale({0.4f, 1, 0.4f})
            .Add<MeshRenderer>(PrimitiveShape::Cylinder, Color{0.45f, 0.3f, 0.15f});
        Build("Crown")
            .At({x, 3, z})
            .Scale({2.5f, 2.5f, 2.5f})
            .Add<MeshRenderer>(PrimitiveShape::Sphere, Color{0.2f, 0.5f, 0.2f});
    }
    for (int s = 0; s < 5; ++s) {
        float z = 60.0f + 120.0f * static_cast<float>(s);
        Build("Platform")
            .At({4, 0.5f, z})
            .Scale({4, 1, 40})
            .Add<MeshRenderer>(PrimitiveShape::Cube, Color::Gray());
        Build("Roof")
            .At({4.5f, 4.5f, z})
            .Scale({5, 0.3f, 30})
            .Add<MeshRenderer>(PrimitiveShape::Cube, Color{0.7f, 0.2f, 0.2f});
        for (int p = 0; p < 6; ++p) {
            Build("Pillar")
                .At({5, 2.5f, z - 12 + 5.0f * static_cast<float>(p)})
                .Scale({0.3f, 2, 0.3f})
                .Add<MeshRenderer>(PrimitiveShape::Cylinder, Color::White());
        }
    }
}

ObjectBuilder Train(const std::string& name, Vector3 at) {
    auto train = Build(name).At(at);
    for (int car = 0; car < 6; ++car) {
        auto body = train.Child("Car").At({0, 1, -13.0f * static_cast<float>(car)});
        body.Child("Body")
            .Scale({2.6f, 2.8f, 12})
            .Add<MeshRenderer>(PrimitiveShape::Cube, Color{0.2f, 0.3f, 0.7f});
        for (float wz : {-4.0f, 4.0f}) {
            for (float wx : {-1.1f, 1.1f}) {
                body.Child("Wheel")
                    .At({wx, -1, wz})
                    .Euler({0, 0, 90})
                    .Scale({0.9f, 0.1f, 0.9f})
                    .Add<MeshRenderer>(PrimitiveShape::Cylinder, Color::Black());
            }
        }
    }
    return train;
}

void BuildHud() {
    Build("HudCamera")
        .At({1000, 0, -10})
        .Add<Camera>(CameraSettings{
            .projection = Projection::Orthographic, .orthographicSize = 5, .depth = 1});
    Texture picture = Texture::Create("icon", 64, 64);
    for (int i = 0; i < 10; ++i) {
        float x = 994.0f + 1.3f * static_cast<float>(i);
        Build("HudButton")
            .At({x, -4, 0})
            .Scale({1, 1, 1})
            .Add<MeshRenderer>(PrimitiveShape::Quad, Color{0.9f, 0.9f, 0.2f});
        Build("HudIcon").At({x, 4, 0}).Add<SpriteRenderer>(Sprite::FromTexture(picture),
                                                           Color::White());
    }
    for (int i = 0; i < 12; ++i) {
        Build("HudText")
            .At({994.0f + static_cast<float>(i), 3.0f - 0.4f * static_cast<float>(i % 3), 0})
            .Add<TextMesh>("00:" + std::to_string(10 + i), Color::White(), 0.4f);
    }
    auto canvas =
        Build("Canvas").Add<Canvas>().Add<UIHitTester>().Add<CanvasScaler>(Vector2{800, 480}, 0.5f);
    for (int i = 0; i < 6; ++i) {
        auto button =
            canvas.Child("Button").At({-300.0f + 120.0f * static_cast<float>(i), -200, 0});
        button.Add<UIRect>(Vector2{100, 40})
            .Add<Image>(Sprite{}, Color{0.2f, 0.6f, 0.9f})
            .Add<Button>();
        button.Child("Label")
            .Add<UIRect>(Vector2{100, 40})
            .Add<Text>("Button " + std::to_string(i), Color::White(), 18);
    }
    canvas.Child("Title")
        .At({0, 200, 0})
        .Add<UIRect>(Vector2{400, 40})
        .Add<Text>("STATION REACHED!", Color::White(), 30);
}

// Seconds on a CPU of this process's llvmpipe raster threads so far (Linux scheduler figures).
double RasterSeconds() {
    double total = 0;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        if (!name.starts_with("llvmpipe")) continue;
        long long nanoseconds = 0;
        std::ifstream(task.path() / "schedstat") >> nanoseconds;
        total += static_cast<double>(nanoseconds) * 1e-9;
    }
    return total;
}

// Plays `untimed` window frames, then one a round, and counts the rounds as frames a second.
void PlayFrames(benchmark::State& state, int untimed) {
    for (int i = 0; i < untimed; ++i) {
        WindowApp::PollEvents();
        Runtime::Frame();
    }
    double rasterBefore = RasterSeconds();
    for (auto _ : state) {
        WindowApp::PollEvents();
        Runtime::Frame();
    }
    double frames = static_cast<double>(state.iterations());
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["draws"] = WindowApp::DrawCalls();
    state.counters["raster_ms"] = (RasterSeconds() - rasterBefore) * 1e3 / std::max(frames, 1.0);
}

void LevelFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Runtime::Reset();
    if (!WindowApp::Open(1280, 720)) {
        state.SkipWithError(
            "no display: run under Xvfb (Xvfb :97 -screen 0 1280x720x24, DISPLAY=:97)");
        return;
    }
    auto camera =
        Build("MainCamera").Add<Camera>(CameraSettings{.fieldOfView = 60, .farClip = 400});
    camera.Add<AudioListener>();
    BuildWorld();
    auto player = Train("Player", {0, 0.5f, 10});
    player.With<Drive>([&](Drive& d) { d.camera = camera; });
    player.Add<AudioSource>(AudioSourceSettings{
        .clip = ClipSynth::EngineHum("hum", 55, 4), .loop = true, .playOnAwake = true});
    for (int i = 1; i <= 3; ++i)
        Train("AI", {i % 2 == 0 ? 6.0f : -6.0f, 0.5f, 150.0f * static_cast<float>(i)});
    BuildHud();
    PlayFrames(state, 3);
    state.counters["objects"] = Runtime::ObjectCount();
    WindowApp::Close();
    Runtime::Reset();
}
BENCHMARK(LevelFrame)->Unit(benchmark::kMillisecond)->MinTime(3)->UseRealTime();

void RealLevelFrame(benchmark::State& state) {
    constexpr int Width = 1280, Height = 720, FirstFrames = 100;
    Log::SetEcho(false);
    Runtime::Reset();
    Prefs::Close();
    Settings::Reset();
    if (!Settings::LoadDefaults(content::ContentData::Folder() + "/settings.json")) {
        state.SkipWithError("the default settings did not load");
        return;
    }
    content::RegisterAll();
    Screen::SetSize(Width, Height);
    if (!WindowApp::Open(Width, Height)) {
        state.SkipWithError(
            "no display: run under Xvfb (Xvfb :97 -screen 0 1280x720x24, DISPLAY=:97)");
        return;
    }
    if (!content::StartLevel(2)) {
        state.SkipWithError("level 2 did not start");
        WindowApp::Close();
        return;
    }
    PlayFrames(state, FirstFrames);
    WindowApp::Close();
    Runtime::Reset();
    Prefs::Close();
    Settings::Reset();
}
BENCHMARK(RealLevelFrame)->Unit(benchmark::kMillisecond)->Iterations(800)->UseRealTime();

}  // namespace
