/*
 * Leads the player to a venue or shop with a glowing line, a beacon and a distance readout.
 * `GuideTo` and `GuideToShop` build a list of points, first out to the north sidewalk and then on
 * to the goal, and `StartGuide` stores it in `guide` and sets the player walking. `GuideTick` then
 * trims the points as they are passed and redraws the line from what is left. Arrival is noticed
 * either by the walk's own callback or by the tick, and both go through `FinishGuide`, which
 * clears the guide before running the action stored with it.
 */
#include "platform/core/clock.h"
#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "platform/scene/renderers.h"
#include "platform/scene/shapes.h"
#include "world/fx.h"
#include "world/grid_nav.h"
#include "world/world.h"

namespace {

constexpr float OnSidewalkWithin = 0.6f;
constexpr float PassedWithin = 1.4f;
constexpr float ArrivedWithin = 0.8f;
constexpr float LineHeight = 0.12f;
constexpr float BeaconTurnRate = 60;
constexpr Color Orange = "#ff7a1a"_rgb;

void AddPath(std::vector<Vec3>& route, Vec3 from, Vec3 to) {
    const std::vector<Vec3> path = World::NavPath(from, to);
    route.insert(route.end(), path.begin(), path.end());
}

// A null point is left out, so a venue without a gate or door just gets a shorter route.
void AddPoint(std::vector<Vec3>& route, const Object* point) {
    if (point) route.push_back(point->Position());
}

LineRenderer* MakeLine() {
    Object* object = Object::Create("Chi duong");
    object->SetRotation(Quat::Euler(90, 0, 0));
    LineRenderer* line = object->Add<LineRenderer>();
    line->width = 0.35f;
    line->capVertices = 4;
    line->cornerVertices = 3;
    line->material = Fx::Glow(Orange, 1.6f);
    return line;
}

Object* MakeBeacon() {
    Object* beacon = Object::Create("Dich den");
    CastNoShadow(*CreateShape(Shape::Cylinder, beacon, Fx::Glow("#ffd166"_rgb, 2),
                              {.position = {0, 3, 0}, .scale = {0.35f, 3, 0.35f}}));
    CastNoShadow(*CreateMeshObject("Vong", beacon, Fx::Ring(), Fx::Glow(Orange, 2),
                                   {.position = {0, 0.05f, 0}, .scale = Vec3::One * 1.2f}));
    return beacon;
}

}  // namespace

std::vector<Vec3> World::NavPath(Vec3 a, Vec3 b) {
    return Nav().FindPath(a, b);
}

void World::GuideTo(Venue& v) {
    if (!Street::I) return Travel(v, Arrival::Teleport);
    if (VenueAt(player->Position()) == &v) return Ui().Toast("Bạn đang ở " + VenueName(v));

    std::vector<Vec3> route = SetOut();
    AddPoint(route, Street::I->Gate(v.id));
    AddPoint(route, Street::I->Door(v.id));
    if (v.id == "rooftop") {
        return StartGuide(VenueName(v), route, [this] { RideElevator("rooftop"); });
    }
    // The last leg starts where the route so far ends, or at the player's feet if it is still
    // empty.
    AddPath(route, route.empty() ? player->Position().Flat() : route.back(), v.spawn->Position());
    StartGuide(VenueName(v), route, [name = VenueName(v)] { Ui().Toast("Đã tới " + name); });
}

void World::GuideToShop(int shop) {
    if (!Street::I || shop < 0 || shop >= Count(Street::I->keepers)) return;

    const Vec3 middle = Street::I->shops.at(shop).center;
    std::vector<Vec3> route = SetOut();
    route.push_back({middle.x, 0, Street::I->walkNorth});
    route.push_back({middle.x, 0, middle.z - 1});
    StartGuide(Street::I->shopNames.at(shop), route, [this, shop] {
        if (shop < Count(keepers) && keepers[shop]) TalkKeeper(*keepers[shop]);
    });
}

// Frees the player, brings them down from the rooftop, and gives the way to the north sidewalk.
std::vector<Vec3> World::SetOut() {
    LeaveAll(*player);
    const Venue* at = VenueAt(player->Position());
    if (at && at->id == "rooftop") RideElevator("street");
    return RouteToStreet();
}

std::vector<Vec3> World::RouteToStreet() const {
    const Street& street = *Street::I;
    const Vec3 from = player->Position().Flat();
    // Stays empty for a player outside the venues who is already within 0.6 of the sidewalk's
    // line.
    std::vector<Vec3> route;
    if (const Venue* at = VenueAt(from)) {
        if (const Object* door = street.Door(at->id)) AddPath(route, from, door->Position());
        AddPoint(route, street.Gate(at->id));
    } else if (std::abs(from.z - street.walkNorth) > OnSidewalkWithin) {
        AddPath(route, from, {from.x, 0, street.walkNorth});
    }
    return route;
}

void World::StartGuide(std::string name, std::vector<Vec3> points, Action done) {
    // The line and beacon are made once and kept; `StopGuide` only hides them, so a new guide just
    // shows them again.
    if (!guide.line) guide.line = MakeLine();
    if (!guide.beacon) guide.beacon = MakeBeacon();
    guide.line->object->SetActive(true);
    guide.beacon->SetActive(true);
    guide.beacon->SetPosition(points.empty() ? player->Position() : points.back());

    guide.name = name;
    guide.pts = std::move(points);
    guide.done = std::move(done);
    ResumeGuide();
    Ui().Toast("Đang dẫn đường tới " + name);
}

// A player who has strayed finds the way back to the route instead of walking through walls.
void World::ResumeGuide() {
    if (!Guiding()) return;

    LeaveAll(*player);
    if (!guide.pts.empty()) {
        std::vector<Vec3> back;
        AddPath(back, player->Position().Flat(), guide.pts.front());
        guide.pts.insert(guide.pts.begin(), back.begin(), back.end() - 1);
    }
    player->FollowPath(guide.pts, [this] { FinishGuide(); });
}

void World::FinishGuide() {
    // Taken out first because `StopGuide` empties `guide.done`. Running it last also lets the
    // action start a new guide without having it wiped at once.
    const Action done = std::move(guide.done);
    StopGuide();
    if (done) done();
}

void World::StopGuide() {
    guide.name.reset();
    guide.pts.clear();
    guide.done = {};
    if (guide.line) guide.line->object->SetActive(false);
    if (guide.beacon) guide.beacon->SetActive(false);
    Ui().HideGuide();
}

void World::GuideTick() {
    if (!Guiding()) return;

    const Vec3 p = player->Position();
    std::vector<Vec3>& points = guide.pts;
    // The last point is never dropped here, as the arrival test needs it. With the player at x = 0
    // and points at 1, 2 and 10, the first goes (1 < 1.4) and the second stays.
    while (points.size() > 1 && FlatDistance(points.front(), p) < PassedWithin) {
        points.erase(points.begin());
    }
    if (points.size() == 1 && FlatDistance(points.front(), p) < ArrivedWithin &&
        !player->Moving()) {
        return FinishGuide();
    }

    std::vector<Vec3>& line = guide.line->points;
    // Rebuilt each frame from the player onward. For points 3 m and then a further 4 m away, the
    // line has three points and the readout says 7; a fraction rounds up, 7.2 to 8.
    line.assign(1, VecExt::With(p, {.y = LineHeight}));
    float metres = 0;
    for (const Vec3 point : points) {
        metres += FlatDistance(line.back(), point);
        line.push_back(VecExt::With(point, {.y = LineHeight}));
    }
    guide.beacon->Rotate({0, BeaconTurnRate * Time::Delta(), 0});
    Ui().ShowGuide(Format("Tới {} · còn {}m", *guide.name, CeilToInt(metres)), player->Moving());
}
