/*
 * Runs each of five gyms for half an hour of game time in long frames, and examines everybody
 * after every frame. CheckSeats compares the links between machines and people from both sides,
 * and CheckProgress compares a person with the Track of the frame before to find those who walk
 * through furniture, leave the gym or get stuck. Meanwhile HogAMachine keeps the player on the
 * machines, so that the others have to ask for a turn.
 */
#include <gmock/gmock.h>

#include <map>
#include <set>

#include "catalog/config.h"
#include "platform/core/lists.h"
#include "play/obstacles.h"
#include "play/player/played_game.h"
#include "world/world.h"

namespace {

constexpr double HalfAnHour = 30 * 60;
/// Far more than the longest walk across a gym, the longest set or the longest wait.
constexpr double LongestStay = 60;
constexpr float GymReach = 45;

constexpr std::array Answers = {"Tập chung", "Tập tiếp", "Nhường máy"};

/// Half an hour in one gym with all its machines, while the player sits idle on one after another.
struct Crowd : testing::TestWithParam<std::string> {
    // Static because it runs while the members are being initialised. The holding adds machines
    // that a plain visitor's gym would lack, and a gym that can't be owned gets none.
    static SaveData Investor() {
        SaveData save = Veteran(GetParam());
        if (Config::VenueDefOf(save.venue).ownable) {
            save.holdings = {{.id = save.venue, .pct = 10, .mach = 3}};
        }
        return save;
    }

    Crowd() { game.Enter(); }

    // Answers an open request with the next of the three replies in turn, so all of them get used.
    // Otherwise it clears away whatever sheet is open and sends the player to a free machine,
    // unless one is taken already or the player is on the way.
    void HogAMachine() {
        if (Ui().SheetOpen() && game.Shows("Bạn chọn cách nào?"))
            return game.Tap(Answers[answers++ % Count(Answers)]);

        Ui().CloseSheet();
        const World& world = *World::I;
        const auto* free = FindIn(world.machines, [](const Machine* m) { return !m->occupant; });
        if (free && !world.player->machine && !world.player->Moving()) {
            game.Do("machine " + (*free)->NetId());
        }
    }

    // A link must be returned by its other end: an occupant or buddy names this machine, and a
    // requester names it as the one asked for. A buddy can't be there without an occupant, and a
    // reservation belongs to somebody still walking.
    static void CheckSeats() {
        for (Machine* m : World::I->allMachines) {
            ASSERT_TRUE(!m->occupant || (m->occupant->machine == m && !m->occupant->isBuddy));
            ASSERT_TRUE(!m->buddy || (m->occupant && m->buddy->machine == m && m->buddy->isBuddy));
            ASSERT_TRUE(!m->reserved || m->reserved->state == AState::Walking);
            ASSERT_TRUE(!m->requester || m->requester->reqMachine == m);
        }
        for (Agent* a : People()) {
            const Machine* m = a->machine;
            ASSERT_TRUE(!m || (a->isBuddy ? m->buddy : m->occupant) == a) << a->displayName;
            // For all but the player, being in the state Using and having a machine must go
            // together.
            ASSERT_TRUE(a->isPlayer || (a->state == AState::Using) == bool(m)) << a->displayName;
        }
    }

    void CheckProgress(const Agent& a, const Obstacles& obstacles) {
        const Vec3 at = a.Position();
        Track& track = tracks.try_emplace(&a, Track{.at = at}).first->second;
        // The whole step is tested if the person was walking before and still is. Otherwise just
        // the present spot counts, because getting on or off a machine may move somebody across
        // it.
        const Vec3 from = track.walking && a.Moving() ? track.at : at;
        const bool placed = a.machine || a.state == AState::InClass;
        ASSERT_TRUE(placed || !obstacles.Between(from, at))
            << a.displayName << " is in an obstacle at " << at.x << ", " << at.z;
        ASSERT_EQ(World::I->VenueAt(at), World::I->venue.Get()) << a.displayName << " has left";

        const bool restful = a.isPlayer || a.state == AState::InClass || a.state == AState::Idle;
        const bool goesOn = a.state == track.state && a.Moving() == track.walking;
        // The clock starts again when the state or the walking changes, and keeps starting again
        // for those who may stand still as long as they like. Anybody else has LongestStay to do
        // something new.
        if (!goesOn || (restful && !a.Moving())) track.since = Time::Now();
        ASSERT_LT(Time::Now() - track.since, LongestStay)
            << a.displayName << " is stuck in state " << static_cast<int>(a.state);

        track = {at, a.state, a.Moving(), track.since};
        if (a.state == AState::Using) trained.insert(&a);
    }

    static std::vector<Ref<Agent>> People() {
        std::vector<Ref<Agent>> people = World::I->bots;
        // The trainer and the player aren't among the bots, so they are added to a copy of the
        // list.
        people.insert(people.end(), {World::I->pt, World::I->player});
        return people;
    }

    /// What somebody was doing a frame ago, and since when.
    struct Track {
        Vec3 at;
        AState state = AState::Idle;
        bool walking = false;
        float since = 0;
    };

    LocalGame game{{.save = Investor()}};
    // The addresses serve as keys and aren't followed.
    std::map<const Agent*, Track> tracks;
    std::set<const Agent*> trained;
    int answers = 0;
};

TEST_P(Crowd, KeepsItsSeatsStraightAndItsFeetOutOfTheFurnitureForHalfAnHour) {
    ASSERT_EQ(game.State().venue, GetParam());
    Obstacles obstacles;
    obstacles.KeepWithin(GymReach, World::I->venue->roam.center);

    // An assertion in a check leaves that check alone, so the loop has to look for failures itself
    // and stop at the first bad frame.
    for (int frame = 0; Time::Now() < HalfAnHour && !HasFailure(); ++frame) {
        if (frame % 20 == 0) HogAMachine();
        game->RunFrame(Player::LongFrameSeconds);
        CheckSeats();
        for (const Agent* a : People()) CheckProgress(*a, obstacles);
    }
    // Sets the number of people seen training against the number of bots, so a bot that never got
    // a turn shows up.
    EXPECT_EQ(trained.size(), World::I->bots.size());
    // Without a single request answered, the sharing of machines would have gone untested.
    EXPECT_GT(answers, 0);
}

// The gym's name becomes part of the test's name, so it may contain letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(In, Crowd,
                         testing::Values("park", "alley", "district", "premium", "rooftop"),
                         [](const auto& info) { return info.param; });

}  // namespace
