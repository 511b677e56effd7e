/*
 * Decides how many bots are about, places them, and clears away what they held when they go.
 * `bots` is always the front part of `allBots`, so the bot at index i is active exactly when i is
 * below the count. BringCrowd fills a venue from scratch, while AdjustBots shifts the number with
 * the crowd already there. The owner's house rules and the random points for walks are worked out
 * here too.
 */
#include "progress/game.h"
#include "world/grid_nav.h"
#include "world/world.h"

namespace {

constexpr int FewestBots = 3;
constexpr int PointTries = 20;

}  // namespace

int World::BotTarget(const Venue& v) const {
    const int wanted = RoundToInt(v.Def().baseBots * Game::I->Attract(v.Def()));
    // The lower limit is applied last and wins: of 12 wanted with 10 in stock come 10, and of 1
    // wanted come 3.
    return std::max(std::min(wanted, Count(allBots)), FewestBots);
}

bool World::Rule(std::string_view rule) const {
    const bool owner = Game::I->IsOwner(venue->id);
    const Holding* holding = Game::I->Hold(venue->id);
    // `holding` is read only when the player owns the venue, so it may be null otherwise.
    // Elsewhere the first three rules allow everything, and strictness is off.
    if (rule == "pay") return !owner || holding->allowPay;
    if (rule == "rps") return !owner || holding->allowRps;
    if (rule == "arm") return !owner || holding->allowArm;
    if (rule == "strict") return owner && holding->strictPT;
    return true;
}

Vec3 World::RandomIn(const Bounds& box) {
    return {Random::Range(box.Min().x, box.Max().x), 0, Random::Range(box.Min().z, box.Max().z)};
}

Vec3 World::RandomPoint(const Bounds& box) {
    // After 20 misses the middle of the box is returned, walkable or not. On a grid that was never
    // built the first try succeeds.
    for (int i = 0; i < PointTries; ++i) {
        const Vec3 point = RandomIn(box);
        if (Nav().Walkable(point)) return point;
    }
    return box.center;
}

Vec3 World::Around(const Object& point) {
    // At most 1.2 from the point, and not checked against the grid; LeaveClass does that for
    // itself.
    return (point.Position() + Random::InsideUnitSphere() * 1.2f).Flat();
}

void World::ResetCrowd() {
    for (Agent* b : allBots) {
        Dismiss(*b);
        // Spread out, so that the bots don't all make up their minds in the same frame.
        b->timer = Random::Range(0.5f, 4);
    }
    pt->Stop();
    pt->busy = false;
    for (Machine* m : allMachines) m->reserved = m->requester = nullptr;
}

void World::Dismiss(Agent& b) {
    LeaveAll(b);
    // Leaving a machine doesn't touch `reserved` or `requester`, so a bot on its way to one would
    // go on blocking it.
    DropClaims(b);
    b.Stop();
    b.state = AState::Idle;
    b.ClearBubble();
}

void World::ActivateBots(int count) {
    bots.assign(allBots.begin(), allBots.begin() + std::min(count, Count(allBots)));
    for (int i = 0; i < Count(allBots); ++i) allBots[i]->object->SetActive(i < count);
}

void World::BringCrowd() {
    // Comes first, because placing and seating both go through `bots`, which is filled here.
    ActivateBots(BotTarget(*venue));
    for (Agent* b : bots) b->object->SetPosition(RandomPoint(roamArea));

    pt->displayName = venue->Def().ptName;
    Ui().RenameAgent(*pt);
    pt->object->SetPosition(RandomPoint(roamArea));
    pt->timer = 3;
    SeatCrowd();
}

// Half of the crowd is found training, and one machine is always left free.
void World::SeatCrowd() {
    std::vector<Ref<Machine>> free = machines;
    // With 10 bots and 4 machines this is min(5, 3, 10) = 3. Without machines it is -1, and the
    // loop doesn't run.
    const int seated = std::min({std::max(Count(bots) / 2, 1), Count(free) - 1, Count(bots)});
    for (int i = 0; i < seated; ++i) {
        // Swaps in one of the machines not yet given out, so none is drawn twice.
        std::swap(free[i], free[Random::Int(i, Count(free))]);
        SeatBot(*bots[i], *free[i], Random::Range(6, 22));
    }
    // A second bot must be seated for this, as StartScrolling needs its machine.
    if (seated >= 2) StartScrolling(*bots[1]);
}

void World::AdjustBots(int realOthers) {
    if (!venue) return;

    // Real players take the place of bots: a target of 9 with 4 others leaves 5, and with 8 others
    // the minimum of 3.
    const int count = std::max(BotTarget(*venue) - realOthers, FewestBots);
    for (int i = 0; i < Count(allBots); ++i) {
        Agent& b = *allBots[i];
        // Only bots that come or go are touched; the rest carry on with what they are doing.
        if (i >= count && b.Present()) Dismiss(b);
        if (i < count && !b.Present()) {
            b.object->SetPosition(RandomPoint(roamArea));
            b.Become(AState::Idle, Random::Range(0.5f, 3));
        }
    }
    ActivateBots(count);
}
