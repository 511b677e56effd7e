/*
 * Sends the player to the pool or the sauna as a single routine kept in `leisure`. StartLeisure
 * breaks off an earlier stay, frees the player from machine, class and queue, and starts Visit,
 * which walks to the spot and then runs the stay handed to it. `leisureExit` is set on arrival and
 * holds the point where the player is put back afterwards. A stay that lasts its full time ends
 * itself and then pays the reward; one that is stopped earlier gives none.
 */
#include <memory>

#include "platform/core/text.h"
#include "platform/scene/renderers.h"
#include "progress/game.h"
#include "world/fx.h"
#include "world/people/pet.h"
#include "world/world.h"

namespace {

constexpr int LeisureWhey = 10;
constexpr float SwimTime = 14;
constexpr float SaunaTime = 10;
constexpr float SwimBuffSeconds = 90;
constexpr float SaunaBuffSeconds = 120;
constexpr float LongestWalk = 12;

constexpr float SwimSpeed = 1.7f;
constexpr float PoolMargin = 0.7f;
constexpr float SecondsBetweenSplashes = 0.45f;
constexpr float SecondsBetweenPuffs = 0.25f;

constexpr Color Splash[] = {{0.75f, 0.92f, 1}, Color::White, {0.45f, 0.78f, 0.95f}};
constexpr Color Steam[] = {{0.95f, 0.95f, 0.95f}, {0.85f, 0.87f, 0.9f}, Color::White};
constexpr Color Sweat[] = {{0.6f, 0.85f, 1}, Color::White};

constexpr Spray Dive{Splash, 26, 2.4f, 0.12f, 3.5f, 6};
constexpr Spray Stroke{Splash, 4, 0.9f, 0.07f, 1.6f, 6};
constexpr Spray Drip{Splash, 18, 1.6f, 0.1f, 2.5f, 6};
constexpr Spray Puff{Steam, 3, 0.4f, 0.22f, 1.4f, -0.6f};
constexpr Spray Drops{Sweat, 16, 1, 0.07f, 1.5f, 5};

constexpr std::array DiveLines = {"Mát quá trời!", "Bơi vài vòng cho giãn cơ", "Nước mát rượi!"};
constexpr std::array SaunaLines = {"Đã quá trời đã!", "Người nhẹ tênh luôn", "Ra mồ hôi hết rồi!"};

/// Where one can swim.
Bounds WaterOf(const Interactable& pool) {
    const Object* water = pool.object->Child("Nuoc");
    const MeshRenderer* surface = water ? water->Get<MeshRenderer>() : nullptr;
    // Without a visible water surface a fixed box around the pool has to do.
    if (!surface) return {pool.object->Position(), {2.3f, 0.5f, 0.8f}};

    const Bounds& all = surface->WorldBounds();
    // Extents reach from the centre to the edge, so this takes 0.7 off at each side: 3 by 2
    // becomes 2.3 by 1.3, and the swimmer keeps clear of the rim.
    return {all.center, all.extents - Vec3{PoolMargin, 0, PoolMargin}};
}

/// One frame's share of a refill that takes that long.
void Refill(float seconds) {
    const float most = Game::I->MaxStamina();
    // The rate goes by the full amount, not by what is missing. With a maximum of 100 and 14
    // seconds, a frame of 0.02 seconds adds about 0.14; who starts half full is done halfway and
    // stays at the limit.
    Game::I->stamina = std::min(most, Game::I->stamina + Time::Delta() * most / seconds);
}

}  // namespace

void World::Swim(Interactable& pool) {
    StartLeisure(pool, SwimRoutine(&pool));
}

void World::Sauna(Interactable& sauna) {
    StartLeisure(sauna, SaunaRoutine(&sauna));
}

void World::StartLeisure(const Interactable& spot, Routine stay) {
    // Ends the old stay first, since that moves the player to its exit and the new walk should
    // start from there.
    StopLeisure();
    LeisureLeave();
    leisure = Start(Visit(spot.StandAt(), std::move(stay)));
}

void World::LeisureLeave() {
    Leave(*player);
    LeaveClass(*player);
    CancelQueue();
    // Drops a walk that was under way, which leaving the machine alone would not.
    player->Stop();
}

// A player who heads elsewhere never arrives, and nothing comes of it.
Routine World::Visit(Vec3 standAt, Routine stay) {
    // Shared with the arrival action, which can outlive this routine if it is stopped on the way;
    // a plain local would be gone by then.
    const auto arrived = std::make_shared<bool>(false);
    player->MoveTo(standAt, [arrived] { *arrived = true; });
    for (float waited = 0; !*arrived; waited += Time::Delta()) {
        // Gives up after 12 seconds, so a walk that was replaced by another doesn't keep the
        // routine waiting for good.
        if (waited >= LongestWalk) co_return;
        co_await NextFrame{};
    }
    // Set only now: a visit broken off on the way has no exit, and the player isn't moved.
    leisureExit = standAt;
    co_await std::move(stay);
}

void World::StopLeisure() {
    // The routine is halted before the clean-up, or it would go on moving the player in the next
    // frame.
    leisure.Stop();
    EndLeisure();
}

void World::EndLeisure() {
    // Makes a second call harmless, as when StopLeisure comes after a stay that has already ended.
    if (!InLeisure()) return;

    player->swimming = false;
    player->flexT = 0;
    player->baseY = 0;
    // Takes the exit and empties it in one step, so the player is put back once.
    player->object->SetPosition(*std::exchange(leisureExit, std::nullopt));
    if (player->pet) player->pet->object->SetActive(true);
}

Routine World::SwimRoutine(Ref<Interactable> pool) {
    const Bounds water = WaterOf(*pool);
    Object& body = *player->object;
    // Enters at the point of the water nearest to where the player stood: with water from -2 to 2,
    // an x of 5 becomes 2.
    body.SetPosition(Max(Min(pool->StandAt(), water.Max()), water.Min()).Flat());
    player->baseY = 0;
    player->swimming = true;
    if (player->pet) player->pet->object->SetActive(false);
    Fx::Burst(player->Above(0.5f), Dive);
    player->Say(Pick(DiveLines), 3);

    Vec3 target = RandomIn(water);
    float splashT = 0;
    for (float t = 0; t < SwimTime;) {
        const float dt = Time::Delta();
        t += dt;
        const Vec3 ahead = (target - body.Position()).Flat();
        // Close enough counts as there: a new target is drawn, and the swimmer moves on in the
        // next frame.
        if (ahead.Length() < 0.5f) {
            target = RandomIn(water);
        } else {
            // Never longer than the way left, so a slow frame can't carry the swimmer past the
            // target.
            const float step = std::min(ahead.Length(), SwimSpeed * dt);
            body.SetPosition(body.Position().Flat() + ahead.Normalized() * step);
            TurnToward(body, ahead, 4 * dt);
        }
        Refill(SwimTime);
        if (Time::Due(splashT, SecondsBetweenSplashes)) {
            Fx::Burst(player->Above(0.45f) + body.Forward() * 0.9f, Stroke);
        }
        co_await NextFrame{};
    }

    // Before the spray and the words, so that they appear at the exit where the player now stands
    // and not in the water.
    EndLeisure();
    Fx::Burst(player->Above(1), Drip);
    Reward("swim", "Bơi", "elec", SwimBuffSeconds);
    player->Say("Sảng khoái ghê!", 3);
}

Routine World::SaunaRoutine(Ref<Interactable> sauna) {
    player->Say("Vô xông hơi cho ra mồ hôi nè", 2.5f);
    co_await Wait{0.6f};

    const Vec3 cabin = sauna->object->Position();
    // When the cabin is where the player stands, there is no direction to turn to.
    if (FlatDistance(cabin, sauna->StandAt()) > 0.1f) player->FaceTo(cabin);

    float puffT = 0;
    for (float t = 0; t < SaunaTime;) {
        const int secondBefore = FloorToInt(t);
        t += Time::Delta();
        Refill(SaunaTime);
        if (Time::Due(puffT, SecondsBetweenPuffs)) {
            const Vec3 offset{Random::Range(-0.8f, 0.8f), Random::Range(0.6f, 2.2f),
                              Random::Range(-0.8f, 0.8f)};
            Fx::Burst(sauna->StandAt() + offset, Puff);
        }
        // True in the one frame where a full second divisible by 3 begins, so the toast comes at
        // 3, 6 and 9 seconds and shows 7, 4 and 1 left.
        if (FloorToInt(t) != secondBefore && FloorToInt(t) % 3 == 0) {
            Ui().Toast(Format("Đang xông hơi… còn {} giây", CeilToInt(SaunaTime - t)));
        }
        co_await NextFrame{};
    }

    EndLeisure();
    Fx::Burst(player->Above(1.6f), Drops);
    Reward("sauna", "Xông hơi", "bcaa", SaunaBuffSeconds);
    player->Say(Pick(SaunaLines), 3);
}

void World::Reward(const std::string& key, const std::string& what, const char* buff,
                   float buffSeconds) {
    Game& game = *Game::I;
    game.stamina = game.MaxStamina();
    game.ExtendBuff(buff, buffSeconds);
    game.Track(key);
    // Stamina and buff are given for each stay; the Whey only while the key is not yet in
    // `dayClaimed`.
    if (IsIn(game.save.dayClaimed, key)) return Ui().Toast(what + " xong: đầy thể lực");

    game.save.dayClaimed.push_back(key);
    game.AddWhey(LeisureWhey, what);
    Ui().Toast(Format("{} xong: đầy thể lực, +{} Whey", what, LeisureWhey));
}
