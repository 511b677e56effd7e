/*
 * Fills the world with its characters: the player, the bots, the trainer, class instructors and
 * shopkeepers. They are made by World::Spawn, which gets a role flag for everyone but the bots,
 * and the pointers are kept in World for later use. Instructors and shopkeepers are given no
 * position; they are put on their spots afterwards and set to Busy.
 */
#include "progress/game.h"
#include "world/world.h"

namespace {

constexpr float PlayerSpeed = 4.2f;
constexpr Color StaffPants = "#1e2430"_rgb;
constexpr Color TrainerBlue = "#2563d6"_rgb;
/// By `ClassKind`.
constexpr std::array InstructorShirts = {"#ff4fa3"_rgb, "#22d3ee"_rgb, "#9ccc65"_rgb};

constexpr std::array BotPets = {"pet_corgi", "pet_meomap", "pet_heo", "pet_chovang"};
/// A bot with more muscle than one of these has the next body form.
constexpr std::array FormMuscles = {0.08f, 0.18f, 0.3f, 0.4f};

Look BuiltLook(int index, float muscle) {
    Look look = World::BotLook(index);
    // The form is the number of thresholds the muscle exceeds: 0.25 is above 0.08 and 0.18 and
    // gives form 2, while 0.45 is above all four and gives form 4.
    look.form = std::count_if(FormMuscles.begin(), FormMuscles.end(),
                              [=](float least) { return muscle > least; });
    // Possible only with muscle above 0.3, the third threshold.
    look.shirtless = look.form >= 3 && Random::Chance(0.35f);
    // Replaces whatever tattoo BotLook drew.
    if (look.shirtless && !look.female && Random::Chance(0.5f)) look.tattoo = Look::ChestDragon;
    return look;
}

// The first keeper is a woman with a bun; any other is a man with glasses.
Look KeeperLook(bool first) {
    Look look{.pants = "#1e2026"_rgb, .sleeves = true, .form = 1, .female = first};
    if (first) {
        look.shirt = "#e63946"_rgb;
        look.skin = Config::SkinTones[1];
        look.hair = Config::HairColors[3];
        look.hairStyle = Look::Bun;
    } else {
        look.shirt = "#2a6fdb"_rgb;
        look.skin = Config::SkinTones[3];
        look.hair = Config::HairColors[0];
        look.glasses = true;
        look.glassesColor = "#111317"_rgb;
    }
    return look;
}

}  // namespace

void World::SpawnPlayer(Vec3 at) {
    player = &Spawn({.name = Game::I->save.name,
                     .position = at,
                     .look = PlayerLook(),
                     .speed = PlayerSpeed,
                     .role = &Agent::isPlayer});
    // Remembered so that OnLevelUp calls Evolve only when a level brings a different form.
    playerForm = Config::FormOf(Game::I->Level());
    // Reads the player pointer, so it has to follow the assignment above.
    ApplyPlayerStyle();
}

void World::SpawnBots(Vec3 at) {
    // Capped by the number of names, which keeps BotNames[i] in range however large botCount is.
    for (int i = 0; i < std::min(botCount, Count(Config::BotNames)); ++i) {
        const float muscle = Random::Range(0.02f, 0.45f);
        Agent& b = Spawn({.name = Config::BotNames[i],
                          .position = at,
                          .look = BuiltLook(i, muscle),
                          .muscle = muscle,
                          .speed = Random::Range(2.4f, 3.2f)});
        // Random starts keep the bots' timers from running out together.
        b.timer = Random::Range(0.5f, 4);
        b.streak = Random::Chance(0.5f) ? Random::Int(1, 40) : 0;
        if (Random::Chance(0.2f)) SetPet(b, Pick(BotPets));
        allBots.push_back(&b);
    }
}

void World::SpawnStaff(const Venue& start) {
    pt = &Spawn({.name = start.Def().ptName,
                 .position = start.spawn->Position(),
                 .look = {.shirt = TrainerBlue,
                          .pants = StaffPants,
                          .skin = Config::Skins[3],
                          .hair = "#1d1d1d"_rgb,
                          .head = Look::Cap,
                          .headColor = TrainerBlue},
                 .muscle = 0.5f,
                 .speed = 3.4f,
                 .role = &Agent::isPT});

    // Covers the studios of other gyms too, and InstructorSheet relies on finding the studio of
    // any instructor it is given.
    for (Studio* s : allStudios) {
        // The kind indexes InstructorShirts directly, so a new ClassKind needs a colour there or
        // the read goes past the end.
        s->instructor = &Spawn({.name = s->Coach(),
                                .look = {.shirt = InstructorShirts[static_cast<int>(s->kind)],
                                         .pants = StaffPants,
                                         .skin = Pick(Config::Skins),
                                         .hair = Pick(Config::Hairs),
                                         .head = Look::Headband},
                                .muscle = 0.3f,
                                .role = &Agent::isInstructor});
        s->instructor->StandOn(*s->instructorSpot);
        s->instructor->state = AState::Busy;
    }
}

void World::SpawnKeepers(const Street& street) {
    for (int i = 0; i < Count(street.keepers); ++i) {
        // An empty place is skipped but still counts: if the first is missing, nobody gets the
        // look of the first keeper. Names wrap round when there are more places than names.
        if (!street.keepers[i]) continue;

        Agent& keeper = Spawn({.name = Config::KeeperNames[i % Count(Config::KeeperNames)],
                               .look = KeeperLook(i == 0),
                               .muscle = 0.1f,
                               .speed = 2,
                               .role = &Agent::isShopkeeper});
        keeper.StandOn(*street.keepers[i]);
        keeper.state = AState::Busy;
        keepers.push_back(&keeper);
    }
}
