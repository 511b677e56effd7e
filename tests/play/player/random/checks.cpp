/*
 * Looks for contradictions in the state of the running game and throws at the first one. CheckGame
 * starts with the log and the counts, which need no world, and goes on to seats, class spots,
 * agents, numbers and the player once there is one. Links between agents and their places are
 * followed from both ends, since each end can be wrong alone. Footprint measures objects, routines
 * and memory at one moment.
 */
#include "play/player/random/checks.h"

#include <malloc.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/device/files.h"
#include "platform/scene/camera.h"
#include "platform/scene/physics.h"
#include "platform/scene/scene.h"
#include "play/player/player.h"
#include "progress/game.h"
#include "world/grid_nav.h"
#include "world/world.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

/// Well above what the fullest street with the longest list open needs.
constexpr int MostObjects = 20'000;
constexpr int MostRoutines = 100;

/// A walk may cut the corner of the margin that the grid keeps around an obstacle.
constexpr float DeepestBrush = 0.35f;
/// What one frame of steering covers.
constexpr float Stride = 0.05f;
/// Somebody with a phone stands beside the machine.
constexpr float SeatReach = 0.75f;

// One test serves three parts: an infinity or NaN in any of them carries into the sum, and
// opposite infinities add up to NaN.
bool Finite(Vec3 v) {
    return std::isfinite(v.x + v.y + v.z);
}

void CheckSeats(Machine& m) {
    // Pairs each seat with the isBuddy flag that its user must have.
    for (const auto& [user, asBuddy] : {std::pair(m.occupant, false), std::pair(m.buddy, true)}) {
        if (!user) continue;

        const bool agrees = user->machine == &m && user->isBuddy == asBuddy && user->Present();
        if (!agrees) Fail("machine {} wrongly holds {}", m.NetId(), user->displayName);
        // The caller goes through allMachines, but a seat may be taken only at one listed in
        // machines.
        if (!IsIn(World::I->machines, &m)) Fail("{} trains in another gym", user->displayName);
    }
    if (m.buddy && !m.occupant) Fail("machine {} has a buddy alone", m.NetId());
    if (m.reserved && !m.reserved->Present()) Fail("machine {} is kept for nobody", m.NetId());
}

void CheckSpots(const Studio& s) {
    // A null entry is a free spot. CheckAgent tests the other direction, from the agent to its
    // spot.
    for (const Agent* a : s.taken) {
        if (a && a->studio != &s) Fail("{} keeps a spot in a class", a->displayName);
    }
}

void CheckAgent(Agent& a) {
    const std::string& name = a.displayName;
    if (!Finite(a.Position()) || !Finite(a.object->Forward())) Fail("{} is nowhere", name);
    // An instructor belongs to the class without taking a spot.
    if (a.studio && !a.isInstructor && !IsIn(a.studio->taken, &a)) Fail("{} has no spot", name);
    if (!a.machine) return;

    const Machine& m = *a.machine;
    if (a.studio) Fail("{} is on a machine and in a class", name);
    // Finds an agent whom the machine has forgotten, which CheckSeats cannot see because it starts
    // from the machine.
    if ((a.isBuddy ? m.buddy : m.occupant) != &a) Fail("{} has no seat", name);

    // The nearer spot counts, whichever seat the agent has: 1.5 m from one and 0.6 m from the
    // other passes.
    const float away = std::min(FlatDistance(a.Position(), m.spot->Position()),
                                FlatDistance(a.Position(), m.BuddySpot()));
    if (away > SeatReach) Fail("{} trains {} m from the machine", name, away);
}

void CheckNumbers(const Game& game) {
    const SaveData& save = game.save;
    for (const float number : {save.whey, save.co, save.kg, save.weekKg, save.pending, save.playSec,
                               game.stamina, game.gameMinutes, game.LevelProgress()}) {
        if (!std::isfinite(number)) Fail("a number is not finite in {}", save.Document());
    }
    // NaN would pass this comparison, so the loop above has to come first.
    if (game.stamina < 0) Fail("stamina is {}", game.stamina);
    if (!Finite(Camera::Main()->object->Position())) Fail("the camera is nowhere");
}

bool OverFloor(Vec3 p) {
    // The ray starts 1 above the point and is 2 long, so a floor up to 1 below still counts. All
    // hits are taken, so that something lying on the floor does not hide it.
    const auto hits = Physics::RaycastAll({p + Vec3::Up, Vec3::Down}, 2, Physics::Triggers::Ignore);
    return FindIn(hits, [](const Physics::Hit& hit) { return IsFloor(*hit.collider); });
}

// One walkable side out of four is enough.
bool OpenWithin(Vec3 p, float reach) {
    const Vec3 ways[] = {Vec3::Right, -Vec3::Right, Vec3::Forward, -Vec3::Forward};
    return FindIn(ways, [&](Vec3 way) { return GridNav::I->Walkable(p + way * reach); });
}

void CheckPlayer(const Agent& player) {
    if (Game::I->playerOnMachine != (player.machine != nullptr)) Fail("the game misses the seat");
    if (player.swimming && !World::I->InLeisure()) Fail("the player swims on land");
    if (player.Training() && World::I->InLeisure()) Fail("the player trains and rests at once");
    // On a machine, in a class or at leisure the player need not stand on the walking grid, so the
    // position is not tested.
    if (player.machine || player.state == AState::InClass || World::I->InLeisure()) return;

    const Vec3 p = player.Position();
    if (!OverFloor(p)) Fail("the player is off every floor at {}, {}", p.x, p.z);

    if (!OpenWithin(p, DeepestBrush)) Fail("the player is in an obstacle at {}, {}", p.x, p.z);
    // Stricter than the test above, and only for a player at rest: one who is 0.2 inside the
    // margin may pass while walking, but on stopping there has no open side within 0.05 and fails.
    if (!player.Moving() && !OpenWithin(p, Stride))
        Fail("the player is wedged at {}, {}", p.x, p.z);
}

int ObjectCount() {
    int count = 0;
    Scene::Root().ForEach([&](const Object&) { ++count; });
    return count;
}

std::size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
    // The sanitizer brings its own allocator, whose blocks the figures of mallinfo2 would miss.
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto heap = mallinfo2();
    // Large blocks are mapped on their own and are not part of uordblks, so hblkhd is added.
    return heap.uordblks + heap.hblkhd;
#endif
}

std::size_t ResidentBytes() {
    // The second field of statm is the resident size, in pages.
    const std::string pages = Split(Files::Read("/proc/self/statm").value(), ' ').at(1);
    // Widened before the product, which could overflow an int. With pages of 4096 bytes, 2560
    // pages give 10485760 bytes, or 10 MB after the shift in Now.
    return static_cast<std::size_t>(ParseInt(pages).value()) * getpagesize();
}

}  // namespace

void CheckGame() {
    if (Log::ErrorCount() > 0) Fail("the engine has logged an error");
    if (Scene::RoutineCount() > MostRoutines) Fail("{} routines run", Scene::RoutineCount());
    if (ObjectCount() > MostObjects) Fail("there are {} objects", ObjectCount());
    // Before a gym has opened there is nobody to check, and the tests below rely on the world and
    // its player.
    if (!World::I || !World::I->player) return;

    for (Machine* m : World::I->allMachines) CheckSeats(*m);
    for (const Studio* s : World::I->allStudios) CheckSpots(*s);
    for (Agent* a : Scene::All<Agent>()) CheckAgent(*a);
    CheckNumbers(*Game::I);
    CheckPlayer(*World::I->player);
}

Footprint Footprint::Now() {
    // The shift by 20 divides by 1048576 and drops the rest, so changes under a megabyte may not
    // show.
    return {ObjectCount(), Scene::RoutineCount(), static_cast<int>(HeapBytes() >> 20),
            static_cast<int>(ResidentBytes() >> 20)};
}

std::string Footprint::Text() const {
    return Format("{} objects, {} routines, {} MB heap, {} MB resident", objects, routines,
                  heapMegabytes, residentMegabytes);
}
