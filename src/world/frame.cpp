/*
 * Does the world's work for one frame, as long as there is a venue. Tick steps the street, the
 * studios and each bot, then hands over a machine the player queued for, counts the crowd's lifted
 * weight and now and then checks the pass. The queue comes after the bots, so a machine that one
 * of them gives up can be handed over in the same frame. The pass check comes last because it may
 * send the player to another venue.
 */
#include "platform/core/text.h"
#include "progress/game.h"
#include "startup/crash_log.h"
#include "world/world.h"

namespace {

constexpr int MarkedFrames = 3;
constexpr float HealthySeconds = 15;
constexpr float CrowdRepSeconds = 1.2f;
constexpr float PassCheckSeconds = 3;

/// The free trial is what let the player in here, and it is over.
bool TrialRanOut(const VenueDef& venue) {
    const Game& game = *Game::I;
    // A player whose level is now high enough does not count here, so they get only the toast
    // about the expired pass.
    return venue.id == Config::TrialVenue && game.save.trialGiven && !game.TrialActive() &&
           !game.LevelOk(venue);
}

}  // namespace

void World::Tick() {
    if (!venue) return;

    const float dt = Time::Delta();
    MarkHealth();
    StreetTick(dt);
    UpdateStudios();
    for (Agent* b : bots) BotTick(*b, dt);
    PTTick(dt);
    HandOverQueuedMachine();
    CountCrowdReps(dt);
    if (Time::Due(passCheck, PassCheckSeconds)) CheckMembership();
}

void World::MarkHealth() {
    if (health.okMarked) return;

    // Only the first three frames are logged one by one. Ok follows once, after more than 15
    // seconds of unscaled time, so a slowed or paused game clock does not delay it.
    if (++health.frameN <= MarkedFrames)
        CrashLog::Mark(Format("World: khung hình {}", health.frameN));
    health.okTimer += Time::UnscaledDelta();
    health.okMarked = health.okTimer > HealthySeconds;
    if (health.okMarked) CrashLog::Ok();
}

void World::StreetTick(float dt) {
    const Vec3 p = player->Position();
    TrackZones();
    if (Street::I) {
        ShopTick(*Street::I, p);
        StreetLifeTick(*Street::I, p, dt);
    }
    GuideTick();
}

void World::HandOverQueuedMachine() {
    if (!queueMachine || queueMachine->occupant || player->Training()) return;

    // The queue is emptied before the walk starts, otherwise the next frame would send the player
    // off again.
    const Ref<Machine> m = std::exchange(queueMachine, nullptr);
    m->requester = nullptr;
    Ui().Toast(m->displayName + " trống rồi, vào tập!");
    player->MoveTo(m->front->Position(), [this, m] {
        // Checked again because someone may have taken the machine, or it may have stopped
        // running, during the walk.
        if (!m->occupant && m->Running()) Occupy(*player, *m);
    });
}

void World::CountCrowdReps(float dt) {
    for (Agent* b : bots) {
        if (!b->machine || b->lazy || b->state != AState::Using) continue;

        b->repAcc += dt;
        if (b->repAcc <= CrowdRepSeconds) continue;

        // Starts again from zero, so whatever ran past 1.2 seconds is dropped and a bot counts at
        // most one rep a frame.
        b->repAcc = 0;
        Game::I->totalKg += Config::Info(b->machine->type).kg;
    }
}

void World::CheckMembership() {
    const VenueDef& def = venue->Def();
    // An expired pass matters only while the player stands in that venue's zone.
    if (Game::I->HasPass(def) || VenueAt(player->Position()) != venue) return;

    const Ref<Venue>* free = FindIn(venues, [](const Venue* v) { return v->Def().dayPass == 0; });
    // With no free venue to go to, or when this is the free one, the player stays.
    if (!free || *free == venue) return;

    if (TrialRanOut(def)) {
        Ui().Notice(Format("Hết {} ngày tập thử {}. Lên cấp {} và mua thẻ để quay lại nhé!",
                           Config::TrialDays, def.name, def.levelReq));
    }
    Ui().Toast("Thẻ hội viên " + def.name + " đã hết hạn");
    Travel(**free, Arrival::Teleport);
}
