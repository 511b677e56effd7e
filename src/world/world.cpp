/*
 * Sets up the world and holds the helpers that its other topics share. OnCreate publishes the
 * instance and lowers the graphics in safe mode; OnBegin then collects the scene's venues,
 * machines and studios, spawns the characters, prepares the street and ends by travelling to the
 * start venue. ApplyUpgrades serves both that set-up and later changes, so it copes with having no
 * player or current venue yet.
 */
#include "world/world.h"

#include "character/chibi.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "platform/scene/camera.h"
#include "platform/scene/lighting.h"
#include "platform/scene/physics.h"
#include "platform/scene/scene.h"
#include "progress/game.h"
#include "startup/crash_log.h"
#include "world/grid_nav.h"

namespace {

// Directional lights stay on, without shadows, so the scene is still lit; the other kinds are
// switched off.
void LowerGraphics() {
    for (auto* volume : Scene::All<PostProcessVolume>()) volume->SetEnabled(false);
    for (auto* probe : Scene::All<ReflectionProbe>()) probe->SetEnabled(false);
    for (Light* light : Scene::All<Light>()) {
        light->shadows = Light::Shadows::None;
        if (light->kind != Light::Kind::Directional) light->SetEnabled(false);
    }
    for (Camera* camera : Scene::All<Camera>()) {
        camera->postProcessing = false;
        camera->antiAliasing = false;
    }
    CrashLog::Mark("Chế độ an toàn: đã tắt hiệu ứng");
}

// Called at the end of OnBegin, so that the requested render comes after the machines, characters
// and street have been set up. Mobile devices go without probes.
void PrepareReflections() {
    for (auto* probe : Scene::All<ReflectionProbe>()) {
        Device::IsMobile() ? probe->SetEnabled(false) : probe->RequestRender();
    }
}

template <class T>
std::vector<Ref<T>> RefsTo(const std::vector<T*>& components) {
    return {components.begin(), components.end()};
}

// A holding of level 2 shows machines of levels 1 and 2 and hides level 3. A machine outside any
// venue, or in one where the player has no holding, counts as not bought.
bool UpgradeBought(const Machine& m) {
    const Venue* home = m.object->GetInParents<Venue>();
    const Holding* holding = home ? Game::I->Hold(home->id) : nullptr;
    return holding && holding->mach >= m.upgradeLevel;
}

}  // namespace

void World::OnCreate() {
    CrashLog::Mark("World: bắt đầu");
    I = this;
    if (baseMaterial) Chibi::baseMat = baseMaterial;
    if (CrashLog::Safe()) LowerGraphics();
}

// The order matters: the lists come first because upgrades and the choice of start venue read
// them, the player exists before Travel moves it, and the street's zones and elevators are listed
// before play begins.
void World::OnBegin() {
    CrashLog::Mark("World: dựng nhân vật");
    venues = RefsTo(Scene::All<Venue>());
    // Venues of equal tier keep their scene order, and the first entry is the last resort of
    // StartVenue.
    std::stable_sort(venues.begin(), venues.end(),
                     [](const Venue* a, const Venue* b) { return a->Def().tier < b->Def().tier; });
    // Hidden machines must be in this list, or ApplyUpgrades could not show them once they are
    // bought.
    allMachines = RefsTo(Scene::All<Machine>(Inactive::Include));
    allStudios = RefsTo(Scene::All<Studio>());
    ApplyUpgrades();
    for (Machine* m : allMachines) Ui().TrackMachine(*m);

    Venue& start = StartVenue();
    SpawnPlayer(start.spawn->Position());
    ListenToGame();
    SpawnBots(start.spawn->Position());
    SpawnStaff(start);
    for (const Venue* v : venues) DressMannequins(*v);
    InitStreet();
    Travel(start, Arrival::Start);

    CrashLog::Mark(Format("World: xong, {} bot, {} máy", allBots.size(), allMachines.size()));
    PrepareReflections();
}

// The saved venue counts only if the player may still enter it. Next comes the park, then the
// lowest tier; the scene needs at least one venue, as `at` throws on an empty list.
Venue& World::StartVenue() const {
    Venue* saved = FindVenue(Game::I->save.venue);
    if (saved && Game::I->CanEnter(saved->Def())) return *saved;

    Venue* park = FindVenue("park");
    return park ? *park : *venues.at(0);
}

void World::ListenToGame() {
    Game::I->LeveledUp.Connect(*this, [this](int level) { OnLevelUp(level); });
    Game::I->StreakUp.Connect(*this, [this](int days) { OnStreakUp(days); });
    Game::I->SeasonTierUp.Connect(*this, [](int tier) {
        Ui().Toast(Format("Mùa giải: lên bậc {}! Vào Mùa giải để nhận quà", tier));
    });
}

void World::InitStreet() {
    for (Venue* v : venues) {
        for (const Collider* collider : v->object->AllInChildren<Collider>()) {
            // Each solid floor becomes its own zone, so a venue with several floor pieces is
            // covered by several.
            if (!collider->IsTrigger() && IsFloor(*collider)) {
                zones.push_back({v, collider->WorldBounds()});
            }
        }
    }
    for (Interactable* spot : Scene::All<Interactable>()) {
        using Kind = Interactable::Kind;
        if (spot->kind == Kind::Elevator) elevators.push_back(spot);
        if (spot->kind == Kind::Pool || spot->kind == Kind::Sauna) relaxSpots.push_back(spot);
    }
    // Zones, elevators and relaxing spots are needed without a street too, so they are collected
    // before this exit.
    if (!Street::I) return;

    Dress(Street::I->mannequins, 1);
    SpawnKeepers(*Street::I);
    BuildStreetLife(*Street::I);
}

void World::ApplyUpgrades() {
    for (Machine* m : allMachines) {
        // Level zero or below marks a machine that needs no upgrade; its visibility is left alone.
        if (m->upgradeLevel <= 0) continue;

        const bool shown = UpgradeBought(*m);
        // Whoever sits there is taken off before the machine disappears under them.
        if (!shown) Vacate(*m);
        m->object->SetActive(shown);
    }
    // Rebuilt after the loop, once every machine has its final visibility. The machine list has to
    // wait for a venue; at start-up Travel makes it.
    if (GridNav::I) RebuildGrid(*GridNav::I);
    if (venue) ListMachines();
}

// A machine may have been put up where the player stands.
void World::RebuildGrid(GridNav& grid) {
    std::vector<Vec3> spawns;
    for (const Venue* v : venues) spawns.push_back(v->spawn->Position());
    grid.Build();
    grid.ClosePockets(spawns);

    // The first run comes before the player is spawned. A player who is training, or in the pool
    // or sauna, keeps that place instead of being moved to walkable ground.
    if (!player || player->Training() || InLeisure()) return;
    player->object->SetPosition(grid.NearestWalkable(player->Position()));
}

void World::ListMachines() {
    machines = RefsTo(venue->object->AllInChildren<Machine>());
}

// The action is taken by value so that it lives in the coroutine through the wait.
Routine World::Later(float seconds, Action action) {
    co_await Wait{seconds};
    action();
}

std::string World::VenueName(const Venue& v) {
    return Game::I->VenueName(v.Def());
}

Venue* World::FindVenue(std::string_view id) const {
    const Ref<Venue>* found = FindIn(venues, [&](const Venue* v) { return v->id == id; });
    return found ? found->Get() : nullptr;
}

void World::LeaveAll(Agent& a) {
    Leave(a);
    LeaveClass(a);
    // The queue and leisure state belong to the player alone, so a bot that leaves must not cancel
    // them.
    if (!a.isPlayer) return;

    CancelQueue();
    StopLeisure();
}

void World::SayLater(Agent& speaker, float delay, std::string line) {
    // The routine runs on the speaker and owns the moved text. Presence is checked when the delay
    // is over, not when the line is scheduled.
    speaker.Start(Later(delay, [&speaker, line = std::move(line)] {
        if (speaker.Present()) speaker.Say(line);
    }));
}

std::vector<Agent*> World::Onlookers(float reach) const {
    std::vector<Agent*> near;
    for (Agent* b : bots) {
        if (!b->lazy && Distance(b->Position(), player->Position()) < reach) near.push_back(b);
    }
    return near;
}
