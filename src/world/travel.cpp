/*
 * Moves the player between venues and the street, on foot, by teleport or by elevator. TrackZones
 * compares the player's position with the venues' floors and either switches the current venue
 * through Travel or turns the player back through BlockEntry. Travel is the one place here that
 * changes `venue`, and it refreshes what is copied from it. `lastOutside` links the paths: it is
 * kept up to date on the street and is where a refused player is returned.
 */
#include "platform/core/text.h"
#include "platform/scene/camera.h"
#include "platform/scene/lighting.h"
#include "progress/game.h"
#include "world/fx.h"
#include "world/room.h"
#include "world/world.h"

namespace {

constexpr Color StreetSky{0.78f, 0.87f, 0.93f};
constexpr float RefusalSeconds = 2.5f;

constexpr Color FlashColors[] = {"#9be7ff"_rgb, Color::White};
constexpr Spray Flash{FlashColors, 24, 2, 0.1f, 4, 1};

void PutAt(Agent& player, const Object& point) {
    player.Stop();
    player.StandOn(point);
    player.baseY = 0;
}

}  // namespace

// The player gives up machine, class and queue before `venue` changes, and the lists of machines
// and studios are made after it, since they are read from the new venue. Someone who walks in
// keeps both position and guide.
void World::Travel(Venue& v, Arrival arrival) {
    LeaveAll(*player);
    ResetCrowd();

    venue = &v;
    Game::I->save.venue = v.id;
    Game::I->Dirty();
    ListMachines();
    ListStudios();
    roamArea = v.roam;
    mirrorArea = v.mirror;
    shopPoint = v.shopPoint;
    playerSpawn = v.spawn;
    ApplySky(v.sky);

    if (arrival != Arrival::Walk) {
        PutAt(*player, *playerSpawn);
        player->flexT = 0;
        StopGuide();
    }
    // Inside a venue the last street position may be far away, so the venue's own gate stands in
    // for it, or the spawn when there is no gate.
    const Object* gate = Street::I ? Street::I->Gate(v.id) : nullptr;
    lastOutside = (gate ? gate : playerSpawn.Get())->Position();
    BringCrowd();

    if (arrival != Arrival::Start) {
        Ui().OnVenueChanged(v);
        Game::I->Track("travel");
        Ui().Toast((arrival == Arrival::Walk ? "Bước vào " : "Đã tới ") + VenueName(v));
        Ui().Notice(Game::I->save.name + " vừa tới " + VenueName(v));
    }
    TheRoom().OnTravel();
}

bool World::Teleport(Venue& v) {
    const int cost = Game::I->IsVip() ? 0 : Config::TeleportWhey;
    if (Game::I->save.whey < cost) {
        Ui().Toast(Format("Không đủ {} Whey để dịch chuyển", cost));
        return false;
    }

    if (cost > 0) Game::I->AddWhey(-cost, "Dịch chuyển tới " + v.Def().name);
    // The first burst marks the place the player leaves; the second, after Travel has moved the
    // player, marks the arrival.
    Fx::Burst(player->Above(1), Flash);
    Travel(v, Arrival::Teleport);
    Fx::Burst(player->Above(1), Flash);
    return true;
}

void World::UseElevator(const Interactable& elevator) {
    elevator.GoesUp() ? RideUp() : RideDown();
}

void World::RideElevator(std::string_view target) {
    const auto* elevator =
        FindIn(elevators, [&](const Interactable* e) { return e->target == target; });
    if (elevator) UseElevator(**elevator);
}

void World::RideUp() {
    Venue* rooftop = FindVenue("rooftop");
    if (!rooftop) return;

    const VenueDef& def = rooftop->Def();
    // Level is tested before the pass, so a player short of both is told only about the level.
    if (!Game::I->LevelOk(def)) {
        Ui().Toast(Format("Cần cấp {} để lên {}", def.levelReq, VenueName(*rooftop)));
    } else if (!Game::I->HasPass(def)) {
        Ui().PassSheet(*rooftop);
    } else {
        Ui().Toast("Thang máy lên tầng 40...");
        Travel(*rooftop, Arrival::Teleport);
    }
}

// `venue` is left unchanged here; only the position and the point of return move.
void World::RideDown() {
    if (!Street::I || !Street::I->lobby) return;

    LeaveAll(*player);
    PutAt(*player, *Street::I->lobby);
    lastOutside = player->Position();
    Ui().Toast("Xuống sảnh Sky Tower");
}

Venue* World::VenueAt(Vec3 p) const {
    for (const Zone& zone : zones) {
        // Height is ignored and the edge counts as outside: with centre 10 and extent 4, x = 13.9
        // is in and 14 is out. Where floors overlap, the first zone listed wins.
        const Vec3 off = Abs(p - zone.floor.center);
        if (off.x < zone.floor.extents.x && off.z < zone.floor.extents.z) return zone.venue;
    }
    return nullptr;
}

void World::TrackZones() {
    Venue* at = VenueAt(player->Position());
    // Stores the new state and yields the old one, so the sky changes only on crossing between
    // street and venue, not on every call.
    const bool wasOnStreet = std::exchange(onStreet, !at);
    if (!at) {
        lastOutside = player->Position();
        if (!wasOnStreet) ApplySky(StreetSky);
    } else if (at == venue) {
        if (wasOnStreet) ApplySky(at->sky);
    } else if (Game::I->CanEnter(at->Def())) {
        Travel(*at, Arrival::Walk);
    } else {
        BlockEntry(*at);
    }
}

void World::BlockEntry(Venue& at) {
    player->Stop();
    player->driveDir = {};
    player->object->SetPosition(lastOutside);
    StopGuide();
    // The player is put back on every call, but the message is held off: after a refusal at second
    // 10, the next can appear from 12.5.
    if (Time::Now() < blockUntil) return;

    blockUntil = Time::Now() + RefusalSeconds;
    if (Game::I->LevelOk(at.Def())) {
        Ui().Toast("Cần thẻ hội viên để vào " + VenueName(at));
        Ui().PassSheet(at);
    } else {
        Ui().Toast(Format("Cần cấp {} để vào {}", at.Def().levelReq, VenueName(at)));
    }
}

// Fog takes the same colour as the background so that distant things fade into the sky.
void World::ApplySky(Color sky) {
    if (Camera* camera = Camera::Main()) camera->background = sky;
    if (Atmosphere* air = Atmosphere::Current()) air->fogColor = sky;
}
