/*
 * Builds the whole drivable track below one root object: ground, rails, guides, junctions,
 * signals, save points and stations. The work runs as one pass over a resolved network, and its
 * steps share the table of blade stretches and the BuiltTrack result. The blade table is filled
 * before the lines are laid, because the plain guides leave gaps exactly where the junctions later
 * put their switchable blades. What the steps create is counted or recorded in the result, which
 * is moved out at the end.
 */
#include "content/network/TrackBuilder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "content/network/GuideLayer.h"
#include "content/network/RailMesh.h"
#include "content/network/StationBuilder.h"
#include "content/network/TrackMeasures.h"
#include "content/network/TrackTriggers.h"
#include "content/train/ModelMesh.h"
#include "platform/core/Builder.h"
#include "platform/present/Mesh.h"
#include "platform/present/MeshRenderer.h"
#include "sim/CheckJunction.h"
#include "sim/SetTrackStatus.h"

namespace content {

using namespace platform;

namespace {

constexpr float RailChunk = 500;  // units of rail per drawn mesh
constexpr Color RailColor{0.35f, 0.3f, 0.28f}, GroundColor{0.36f, 0.5f, 0.27f},
    BufferColor{0.8f, 0.1f, 0.1f}, SignalDark{0.12f, 0.12f, 0.13f}, SignalGreen{0.2f, 1, 0.35f};
constexpr float SignalBefore = 120;  // units before a junction's switch point

using Stretch = std::pair<float, float>;
using Side = std::pair<int, int>;  // line, side

// Holds references to the network and the root, so both must outlive it. Run moves the result
// away, so an object serves for one run.
class Laying {
  public:
    Laying(const TrackNetwork& n, Transform& root) : net(n), root(root) {}

    BuiltTrack Run() {
        built.root = root.Object();
        Ground();
        // Must come before the Line calls, which read the stretches to leave free.
        FindBlades();
        for (size_t i = 0; i < net.Lines().size(); ++i) Line(static_cast<int>(i));
        for (const TrackJunction& j : net.Junctions()) Junction(j);
        auto signals = Build("Signals", &root);
        for (const TrackJunction& j : net.Junctions()) Signal(j, signals.GetTransform());
        for (size_t i = 0; i < net.Lines().size(); ++i) Savepoints(static_cast<int>(i));
        StationBuilder::Build(net, root, built);
        // The explicit move is needed because built is a member, which a plain return would copy.
        return std::move(built);
    }

  private:
    const TrackPath& Path(int line) const { return net.Lines()[static_cast<size_t>(line)].path; }

    void Ground() {
        const NetworkDescription& d = net.Description();
        float w = d.groundMaxX - d.groundMinX, l = d.groundMaxZ - d.groundMinZ;
        auto g =
            Build("Ground", &root)
                .At({(d.groundMinX + d.groundMaxX) / 2, -1, (d.groundMinZ + d.groundMaxZ) / 2});
        // The box is 2 high and centred at -1, so its top lies at height 0; the drawn surface, 1
        // above the centre, meets it there.
        g.Add<BoxCollider>(BoxColliderDef{.size = {w, 2, l}, .friction = 0});
        g.Child("GroundSurface").At({0, 1, 0}).Add<MeshRenderer>(GroundGrid(w, l), GroundColor);
    }

    // The ground in tiles, so distance fog (worked out at the corners) fades it evenly.
    static std::shared_ptr<const Mesh> GroundGrid(float w, float l) {
        constexpr float Tile = 250;  // units
        // Rounding up keeps a tile at 250 units or less: a width of 600 gives 3 tiles of 200. The
        // minimum of 1 avoids a division by zero below when the ground has no extent.
        const int nx = std::max(1, static_cast<int>(std::ceil(w / Tile)));
        const int nz = std::max(1, static_cast<int>(std::ceil(l / Tile)));
        std::vector<Vector3> v;
        std::vector<int> t;
        for (int iz = 0; iz <= nz; ++iz) {
            for (int ix = 0; ix <= nx; ++ix) {
                // Corners are placed as fractions of the full size, so the last row and column
                // land on the ground's edge.
                v.push_back({-w / 2 + w * static_cast<float>(ix) / static_cast<float>(nx), 0,
                             -l / 2 + l * static_cast<float>(iz) / static_cast<float>(nz)});
            }
        }
        for (int iz = 0; iz < nz; ++iz) {
            for (int ix = 0; ix < nx; ++ix) {
                // Here a is the tile's first corner and b the one in the next row. With nx = 3,
                // the tile at ix 1, iz 1 has a = 5 and b = 9, giving triangles 5, 9, 10 and 5, 10,
                // 6.
                int a = iz * (nx + 1) + ix, b = a + nx + 1;
                t.insert(t.end(), {a, b, b + 1, a, b + 1, a + 1});
            }
        }
        return Mesh::Create("Ground", std::move(v), std::move(t));
    }

    // The stretches where a junction's switchable blade stands in for the plain guide.
    void FindBlades() {
        const float b = TrackNetwork::BladeLength;
        for (const TrackJunction& j : net.Junctions()) {
            float len = Path(j.branchLine).Length();
            bool diverge = j.kind == TrackJunction::Kind::Diverge;
            // The main line gives up its guide on the side of the branch, and the branch gives up
            // the opposite one, since those two would cross the other way's path. A facing
            // junction opens forward from the switch point and from the branch's start; a merging
            // one ends at the switch point and at the branch's end.
            blades[{j.mainLine, j.side}].push_back(diverge ? Stretch{j.at, j.at + b}
                                                           : Stretch{j.at - b, j.at});
            blades[{j.branchLine, -j.side}].push_back(diverge ? Stretch{0, b}
                                                              : Stretch{len - b, len});
        }
        // PlainGuides walks each list front to back, but the junctions may come in any order along
        // a line.
        for (auto& [side, list] : blades) std::sort(list.begin(), list.end());
    }

    void Line(int index) {
        const ResolvedLine& line = net.Lines()[static_cast<size_t>(index)];
        auto holder = Build("Line_" + line.desc.name, &root);
        // A line of 1200 units gives 0 to 500, 500 to 1000 and 1000 to 1200. The 0.01 keeps
        // rounding from adding a sliver at the end.
        for (float s = 0; s < line.path.Length() - 0.01f; s += RailChunk) {
            float e = std::min(s + RailChunk, line.path.Length());
            holder.Child("Rails").Add<MeshRenderer>(RailMesh::Make(line.desc.name, line.path, s, e),
                                                    RailColor);
        }
        auto guides = holder.Child("Guides");
        for (int side : {-1, 1}) PlainGuides(index, side, guides.GetTransform());
        if (line.desc.buffer) Buffer(line, holder.GetTransform());
    }

    // Lays the guide between the blades: with a length of 1000 and a blade from 400 to 440, it
    // lays 0 to 400 and 440 to 1000. Stretches on one side must not overlap, or a piece would end
    // before it starts. A branch that opens with a blade asks for 0 to 0, so Lay has to accept an
    // empty stretch.
    void PlainGuides(int line, int side, Transform& parent) {
        float from = 0, len = Path(line).Length();
        // A side without blades gets an empty list here, and the guide then runs the whole length.
        for (const Stretch& s : blades[{line, side}]) {
            built.guides +=
                static_cast<int>(GuideLayer::Lay(Path(line), side, from, s.first, parent).size());
            from = s.second;
        }
        built.guides +=
            static_cast<int>(GuideLayer::Lay(Path(line), side, from, len, parent).size());
    }

    // A buffer stop a little past the line's end: a solid obstacle that crashes a train.
    void Buffer(const ResolvedLine& line, Transform& parent) {
        TrackPose end = line.path.End();
        // Raised 2 because the collider is 4 high, so it stands on the ground. It is 2 deep, so
        // its near face is 3 units past the line's end.
        Vector3 at = end.Position(2) + end.Forward() * 4;
        auto stop = Build("Buffer_" + line.desc.name, &parent)
                        .Tag("Obstacle")
                        .At(at)
                        .Euler({0, end.heading, 0});
        stop.Add<BoxCollider>(BoxColliderDef{.size = {6, 4, 2}});
        // Two posts holding a red beam with its buffers, over a dark frame.
        static const auto frame = ModelMesh()
                                      .Box({-1.6f, -0.6f, 0.4f}, {0.4f, 2.8f, 0.4f})
                                      .Box({1.6f, -0.6f, 0.4f}, {0.4f, 2.8f, 0.4f})
                                      .Box({-1.6f, -1.2f, 1.2f}, {0.3f, 0.3f, 2.2f})
                                      .Box({1.6f, -1.2f, 1.2f}, {0.3f, 0.3f, 2.2f})
                                      .Make("BufferFrame");
        // Static, so the mesh is made once and shared by all buffers; the same goes for the frame
        // and the signal mast.
        static const auto beam = ModelMesh()
                                     .Box({0, 0.2f, 0}, {4.2f, 0.9f, 0.5f})
                                     .Box({-1.1f, 0.2f, -0.45f}, {0.6f, 0.6f, 0.5f})
                                     .Box({1.1f, 0.2f, -0.45f}, {0.6f, 0.6f, 0.5f})
                                     .Make("BufferBeam");
        stop.Child("Frame").Add<MeshRenderer>(frame, SignalDark);
        stop.Child("Sign").Add<MeshRenderer>(beam, BufferColor);
        built.obstacles.push_back(stop.Get<BoxCollider>());
    }

    // A signal beside a facing junction's approach, showing green: the way on is open.
    void Signal(const TrackJunction& j, Transform& parent) {
        // A junction less than SignalBefore from the line's start has no room for a signal.
        if (j.kind != TrackJunction::Kind::Diverge || j.at < SignalBefore) return;
        // The signal stands on the side away from the branch: with side 1 and a junction at 500,
        // it is at 380 along the line with an offset of -4.
        TrackPose p = Path(j.mainLine).PoseAt(j.at - SignalBefore).Offset(-4.0f * j.side);
        auto signal = Build("Signal", &parent).At(p.Position()).Euler({0, p.heading, 0});
        static const auto mast = ModelMesh()
                                     .Box({0, 2.5f, 0}, {0.25f, 5, 0.25f})
                                     .Box({0, 5.6f, 0}, {0.8f, 1.6f, 0.5f})
                                     .Make("SignalMast");
        signal.Child("Mast").Add<MeshRenderer>(mast, SignalDark);
        // The lamp juts out of the face towards the coming train. Its colour is fixed here and not
        // tied to the junction's state.
        signal.Child("Lamp")
            .At({0, 5.95f, -0.3f})
            .Scale({0.45f, 0.45f, 0.2f})
            .Add<MeshRenderer>(PrimitiveShape::Sphere, SignalGreen);
    }

    // Creates the two blades, the CheckJunction that holds them, and the triggers that refer to
    // it. The component must exist before the Reset and Set triggers, which take a reference to
    // it.
    void Junction(const TrackJunction& j) {
        const ResolvedLine& branch = net.Lines()[static_cast<size_t>(j.branchLine)];
        const TrackPath& main = Path(j.mainLine);
        const float b = TrackNetwork::BladeLength, len = branch.path.Length();
        bool diverge = j.kind == TrackJunction::Kind::Diverge;
        auto group = Build((diverge ? "Junction_" : "Join_") + branch.desc.name, &root);
        Transform& g = group.GetTransform();
        // These stretches must equal those in FindBlades; otherwise a gap or a doubled guide is
        // left beside the blade.
        auto normal = diverge ? GuideLayer::Blade(main, j.side, j.at, j.at + b, g, "BladeMain")
                              : GuideLayer::Blade(main, j.side, j.at - b, j.at, g, "BladeMain");
        auto switched =
            diverge ? GuideLayer::Blade(branch.path, -j.side, 0, b, g, "BladeBranch")
                    : GuideLayer::Blade(branch.path, -j.side, len - b, len, g, "BladeBranch");
        built.guides += 2;
        // At a facing junction the component sits on the turn trigger itself; at a merge there is
        // no turn to request, so a plain object carries it.
        auto junction =
            diverge ? TurnTrigger(j, branch.desc.name, g) : Build("Merge_" + branch.desc.name, &g);
        junction.With<CheckJunction>([&](CheckJunction& c) {
            c.Disablecollider = normal;
            c.Enablecollider = switched;
            c._Directionref =
                j.side > 0 ? CheckJunction::Direction::Right : CheckJunction::Direction::Left;
        });
        Ref<CheckJunction> cj = junction.Get<CheckJunction>();
        // One entry for each junction in network order, so an index into
        // TrackNetwork::Junctions(), as a planned route holds, fits this list too.
        built.junctions.push_back(cj);
        // Lies on the main line for both kinds. At a merge its counterpart, Set, lies on the
        // branch, so the status a train triggers depends on the way it comes in.
        TrackGroup("Reset_" + branch.desc.name, main, j.at - track::TrackGroupAt,
                   SetTrackStatus::Trackstatus::Reset, cj, g);
        if (diverge) {
            TrackTriggers::Make("SavepointJunction_" + branch.desc.name, "Savepoint", main,
                                j.at - track::JunctionSavepointAt, 4, false, g);
        } else {
            TrackGroup("Set_" + branch.desc.name, branch.path, len - track::TrackGroupAt,
                       SetTrackStatus::Trackstatus::Set, cj, g);
        }
    }

    // The request window before a facing junction's switch point, on the main line only.
    ObjectBuilder TurnTrigger(const TrackJunction& j, const std::string& branch,
                              Transform& parent) {
        // Both measures count back from the switch point, so TurnTriggerFrom must be the larger.
        // With 200 and 50, a junction at 1000 gives a window from 800 to 950, which is passed on
        // as centre 875 and length 150.
        float from = j.at - track::TurnTriggerFrom, to = j.at - track::TurnTriggerTo;
        return TrackTriggers::Make("Turn_" + branch, "Turntrigger", Path(j.mainLine),
                                   (from + to) / 2, to - from, true, parent);
    }

    // Lays a short trigger centred at s that carries the status and the one junction it applies
    // to.
    void TrackGroup(const std::string& name, const TrackPath& path, float s,
                    SetTrackStatus::Trackstatus status, Ref<CheckJunction> junction,
                    Transform& parent) {
        TrackTriggers::Make(name, "SetorReset", path, s, 4, false, parent)
            .With<SetTrackStatus>([&](SetTrackStatus& t) {
                t._trackstatus = status;
                t.CheckJunctionstatusObjs = {junction};
            });
    }

    // Regular save points along a line, away from the junctions' approaches; none on dead ends,
    // so a crash there goes back to before the junction.
    void Savepoints(int line) {
        const ResolvedLine& l = net.Lines()[static_cast<size_t>(line)];
        if (l.desc.buffer) return;
        auto holder = Build("Savepoints_" + l.desc.name, &root);
        const float spacing = net.Description().savePointSpacing;
        int k = 0;
        // The spacing must be above 0, or s would never advance. Stopping Approach short of the
        // end also keeps save points off a branch's run into its merge, which NearJunction does
        // not look at.
        for (float s = spacing; s < l.path.Length() - TrackNetwork::Approach; s += spacing) {
            if (NearJunction(line, s)) continue;
            // The number rises only when a point is laid, so skipped places leave no gaps in the
            // names.
            TrackTriggers::Make("Savepoint_" + l.desc.name + "_" + std::to_string(++k), "Savepoint",
                                l.path, s, 4, false, holder.GetTransform());
        }
    }

    // Tests junctions of both kinds, but only on their main line. The kept-free zone runs from
    // Approach before the switch point to 20 units past a blade's length after it.
    [[nodiscard]] bool NearJunction(int line, float s) const {
        for (const TrackJunction& j : net.Junctions()) {
            if (j.mainLine == line && s > j.at - TrackNetwork::Approach &&
                s < j.at + TrackNetwork::BladeLength + 20)
                return true;
        }
        return false;
    }

    const TrackNetwork& net;
    Transform& root;
    BuiltTrack built;
    // Keyed by line and side (-1 or 1); each list holds start and end in units along that line.
    std::map<Side, std::vector<Stretch>> blades;
};

}  // namespace

BuiltTrack TrackBuilder::Build(const TrackNetwork& network, Transform* parent) {
    // The namespace is spelled out because the class's own Build hides the free function here.
    auto root = platform::Build("Track", parent);
    return Laying(network, root.GetTransform()).Run();
}

}  // namespace content
