/*
 * Fills the street with strolling walkers and decides which prompt the player is offered.
 * `BuildStreetLife` sets everything up and fills the lists that the ticks go through.
 * `StreetLifeTick` decides every half second whether the player is near enough for any of it to
 * show, and away from the street neither strolls nor remarks go on. `ShopTick` tracks which shop
 * the player stands in and has its keeper greet them, then leaves the prompt to `OfferPrompt`.
 */
#include "catalog/config.h"
#include "world/world.h"

namespace {

constexpr float SpotInReach = 2.6f;
constexpr float FilmerInReach = 3.2f;
constexpr float WalkerNoticesWithin = 6;
constexpr float FilmerCallsWithin = 14;
constexpr float NearCheckSeconds = 0.5f;

constexpr float PhoneBreakChance = 0.3f;
constexpr float LongestStroll = 30;
/// How far passers-by keep from the street's ends.
constexpr float EndMargin = 4;

constexpr std::array WalkerPets = {"pet_corgi", "pet_chovang", "pet_meomap"};

float SidewalkZ(const Street& street, bool north) {
    return north ? street.walkNorth : street.walkSouth + 0.2f;
}

void Stroll(Agent& walker, const Street& street, float dt) {
    // The timer stands still during a walk, so the rest of 1 to 4 seconds set below begins on
    // arrival.
    if (walker.Moving()) return;
    walker.timer -= dt;
    if (walker.timer > 0) return;

    if (Random::Chance(PhoneBreakChance)) {
        walker.flexPose = Pose::Phone;
        walker.flexT = Random::Range(2, 5);
        // Outlasts the phone pose by a second, so the pose has run its time before the next choice
        // is made.
        walker.timer = walker.flexT + 1;
        return;
    }
    const Vec3 at = walker.Position();
    // With xMax at 100, a walker at 90 who draws +30 heads for 96, not 120.
    const float x = Clamp(at.x + Random::Range(-LongestStroll, LongestStroll),
                          street.xMin + EndMargin, street.xMax - EndMargin);
    // Walkers keep to their side: within 3 of the north sidewalk counts as north, anything else as
    // south.
    walker.FollowPath({{x, 0, SidewalkZ(street, std::abs(at.z - street.walkNorth) < 3)}});
    walker.timer = Random::Range(1, 4);
}

Agent* FirstWithin(const std::vector<Ref<Agent>>& people, Vec3 p, float reach) {
    for (Agent* person : people) {
        // Takes the first in list order, not the nearest.
        if (person->Present() && FlatDistance(person->Position(), p) < reach) return person;
    }
    return nullptr;
}

Interactable* FirstInReach(const std::vector<Ref<Interactable>>& spots, Vec3 p) {
    for (Interactable* spot : spots) {
        if (spot->standPoint && FlatDistance(spot->StandAt(), p) < SpotInReach) return spot;
    }
    return nullptr;
}

}  // namespace

void World::BuildStreetLife(const Street& street) {
    SpawnFilmers(street);
    SpawnWalkers(street);
    // Must come before the vehicles, which are made as its children so that one switch hides them
    // all.
    life.traffic = Object::Create("Xe co");
    for (int i = 0; i < Config::StreetMotos + Config::StreetBikes; ++i) SpawnTwoWheeler(street, i);
    // Without models the loop never starts; `SpawnCar` takes a remainder by their count, which
    // must not be zero.
    for (int i = 0; i < Config::StreetCars && !street.cars.empty(); ++i) SpawnCar(street, i);
}

void World::SpawnWalkers(const Street& street) {
    for (int i = 0; i < Config::StreetWalkers; ++i) {
        const float x = Random::Range(street.xMin + 10, street.xMax - 10);
        Agent& walker = Spawn({.name = Config::WalkerNames[i % Count(Config::WalkerNames)],
                               .position = {x, 0, SidewalkZ(street, i % 2 == 0)},
                               .look = StreetLook(Random::Chance(0.5f)),
                               .muscle = Random::Range(0, 0.2f),
                               .speed = Random::Range(1.6f, 2.3f),
                               .role = &Agent::isStreet});
        walker.hideName = true;
        walker.timer = Random::Range(0, 3);
        if (Random::Chance(0.25f)) SetPet(walker, Pick(WalkerPets));
        walkers.push_back(&walker);
    }
}

void World::ShopTick(const Street& street, Vec3 p) {
    const int shop = street.ShopAt(p);
    Agent* keeper = shop >= 0 && shop < Count(keepers) ? keepers[shop].Get() : nullptr;
    // The exchange stores the new shop even when it has no keeper. The greeting comes once per
    // entry, and again after leaving and returning.
    if (std::exchange(life.inShop, shop) != shop && keeper) {
        keeper->FaceTo(p);
        keeper->Say(Pick(Config::KeeperHello), 4.5f);
    }
    Ui().SheetOpen() ? Ui().HidePrompt() : OfferPrompt(p, keeper);
}

void World::OfferPrompt(Vec3 p, Ref<Agent> keeper) {
    // Only one prompt shows, so the order here ranks them: keeper, elevator, pool or sauna, then
    // filmer.
    if (keeper) {
        return Ui().ShowPrompt("Nói chuyện với chủ tiệm", [this, keeper] { TalkKeeper(*keeper); });
    }
    if (const Ref<Interactable> elevator = FirstInReach(elevators, p)) {
        return Ui().ShowPrompt(
            elevator->GoesUp() ? "Đi thang máy lên sân thượng" : "Đi thang máy xuống phố",
            [this, elevator] { UseElevator(*elevator); });
    }
    if (const Ref<Interactable> spot = InLeisure() ? nullptr : FirstInReach(relaxSpots, p)) {
        const bool pool = spot->kind == Interactable::Kind::Pool;
        return Ui().ShowPrompt(pool ? "Xuống hồ bơi" : "Vào phòng xông hơi", [this, spot, pool] {
            Ui().HidePrompt();
            pool ? Swim(*spot) : Sauna(*spot);
        });
    }
    if (const Ref<Agent> filmer = FirstWithin(tiktokers, p, FilmerInReach)) {
        return Ui().ShowPrompt("Quay TikTok chung với " + filmer->displayName,
                               [this, filmer] { TikTokSheet(*filmer); });
    }
    Ui().HidePrompt();
}

void World::StreetLifeTick(const Street& street, Vec3 p, float dt) {
    if (Time::Due(life.check, NearCheckSeconds)) {
        life.on = street.Near(p);
        life.traffic->SetActive(life.on);
        for (Agent* walker : walkers) walker->object->SetActive(life.on);
        for (Agent* filmer : tiktokers) filmer->object->SetActive(life.on);
    }
    if (!life.on) return;

    for (Agent* walker : walkers) Stroll(*walker, street, dt);
    life.praiseT -= dt;
    if (life.praiseT <= 0) {
        life.praiseT = Random::Range(5, 9);
        Remark(p);
    }
}

void World::Remark(Vec3 p) {
    if (Agent* walker = FirstWithin(walkers, p, WalkerNoticesWithin)) {
        // The chance is drawn only for an aura above 1; others get an ordinary line.
        const bool admires = player->aura > 1 && Random::Chance(0.7f);
        walker->FaceTo(p);
        walker->Say(Pick(admires ? Config::OutfitPraise : Config::WalkerLines), 3.5f, Logged::No);
    }
    if (Agent* filmer = FirstWithin(tiktokers, p, FilmerCallsWithin)) {
        filmer->Say(Pick(Config::TikTokLines), 4, Logged::No);
    }
}
