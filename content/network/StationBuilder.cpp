/*
 * Turns the resolved stations into scene objects under one "Stations" holder and records them in
 * the BuiltTrack. A main station gets a platform object and, as its sibling, a finish point; a
 * middle station's deck hangs directly on its finish point. In both local spaces the stop point is
 * at z = 0 and the approach lies at negative z, so decks run backwards from the stop. Main
 * stations are filed by their number, middle ones in network order.
 */
#include "content/network/StationBuilder.h"

#include "content/network/TrackMeasures.h"
#include "content/network/TrackTriggers.h"
#include "platform/core/Builder.h"
#include "platform/present/AudioSource.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/TextMesh.h"
#include "sim/CheckStation.h"
#include "sim/StationAnouncement.h"

namespace content {

using namespace platform;

namespace {

constexpr Color DeckColor{0.7f, 0.68f, 0.6f}, HouseColor{0.75f, 0.45f, 0.3f},
    BoardColor{0.1f, 0.3f, 0.8f}, TargetColor{1, 0.85f, 0.1f}, EdgeColor{0.95f, 0.85f, 0.2f},
    PostColor{0.3f, 0.3f, 0.33f}, RoofColor{0.45f, 0.2f, 0.15f};
constexpr float BodyCentre = 2;  // height of a train body's centre, so the stop distance is flat

void Box(ObjectBuilder& parent, const std::string& name, Vector3 at, Vector3 size, Color color) {
    parent.Child(name).At(at).Scale(size).Add<MeshRenderer>(PrimitiveShape::Cube, color);
}

// The platform beside the track, the length of a train, with a name board.
// `ground` is the ground's height in the station object's space.
void Deck(ObjectBuilder& station, const std::string& name, float length, float ground) {
    // Centred at half its height, the deck stands on the ground with its top 1 unit up. It covers
    // x from 2.5 to 6.5, clear of the track bed, and ends level with the stop point.
    Box(station, "Deck", {4.5f, ground + 0.5f, -length / 2}, {4, 1, length}, DeckColor);
    // The strip reaches from 0.99 to 1.03 above the ground, so it shows just over the deck's top
    // and does not share its surface.
    Box(station, "Edge", {2.75f, ground + 1.01f, -length / 2}, {0.3f, 0.04f, length}, EdgeColor);
    // The shelter: a roof on four posts over the middle of the platform.
    for (float z : {-0.35f, -0.65f}) {
        for (float x : {3.6f, 5.9f})
            Box(station, "Post", {x, ground + 2.5f, z * length}, {0.2f, 3, 0.2f}, PostColor);
    }
    // The posts stand 0.3 of the length apart and the roof is 0.36 long, so it overhangs them at
    // both ends.
    Box(station, "Shelter", {4.75f, ground + 4.1f, -length / 2}, {3.6f, 0.25f, length * 0.36f},
        RoofColor);
    // The name board on two posts, its letters on a blue plate facing the track.
    const float board = 1.3f * static_cast<float>(name.size()) + 2;
    // The plate grows with the name: 5 characters give 1.3 * 5 + 2 = 8.5 units.
    Box(station, "BoardPlate", {5.15f, ground + 5, -length / 2}, {0.15f, 2.6f, board}, BoardColor);
    for (float dz : {-board / 2 + 0.4f, board / 2 - 0.4f})
        Box(station, "BoardPost", {5.3f, ground + 2.5f, -length / 2 + dz}, {0.2f, 5, 0.2f},
            PostColor);
    // At x = 5 the letters stand just in front of the plate, whose near face is at 5.075.
    station.Child("NameBoard")
        .At({5, ground + 5, -length / 2})
        .Euler({0, -90, 0})
        .Add<TextMesh>(name, Color::White(), 2);
}

// Gives each sound its own child object and hands the sources to the component in the order named
// here.
Ref<StationAnouncement> Announcement(ObjectBuilder& station, const std::string& name) {
    std::vector<Ref<AudioSource>> sources;
    for (const char* part : {"Announcement", "Ambience", "Jingle"}) {
        sources.push_back(station.Child(part).Add<AudioSource>().Get<AudioSource>());
    }
    station.With<StationAnouncement>([&](StationAnouncement& a) {
        a.StationName = name;
        a._Allaudiosources = sources;
    });
    return station.Get<StationAnouncement>();
}

// The finish point with its trigger, its stop board (the train marker) and its target beacon.
ObjectBuilder FinishPoint(const ResolvedStation& s, Transform& parent) {
    // The point and its trigger child share this name on purpose; only the child carries the tag.
    std::string name = StationBuilder::FinishName(s.site);
    auto point = Build(name, &parent).At(s.stop.Position(BodyCentre)).Euler({0, s.stop.heading, 0});
    auto trigger = point.Child(name).Tag("FinishStation");
    float length = StationBuilder::TriggerBehind + StationBuilder::TriggerAhead;
    // The box is shifted as well as sized, since it reaches unequally far each way: centre (10 -
    // 30) / 2 = -10 and length 40 cover -30 to 10 around the stop point.
    trigger.Add<BoxCollider>(BoxColliderDef{
        .center = {0, 0, (StationBuilder::TriggerAhead - StationBuilder::TriggerBehind) / 2},
        .size = {track::TriggerWidth, track::TriggerHeight, length},
        .isTrigger = true});
    auto board = point.Child("StopBoard").At({3.5f, 1, 0});
    Box(board, "Board", {0, 1.5f, 0}, {0.3f, 3, 1.5f}, BoardColor);
    // The beacon starts inactive; CheckStation receives it as Finderobj.
    auto target = point.Child("Target").Active(false);
    Box(target, "Beacon", {0, 20, 0}, {1.5f, 40, 1.5f}, TargetColor);
    point.With<CheckStation>([&](CheckStation& c) {
        c.Colliderobj = trigger;
        c.TrainObj = board;
        c.Finderobj = target;
    });
    return point;
}

// Lays a hint 4 units long ahead of the stop. A stop closer to the line's start than
// StationReachAt gets none, on closed lines too, as the place is not wrapped round.
void Reach(const TrackNetwork& net, const ResolvedStation& s, Transform& parent) {
    float at = s.site.at - track::StationReachAt;
    if (at < 0) return;
    TrackTriggers::Make("StationReach_" + s.site.name, "StationReach",
                        net.Lines()[static_cast<size_t>(s.line)].path, at, 4, false, parent);
}

}  // namespace

// A middle station with letter B and name Oak gives "StationMiddleBOak", a main one "StationOak".
// The letter is made a string first, because adding a char to a literal would move the pointer.
std::string StationBuilder::FinishName(const StationSite& site) {
    return site.IsMiddle() ? "StationMiddle" + std::string(1, site.letter) + site.name
                           : "Station" + site.name;
}

void StationBuilder::Build(const TrackNetwork& net, Transform& parent, BuiltTrack& built) {
    auto holder = platform::Build("Stations", &parent);
    Transform& h = holder.GetTransform();
    // One slot for each number from 0 to 9, so a main station's number must lie in that range and
    // be its own; a second station with the same number would replace the first. Unused slots stay
    // empty.
    built.stations.assign(10, {});
    built.finishPoints.assign(10, {});
    for (const ResolvedStation& s : net.Stations()) {
        auto site = platform::Build("Platform_" + s.site.name, &h)
                        .At(s.stop.Position())
                        .Euler({0, s.stop.heading, 0});
        Deck(site, s.site.name, TrackNetwork::Platform + 20, 0);
        Box(site, "Building", {14, 5, -60}, {12, 10, 30}, HouseColor);
        built.announcements.push_back(Announcement(site, s.site.name));
        built.stations[static_cast<size_t>(s.site.number)] = site;
        built.finishPoints[static_cast<size_t>(s.site.number)] = FinishPoint(s, h);
        Reach(net, s, h);
    }
    for (const ResolvedStation& s : net.MiddleStations()) {
        auto point = FinishPoint(s, h);
        // The finish point sits BodyCentre above the track, so the ground is at -BodyCentre in its
        // space.
        Deck(point, s.site.name, TrackNetwork::Platform, -BodyCentre);
        built.middleStations.push_back(point);
        Reach(net, s, h);
    }
}

}  // namespace content
