/*
 * Creates characters and changes how they look. Spawn makes the shared base of object, trigger
 * collider, Agent and figure. A rebuild swaps the figure through Refigure and then restyles it,
 * because muscle, pose, effect, streak, aura and pet are set apart from the Look. The player is
 * styled from equipped and tried-on items, remote players from their NetLook, and mannequins get a
 * bare figure without an Agent.
 */
#include "character/chibi.h"
#include "platform/scene/physics.h"
#include "progress/game.h"
#include "world/fx.h"
#include "world/people/pet.h"
#include "world/room.h"
#include "world/world.h"

namespace {

constexpr float RemoteSpeed = 7.5f;
constexpr float MannequinMuscle = 0.3f;

/// The last of these cosmetics that goes in the slot, or null.
const CosItem* ItemIn(Slot slot, std::span<const std::string> ids) {
    const CosItem* last = nullptr;
    for (const std::string& id : ids) {
        const CosItem* item = Config::Cos(id);
        if (item && item->slot == slot) last = item;
    }
    return last;
}

// Without a pose item the style falls back to 0.
Pose PoseOf(const CosItem* item) {
    return Chibi::FlexPose(item ? item->style : 0);
}

/// What these cosmetics bring beside clothes: an aura and a pet.
void Accompany(Agent& a, std::span<const std::string> ids) {
    const CosItem* pet = ItemIn(Slot::Pet, ids);
    a.SetAura(Config::AuraOf(ids));
    World::SetPet(a, pet ? pet->id : Agent::NoPet);
}

void Refigure(Agent& a, const Look& look) {
    // Fetched before a.chibi is overwritten, and destroyed last because the new figure copies its
    // rotation. Muscle is not carried over, so callers must restyle afterwards.
    Object& old = *a.chibi->object;
    a.chibi = Chibi::Build(a.object, look);
    a.chibi->object->SetLocalRotation(old.LocalRotation());
    old.Destroy();
}

}  // namespace

Agent& World::Spawn(const Newcomer& who) {
    Object* body = Object::Create(who.name);
    body->SetPlace(who.position, Quat::Yaw(180));
    body->Add<CapsuleCollider>(Vec3{0, 1.1f, 0}, 2.3f, 0.55f, Collider::Role::Trigger);

    Agent& a = *body->Add<Agent>();
    a.displayName = who.name;
    a.speed = who.speed;
    // A pointer to one of Agent's bool members, such as &Agent::isRemote. Bots are spawned without
    // one and so carry no role flag.
    if (who.role) a.*who.role = true;
    a.chibi = Chibi::Build(body, who.look);
    a.chibi->ApplyMuscle(who.muscle);
    Ui().TrackAgent(a);
    return a;
}

void World::SetPet(Agent& a, const std::string& petId) {
    // Restyling calls this even when the pet is unchanged; returning here keeps the pet where it
    // is instead of respawning it at heel.
    if (a.pet && a.petId == petId) return;

    if (a.pet) a.pet->object->Destroy();
    a.petId = petId;
    const CosItem* item = Config::Cos(petId);
    if (item && petId != Agent::NoPet) a.pet = Pet::Spawn(*a.object, *item);
}

// The player

Pose World::WornPose() {
    return PoseOf(Config::Cos(Game::I->Equipped(Slot::Pose)));
}

void World::ApplyPlayerStyle() {
    player->flexPose = WornPose();
    player->effect = Game::I->Equipped(Slot::Effect);
    player->streak = Game::I->StreakNow();
    player->chibi->ApplyMuscle(Game::MuscleOf(Game::I->save.co));
    Accompany(*player, ShownItems());
    Ui().RefreshPlayerTag();
    // Clothes being tried on are not sent from here; the room hears of the look once tryOn is
    // empty again.
    if (tryOn.empty()) TheRoom().SendLook();
}

void World::RebuildPlayer() {
    Refigure(*player, PlayerLook());
    ApplyPlayerStyle();
    player->chibi->Pop(1.12f);
    Fx::ForEffect("fx_sparkle", player->Above(1.6f));
}

void World::TryOn(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) {
        const CosItem* item = Config::Cos(id);
        if (!item) continue;

        // Keeps one tried item per slot: a second shirt replaces the first but leaves tried
        // trousers alone. Cos(on) needs no null check, since unknown ids are skipped before they
        // can enter tryOn.
        std::erase_if(tryOn,
                      [&](const std::string& on) { return Config::Cos(on)->slot == item->slot; });
        tryOn.push_back(id);
    }
    RebuildPlayer();
}

void World::ClearTryOn() {
    if (tryOn.empty() || !player) return;

    tryOn.clear();
    // With tryOn now empty, this also sends the look to the room.
    RebuildPlayer();
}

// Real players

Agent& World::SpawnRemote(const std::string& name, Vec3 position, const NetLook& look) {
    Agent& a = Spawn({.name = name,
                      .position = position,
                      .look = RemoteLook(look),
                      .speed = RemoteSpeed,
                      .role = &Agent::isRemote});
    StyleRemote(a, look);
    return a;
}

void World::StyleRemote(Agent& a, const NetLook& look) {
    const CosItem* effect = ItemIn(Slot::Effect, look.items);
    a.effect = effect ? effect->id : Agent::NoEffect;
    a.flexPose = PoseOf(ItemIn(Slot::Pose, look.items));
    a.streak = look.streak;
    // The figure from Refigure or Spawn lacks this muscle, so it is applied on each styling,
    // limited to 0 to 1.
    a.chibi->ApplyMuscle(Clamp01(look.muscle));
    Accompany(a, look.items);
}

void World::RebuildRemote(Agent& a, const NetLook& look) {
    Refigure(a, RemoteLook(look));
    StyleRemote(a, look);
}

void World::DespawnRemote(Agent* a) {
    if (!a) return;

    // Machines, claims, pet and name tag are let go while the agent still exists. The pet is an
    // object of its own, not a child of the body, so destroying the body would not take it along.
    LeaveAll(*a);
    DropClaims(*a);
    SetPet(*a, Agent::NoPet);
    Ui().UntrackAgent(*a);
    a->object->Destroy();
}

// Mannequins

void World::DressMannequins(const Venue& v) {
    Dress(v.mannequins, v.Def().tier);
}

void World::Dress(std::span<const Ref<Object>> spots, int firstBundle) {
    for (int i = 0; i < Count(spots); ++i) {
        // A missing spot still uses up its index, so the bundles of the others don't shift. With
        // five bundles and firstBundle 3, spots 0, 1 and 2 would wear bundles 3, 4 and 0.
        if (!spots[i]) continue;

        const Bundle& bundle = Config::Bundles[(firstBundle + i) % Count(Config::Bundles)];
        const bool female = bundle.id == "b_yoga";
        const Look stone{.skin = "#e6e1d8"_rgb,
                         .hair = "#cfc9bf"_rgb,
                         .hairStyle = female ? Look::Ponytail : Look::Buzz,
                         .eye = "#bdb7ae"_rgb,
                         .form = 2,
                         .female = female};
        Chibi::Build(spots[i], Dressed(stone, bundle.items))->ApplyMuscle(MannequinMuscle);
    }
}
