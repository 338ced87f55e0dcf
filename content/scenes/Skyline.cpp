/*
 * Builds a closed wall of hilltops as a single mesh and keeps it centred on the main camera. The
 * mesh is made on the first build and shared by later ones. Each late frame moves the ring
 * sideways with the camera but leaves its height alone.
 */
#include "content/scenes/Skyline.h"

#include <cmath>
#include <vector>

#include "platform/core/Builder.h"
#include "platform/present/Mesh.h"
#include "platform/present/MeshRenderer.h"

namespace content {

using namespace platform;

namespace {

constexpr int Steps = 96;
constexpr Color Hills{0.42f, 0.52f, 0.45f};

// Heights of the hilltops round the ring, units: a few long swells and some shorter ones.
float HeightAt(float a) {
    // Whole multiples of the angle make the heights match where the ring closes. The swells add up
    // to 175 at most, so tops stay between -15 and 335, above the band's foot at -30.
    return 160 + 90 * std::sin(3 * a) + 55 * std::sin(7 * a + 1.3f) + 30 * std::sin(13 * a + 0.4f);
}

std::shared_ptr<const Mesh> Band() {
    std::vector<Vector3> v;
    std::vector<int> t;
    // Runs to Steps inclusive: the last column repeats the first one's place, which closes the
    // ring without wrapping indices.
    for (int i = 0; i <= Steps; ++i) {
        float a = 2 * 3.14159265f * static_cast<float>(i) / Steps;
        float x = std::cos(a) * Skyline::Radius, z = std::sin(a) * Skyline::Radius;
        v.push_back({x, -30, z});
        v.push_back({x, HeightAt(a), z});
        if (i == 0) continue;
        int p = 2 * (i - 1), q = 2 * i;
        // Two triangles per step; the first step gives 0, 2, 3 and 0, 3, 1. This order turns the
        // faces inward, towards the camera.
        t.insert(t.end(), {p, q, q + 1, p, q + 1, p + 1});
    }
    return Mesh::Create("Skyline", std::move(v), std::move(t));
}

}  // namespace

void Skyline::Build() {
    static const auto band = Band();
    platform::Build("Skyline").Add<MeshRenderer>(band, Hills).Add<Skyline>();
}

void Skyline::LateUpdate() {
    // Looked up again each frame until a camera exists, so the ring may be built before it.
    if (!camera) camera = SceneObject::FindWithTag("MainCamera");
    if (!camera) return;
    Vector3 at = camera->GetTransform().Position();
    GetTransform().SetPosition({at.x, 0, at.z});
}

}  // namespace content
