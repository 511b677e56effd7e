/*
 * Builds the whole town from its recipe, lays the walking grid over it and checks the geometry
 * that play depends on: what can be reached, which gym owns a point, what each gym contains and
 * what could block the camera. The fixture opens the scene anew for each test. Its helpers turn
 * scene objects into named points, follow paths leg by leg and look up the gym floor at a point,
 * and the tests combine them so that a failure names the gym and the spot.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "platform/scene/physics.h"
#include "platform/scene/renderers.h"
#include "town/town.h"
#include "world/fixtures.h"
#include "world/grid_nav.h"
#include "world/studio.h"

namespace {

using Kind = Interactable::Kind;

/// The town as it is built, with every upgrade present.
struct TownLayout : testing::Test {
    TownLayout() {
        // The recipe must be registered under its name before Open can use it, and the grid comes
        // last because it is laid over the opened scene.
        Scene::Define("Town", Town::Recipe());
        Scene::Open("Town");
        GridNav::I->Build();
    }

    /// Every step of the way is walkable, and it ends on the very point.
    static bool Reaches(Vec3 from, Vec3 to) {
        // FindPath runs once, before the first pass, so changing from inside the loop does not
        // alter the path. The exchange hands over the previous waypoint and moves from on to the
        // next, which checks the legs in order.
        for (const Vec3 next : GridNav::I->FindPath(from, to)) {
            if (!GridNav::I->LineFree(std::exchange(from, next), next)) return false;
        }
        // By now from is the last waypoint. After an empty path it is still the start, so the
        // answer is true only if the target was within 0.01 already.
        return FlatDistance(from, to) < 0.01f;
    }

    /// The id of the gym whose floors hold the point, or nothing.
    static std::string ZoneAt(Vec3 point) {
        for (Venue* venue : Scene::All<Venue>()) {
            for (const Collider* floor : venue->object->AllInChildren<Collider>()) {
                // Height plays no part, and where floors of two gyms overlap, the first gym in
                // scene order wins.
                if (IsFloor(*floor) && floor->WorldBounds().ContainsFlat(point)) return venue->id;
            }
        }
        return "";
    }

    /// Everywhere in a gym that the game sends somebody, by name.
    static std::vector<std::pair<std::string, Vec3>> Destinations(Venue& venue) {
        std::vector<std::pair<std::string, Vec3>> all{{"spawn", venue.spawn->Position()}};
        for (const Machine* machine : venue.object->AllInChildren<Machine>()) {
            all.push_back({machine->displayName, machine->front->Position()});
        }
        for (const Interactable* spot : venue.object->AllInChildren<Interactable>()) {
            all.push_back({Format("kind {}", static_cast<int>(spot->kind)), spot->StandAt()});
        }
        for (const Studio* studio : venue.object->AllInChildren<Studio>()) {
            all.push_back({studio->Title() + ", door", studio->door->Position()});
            for (const auto& spot : studio->spots)
                all.push_back({studio->Title(), spot->Position()});
        }
        if (venue.HasMirror()) all.push_back({"mirror", venue.mirror.center.Flat()});
        if (venue.id != "rooftop") all.push_back({"door", Street::I->Door(venue.id)->Position()});
        return all;
    }
};

TEST_F(TownLayout, EverythingInAGymIsInItsZoneAndReachedFromItsSpawn) {
    for (Venue* venue : Scene::All<Venue>()) {
        for (const auto& [name, point] : Destinations(*venue)) {
            EXPECT_TRUE(Reaches(venue->spawn->Position(), point)) << venue->id << ": " << name;
            // Being reachable is not enough, since a spot could have a path to it and still stand
            // on a neighbour's floor.
            EXPECT_EQ(ZoneAt(point), venue->id) << name;
        }
    }
}

TEST_F(TownLayout, TheGuidesStraightLinesAreClear) {
    const Street& street = *Street::I;
    const GridNav& grid = *GridNav::I;
    for (const float z : {street.walkNorth, street.walkSouth + 0.2f}) {
        EXPECT_TRUE(grid.LineFree({street.xMin + 4, 0, z}, {street.xMax - 4, 0, z})) << z;
    }
    // A gate must see its door in one straight line, without path finding, and lie outside the gym
    // floors.
    for (const std::string& id : street.gateIds) {
        EXPECT_TRUE(grid.LineFree(street.Gate(id)->Position(), street.Door(id)->Position())) << id;
        EXPECT_EQ(ZoneAt(street.Gate(id)->Position()), "") << id;
    }
    for (const Bounds& shop : street.shops) {
        EXPECT_TRUE(grid.LineFree({shop.center.x, 0, street.walkNorth},
                                  {shop.center.x, 0, shop.center.z - 1}));
    }
}

TEST_F(TownLayout, TheRooftopIsReachedByTheElevatorAlone) {
    const Vec3 lobby = Street::I->lobby->Position();
    EXPECT_EQ(ZoneAt(lobby), "");
    EXPECT_TRUE(Reaches(lobby, Street::I->Gate("park")->Position()));

    int elevators = 0;
    for (const Interactable* spot : Scene::All<Interactable>()) {
        if (spot->kind != Kind::Elevator) continue;
        ++elevators;
        // The elevator that goes up must be reachable on foot from the lobby, and the one that
        // does not must be unreachable, which proves that no other walkable way joins the roof to
        // the street.
        EXPECT_EQ(Reaches(lobby, spot->StandAt()), spot->GoesUp());
    }
    EXPECT_EQ(elevators, 2);
}

// A tap on a patch of floor that no path leads to would walk the player straight through things.
TEST_F(TownLayout, NoPatchOfFloorIsCutOff) {
    const GridNav& grid = *GridNav::I;
    std::set<std::pair<int, int>> seen;
    // Counts the free cells newly reached from a point. The set is shared between calls, so
    // flooding a region a second time gives 0.
    const auto flood = [&](Vec3 from) {
        int cells = 0;
        for (std::vector open{grid.CellOf(from)}; !open.empty();) {
            // This copies the cell, so x and y stay valid after the pop.
            const auto [x, y] = open.back();
            open.pop_back();
            if (!grid.Free(x, y) || !seen.emplace(x, y).second) continue;

            open.insert(open.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
            ++cells;
        }
        return cells;
    };
    // The counts are dropped here, as these calls just mark what the spawns connect to. The
    // rooftop needs its own start because no path leads there.
    for (const Venue* venue : Scene::All<Venue>()) flood(venue->spawn->Position());

    for (float x = grid.min.x + grid.cell / 2; x < grid.max.x; x += grid.cell) {
        for (float z = grid.min.y + grid.cell / 2; z < grid.max.y; z += grid.cell) {
            // A cut-off patch is marked as a whole when its first cell is met, so it fails once,
            // with its size, and not once for each cell.
            EXPECT_EQ(flood({x, 0, z}), 0) << "cells cut off at " << x << ", " << z;
        }
    }
}

TEST_F(TownLayout, EveryGymIsFullyEquipped) {
    const std::map<std::string, int> fewestMachines{
        {"park", 7}, {"alley", 7}, {"district", 14}, {"premium", 14}, {"rooftop", 9}};
    ASSERT_EQ(Count(Scene::All<Venue>()), Count(fewestMachines));

    std::set<std::string> ids;
    for (Venue* venue : Scene::All<Venue>()) {
        SCOPED_TRACE(venue->id);
        std::set<MType> types;
        std::multiset<int> levels;
        for (Machine* machine : venue->object->AllInChildren<Machine>()) {
            // The set lives outside the loop over gyms, so an id repeated in another gym fails
            // too.
            EXPECT_TRUE(ids.insert(machine->NetId()).second);
            levels.insert(machine->upgradeLevel);
            if (machine->upgradeLevel == 0) types.insert(machine->type);
        }
        EXPECT_EQ(Count(types), 5);
        EXPECT_GE(levels.count(0), fewestMachines.at(venue->id));
        // The flag is compared as a number: true asks for one machine at each of the levels 1 to
        // 3, false for none.
        for (const int level : {1, 2, 3}) EXPECT_EQ(levels.count(level), venue->Def().ownable);
        EXPECT_TRUE(venue->shopPoint);
    }
}

TEST_F(TownLayout, OnlyWallsHoldTheCameraBack) {
    for (const MeshRenderer* mesh : Scene::All<MeshRenderer>()) {
        const Bounds& box = mesh->WorldBounds();
        // A piece counts as overhead if it hangs above 2.3 or is itself taller than 2.2. One
        // measuring 3 by 2.5 by 3 fails, while one at least 40 long in x or z passes as a wall.
        const bool overhead = box.Min().y > 2.3f || box.Size().y > 2.2f;
        EXPECT_FALSE(overhead && box.Size().x < 40 && box.Size().z < 40)
            << mesh->object->Parent()->name;
    }

    // Looking north, as it does at first, it is never behind one.
    const Vec3 toCamera{0, 5.3f, -10.5f};
    for (float x = GridNav::I->min.x; x < GridNav::I->max.x; ++x) {
        for (float z = GridNav::I->min.y; z < GridNav::I->max.y; ++z) {
            const Vec3 head{x + 0.25f, 1.5f, z + 0.25f};
            if (!GridNav::I->Walkable(head)) continue;
            // The sphere travels about 11.8 from head to camera, the length of (5.3, 10.5). The
            // assertion ends the test at the first hit, since one bad object would block many
            // neighbouring points.
            ASSERT_FALSE(Physics::SphereCast({head, toCamera.Normalized()}, 0.35f,
                                             toCamera.Length(), Physics::Triggers::Ignore))
                << "at " << head.x << ", " << head.z;
        }
    }
}

}  // namespace
