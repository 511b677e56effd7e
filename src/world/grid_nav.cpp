/*
 * Finds walks over a flat grid of open and blocked cells. Build opens the cells under floors and
 * closes those around obstacles; ClosePockets, which needs a finished Build, then numbers the
 * areas reachable from the entrances and blocks the rest. FindPath tries a straight line first,
 * then searches the grid with A* and lets Smooth drop the points that are not needed. Cells are
 * stored row by row, and height plays no part in a walk. FindPath writes its notes into the shared
 * visits, so searches cannot overlap.
 */
#include "world/grid_nav.h"

#include <limits>
#include <optional>

#include "platform/core/lists.h"
#include "platform/scene/physics.h"
#include "platform/scene/renderers.h"
#include "platform/scene/scene.h"
#include "world/fixtures.h"

namespace {

/// Anything lower is a marking on the floor.
constexpr float LowestObstacle = 0.05f;
constexpr int NearestRings = 29;
constexpr int MostPops = 80'000;
constexpr float DiagonalCost = 1.414f;

// Solid colliders decide the box. Meshes count only when there are none, and with neither the
// result is empty and Build skips the obstacle.
std::optional<Bounds> BoundsOf(const NavObstacle& obstacle) {
    std::optional<Bounds> all;
    const auto add = [&](const Bounds& part) {
        if (!all) all = part;
        all->Encapsulate(part);
    };
    for (const Collider* collider : obstacle.object->AllInChildren<Collider>()) {
        if (!collider->IsTrigger()) add(collider->WorldBounds());
    }
    if (all) return all;

    for (const MeshRenderer* renderer : obstacle.object->AllInChildren<MeshRenderer>()) {
        add(renderer->WorldBounds());
    }
    return all;
}

// Measured in cells, the same unit as the step costs in Expand, so the two can be added.
float CellsBetween(GridNav::Cell a, GridNav::Cell b) {
    return Vec2{static_cast<float>(a.x - b.x), static_cast<float>(a.y - b.y)}.Length();
}

}  // namespace

GridNav& Nav() {
    // Until a grid exists, callers get this empty one, on which every point is walkable and all
    // points are joined.
    static GridNav unbuilt;
    return GridNav::I ? *GridNav::I : unbuilt;
}

void GridNav::Build() {
    w = CeilToInt((max.x - min.x) / cell);
    h = CeilToInt((max.y - min.y) / cell);
    // Everything starts blocked, so ground without a floor stays closed. Floors have to come
    // before obstacles, or they would open the obstacles' cells again.
    blocked.assign(w * h, true);
    // Without islands, Joined says yes to any two points until ClosePockets has run.
    islands.clear();
    visits.assign(w * h, {});

    for (const Collider* collider : Collider::AllRunning()) {
        if (!collider->IsTrigger() && IsFloor(*collider)) OpenFloor(collider->WorldBounds());
    }
    for (const NavObstacle* obstacle : Scene::All<NavObstacle>()) {
        const std::optional<Bounds> box = BoundsOf(*obstacle);
        if (!box || box->Max().y < LowestObstacle) continue;

        // The box grows on all sides so that a walker, treated as a point, keeps its distance.
        const Vec3 margin = Vec3::One * clearance;
        Fill(CellOf(box->Min() - margin), CellOf(box->Max() + margin), true);
    }
}

void GridNav::ClosePockets(const std::vector<Vec3>& entrances) {
    islands.assign(w * h, 0);
    // Numbers start at 1 because 0 means not reached. An entrance in an area that is already
    // numbered adds nothing: if the first two of three are connected and the third is apart, the
    // areas are 1 and 3.
    for (int i = 0; i < Count(entrances); ++i) Flood(CellOf(NearestWalkable(entrances[i])), i + 1);
    for (int i = 0; i < w * h; ++i) blocked[i] = islands[i] == 0;
}

// Four neighbours reach all that eight do, since a walk cuts no corner.
void GridNav::Flood(Cell from, int island) {
    for (std::vector<Cell> open{from}; !open.empty();) {
        const auto [x, y] = open.back();
        open.pop_back();
        // Neighbours are pushed unchecked, so cells off the grid, blocked or already numbered are
        // dropped here. The last test also makes the loop end.
        if (!Free(x, y) || islands[IndexOf({x, y})] != 0) continue;

        islands[IndexOf({x, y})] = static_cast<std::uint8_t>(island);
        open.insert(open.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
}

// A floor opens the cells whose centres it covers.
void GridNav::OpenFloor(const Bounds& floor) {
    // Half a cell is taken off because centres lie at 0.5, 1.5 and so on. With cells of size 1, a
    // floor from 0.3 to 2.6 gives -0.2 and 2.1, rounded inwards to cells 0 to 2. One from 0.6 to
    // 1.4 covers no centre: its first cell comes after its last, and Fill does nothing.
    const auto column = [&](Vec3 p) { return (p.x - min.x) / cell - 0.5f; };
    const auto row = [&](Vec3 p) { return (p.z - min.y) / cell - 0.5f; };
    Fill(Clamped(CeilToInt(column(floor.Min())), CeilToInt(row(floor.Min()))),
         Clamped(FloorToInt(column(floor.Max())), FloorToInt(row(floor.Max()))), false);
}

// Both ends are included and must lie on the grid, which the callers see to by clamping.
void GridNav::Fill(Cell first, Cell last, bool block) {
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) blocked[IndexOf({x, y})] = block;
    }
}

GridNav::Cell GridNav::Clamped(int x, int y) const {
    return {std::max(std::min(x, w - 1), 0), std::max(std::min(y, h - 1), 0)};
}

GridNav::Cell GridNav::CellOf(Vec3 p) const {
    // A point outside the grid gets the nearest border cell, so the index stays valid and Walkable
    // gives that cell's answer. Free, in contrast, says no to anything outside.
    return Clamped(FloorToInt((p.x - min.x) / cell), FloorToInt((p.z - min.y) / cell));
}

Vec3 GridNav::Center(int index) const {
    const Cell c{index % w, index / w};
    return {min.x + cell * (c.x + 0.5f), 0, min.y + cell * (c.y + 0.5f)};
}

bool GridNav::Free(int x, int y) const {
    return x >= 0 && y >= 0 && x < w && y < h && !blocked[IndexOf({x, y})];
}

bool GridNav::Walkable(Vec3 p) const {
    return !Built() || !blocked[IndexOf(CellOf(p))];
}

Vec3 GridNav::NearestWalkable(Vec3 p) const {
    if (Walkable(p)) return p;

    const Cell c = CellOf(p);
    for (int ring = 1; ring <= NearestRings; ++ring) {
        for (int dy = -ring; dy <= ring; ++dy) {
            // Only the rim of each square is visited: whole rows at the top and bottom, and just
            // the two end cells in between. Ring 2 looks at 5 + 5 + 3 * 2 = 16 cells. The first
            // open one wins, even if another on the same ring is a little nearer.
            const int stride = std::abs(dy) == ring ? 1 : 2 * ring;
            for (int dx = -ring; dx <= ring; dx += stride) {
                if (Free(c.x + dx, c.y + dy)) return Center(IndexOf({c.x + dx, c.y + dy}));
            }
        }
    }
    // Nothing open within 29 rings, so the caller gets its own point back and it may still be
    // blocked.
    return p;
}

bool GridNav::LineFree(Vec3 a, Vec3 b) const {
    // Samples lie at most half a cell apart. Two equal points give 0 steps, which the loop checks
    // once without dividing by zero.
    const int steps = CeilToInt(Distance(a, b) / (cell / 2));
    for (int i = 0; i <= steps; ++i) {
        if (!Walkable(Lerp(a, b, steps == 0 ? 0 : static_cast<float>(i) / steps))) return false;
    }
    return true;
}

bool GridNav::Joined(Vec3 a, Vec3 b) const {
    const auto islandAt = [&](Vec3 p) { return islands[IndexOf(CellOf(NearestWalkable(p)))]; };
    return islands.empty() || islandAt(a) == islandAt(b);
}

std::vector<Vec3> GridNav::FindPath(Vec3 from, Vec3 to) {
    if (!Built()) return {to};

    from = NearestWalkable(from);
    to = NearestWalkable(to);
    const Cell start = CellOf(from);
    const Cell goal = CellOf(to);
    // One point is also the answer when the search fails, so the path is never empty. It is then
    // the nearest walkable place to the target, reached in a straight line.
    if (start == goal || LineFree(from, to) || !Search(start, goal)) return {to};

    std::vector<Vec3> points;
    for (int i = IndexOf(goal); i >= 0; i = visits[i].parent) points.push_back(Center(i));
    std::reverse(points.begin(), points.end());
    // The walk should end at the exact target and not at the centre of its cell.
    points.back() = to;
    return Smooth(from, points);
}

bool GridNav::Search(Cell start, Cell goal) {
    // A new stamp makes the notes of earlier searches stale at once, which saves clearing the
    // whole grid each time.
    visits[IndexOf(start)] = {.stamp = ++curStamp};
    MinHeap open;
    open.Push(IndexOf(start), CellsBetween(start, goal));

    for (int pops = 0; open.Count() > 0 && pops < MostPops; ++pops) {
        const int index = open.Pop();
        // A cell is pushed again whenever a cheaper way to it turns up, so older entries can
        // surface after it is closed. They are skipped, though they count towards MostPops.
        if (std::exchange(visits[index].closed, true)) continue;
        if (index == IndexOf(goal)) return true;
        Expand(index, goal, open);
    }
    return false;
}

void GridNav::Expand(int index, Cell goal, MinHeap& open) {
    const Cell c{index % w, index / w};
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            const Cell next{c.x + dx, c.y + dy};
            const bool diagonal = dx != 0 && dy != 0;
            if (!Free(next.x, next.y)) continue;
            // A diagonal step needs both cells beside it free, otherwise the walk would clip the
            // corner of an obstacle.
            if (diagonal && !(Free(next.x, c.y) && Free(c.x, next.y))) continue;

            Visit& visit = visits[IndexOf(next)];
            // First touch in this search: with the largest possible cost, any way found now is an
            // improvement.
            if (visit.stamp != curStamp) {
                visit = {.g = std::numeric_limits<float>::max(), .stamp = curStamp};
            }
            const float g = visits[index].g + (diagonal ? DiagonalCost : 1);
            // This also drops the cell itself, which the loops include at dx = dy = 0. From a cost
            // of 2, a diagonal neighbour costs 3.414 and replaces an earlier 4.
            if (visit.closed || g >= visit.g) continue;

            visit.g = g;
            visit.parent = index;
            open.Push(IndexOf(next), g + CellsBetween(next, goal));
        }
    }
}

// From each point on to the farthest one in sight.
std::vector<Vec3> GridNav::Smooth(Vec3 from, const std::vector<Vec3>& points) const {
    std::vector<Vec3> corners;
    for (int i = 0; i < Count(points); ++i) {
        int farthest = Count(points) - 1;
        while (farthest > i && !LineFree(from, points[farthest])) --farthest;
        // The next point is taken even when it is not in sight, so the loop always moves on. With
        // ten points, where 6 is the farthest seen from the start and 9 from there, the result is
        // points 6 and 9.
        i = farthest;
        from = corners.emplace_back(points[i]);
    }
    return corners;
}

void GridNav::MinHeap::Push(int item, float key) {
    items.push_back(item);
    keys.push_back(key);
    // The new entry climbs past each parent with a larger key. Items and keys move together, as a
    // pair shares one index.
    for (int i = Count() - 1; i > 0 && keys[(i - 1) / 2] > keys[i]; i = (i - 1) / 2) {
        Swap(i, (i - 1) / 2);
    }
}

int GridNav::MinHeap::Pop() {
    // The heap must not be empty; Search checks the count before each call.
    const int smallest = items.front();
    // The last entry takes the top place, so removing the smallest is a cheap pop from the back.
    // The loop then sinks it below any smaller child.
    Swap(0, Count() - 1);
    items.pop_back();
    keys.pop_back();

    for (int i = 0;;) {
        int least = i;
        for (const int child : {2 * i + 1, 2 * i + 2}) {
            if (child < Count() && keys[child] < keys[least]) least = child;
        }
        if (least == i) return smallest;
        // The exchange moves i down to the child and hands Swap the old place.
        Swap(std::exchange(i, least), least);
    }
}

void GridNav::MinHeap::Swap(int a, int b) {
    std::swap(items[a], items[b]);
    std::swap(keys[a], keys[b]);
}
