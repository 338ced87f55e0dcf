#include "platform/window/MeshCache.h"

#include <algorithm>
#include <array>
#include <bit>
#include <unordered_map>

namespace platform {
namespace {

using Bits = std::array<std::uint32_t, 3>;

Bits BitsOf(Vector3 v) {
    return {std::bit_cast<std::uint32_t>(v.x), std::bit_cast<std::uint32_t>(v.y),
            std::bit_cast<std::uint32_t>(v.z)};
}

struct BitsHash {
    std::size_t operator()(const Bits& b) const {
        std::size_t h = 0;
        for (std::uint32_t w : b) h = h * 0x9E3779B97F4A7C15ull + w;
        return h;
    }
};

struct CornerHash {
    std::size_t operator()(const std::array<std::uint32_t, 6>& c) const {
        std::size_t h = 0;
        for (std::uint32_t w : c) h = h * 0x9E3779B97F4A7C15ull + w;
        return h;
    }
};

// Closed: every edge between two places is walked once each way, so the surface has no hole
// and one winding throughout; and that winding faces out (the enclosed volume is positive).
// Seen from outside, such a mesh shows only its fronts.
bool IsClosedSolid(const Mesh& mesh) {
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    if (t.empty()) return false;
    // Vertices at one place are one corner, however many entries name it.
    std::unordered_map<Bits, std::uint32_t, BitsHash> places;
    std::vector<std::uint32_t> place(v.size());
    for (std::size_t i = 0; i < v.size(); ++i)
        place[i] = places.try_emplace(BitsOf(v[i]), static_cast<std::uint32_t>(places.size()))
                       .first->second;
    std::unordered_map<std::uint64_t, int> edges;  // directed edge → walks, minus reverse walks
    double volume = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        std::uint32_t p[3];
        for (int k = 0; k < 3; ++k) p[k] = place[static_cast<std::size_t>(t[i + k])];
        if (p[0] == p[1] || p[1] == p[2] || p[0] == p[2]) return false;
        for (int k = 0; k < 3; ++k) {
            std::uint32_t a = p[k], b = p[(k + 1) % 3];
            auto key = [](std::uint32_t x, std::uint32_t y) {
                return (static_cast<std::uint64_t>(x) << 32) | y;
            };
            int& forward = edges[key(a, b)];
            if (forward != 0) return false;  // the same way twice
            forward = 1;
        }
        Vector3 a = v[static_cast<std::size_t>(t[i])], b = v[static_cast<std::size_t>(t[i + 1])],
                c = v[static_cast<std::size_t>(t[i + 2])];
        volume += static_cast<double>(Vector3::Dot(a, Vector3::Cross(c, b)));
    }
    for (const auto& [key, walks] : edges) {
        std::uint64_t reverse = (key << 32) | (key >> 32);
        if (!edges.contains(reverse)) return false;
    }
    return volume > 0;
}

}  // namespace

DrawableMesh MeshCache::Convert(const Mesh& mesh) {
    DrawableMesh d;
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    d.data.positions.reserve(t.size());
    d.data.normals.reserve(t.size());
    d.data.indices.reserve(t.size());
    // Corners of equal place and normal are one vertex: the same output for less vertex work.
    std::unordered_map<std::array<std::uint32_t, 6>, std::uint32_t, CornerHash> corners;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        Vector3 a = v[static_cast<std::size_t>(t[i])], b = v[static_cast<std::size_t>(t[i + 1])],
                c = v[static_cast<std::size_t>(t[i + 2])];
        // With y up and z forward, a triangle counter-clockwise from the front has
        // (b - a) × (c - a) pointing away from the viewer, so the front normal is the reverse.
        Vector3 n = Vector3::Cross(c - a, b - a).Normalized();
        for (Vector3 p : {a, b, c}) {
            Bits pb = BitsOf(p), nb = BitsOf(n);
            auto [it, added] = corners.try_emplace({pb[0], pb[1], pb[2], nb[0], nb[1], nb[2]},
                                                   static_cast<std::uint32_t>(corners.size()));
            if (added) {
                d.data.positions.push_back(p);
                d.data.normals.push_back(n);
            }
            d.data.indices.push_back(it->second);
        }
    }
    d.data.isClosed = IsClosedSolid(mesh);
    BoundingSphere sphere = BoundingSphere::Around(v);
    d.centre = sphere.centre;
    d.radius = sphere.radius;
    return d;
}

const DrawableMesh& MeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    Entry& e = entries[mesh.get()];
    bool same = !e.mesh.owner_before(mesh) && !mesh.owner_before(e.mesh) && !e.mesh.expired();
    if (!same) {
        // A new mesh, or a new one made where a dropped one lived.
        e.mesh = mesh;
        e.drawable = Convert(*mesh);
    }
    return e.drawable;
}

void MeshCache::DropUnused() {
    std::erase_if(entries, [](const auto& kv) { return kv.second.mesh.expired(); });
}

}  // namespace platform
