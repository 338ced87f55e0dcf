#include "platform/window/MeshCache.h"

#include <algorithm>

namespace platform {

DrawableMesh MeshCache::Convert(const Mesh& mesh) {
    DrawableMesh d;
    const auto& v = mesh.Vertices();
    const auto& t = mesh.Triangles();
    d.data.positions.reserve(t.size());
    d.data.normals.reserve(t.size());
    d.data.indices.reserve(t.size());
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        Vector3 a = v[static_cast<std::size_t>(t[i])], b = v[static_cast<std::size_t>(t[i + 1])],
                c = v[static_cast<std::size_t>(t[i + 2])];
        // With y up and z forward, a triangle counter-clockwise from the front has
        // (b - a) × (c - a) pointing away from the viewer, so the front normal is the reverse.
        Vector3 n = Vector3::Cross(c - a, b - a).Normalized();
        for (Vector3 p : {a, b, c}) {
            d.data.indices.push_back(static_cast<std::uint32_t>(d.data.positions.size()));
            d.data.positions.push_back(p);
            d.data.normals.push_back(n);
        }
    }
    if (v.empty()) return d;
    Vector3 lo = v[0], hi = v[0];
    for (const Vector3& p : v) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    d.centre = (lo + hi) * 0.5f;
    d.radius = (hi - lo).Magnitude() * 0.5f;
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
