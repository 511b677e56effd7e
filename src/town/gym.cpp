/*
 * Builds a gym out of parts: floor, machines, counters, mirrors, mannequins and name boards.
 * Geometry is drawn through a Kit, whose At moves the origin to a spot for as long as the returned
 * value lives. Along with what is seen, the methods leave tap boxes, standing points and areas on
 * the Venue and the machines, for the game to use later.
 */
#include "town/gym.h"

#include "platform/core/text.h"
#include "platform/scene/physics.h"
#include "town/plan.h"

namespace Town {
namespace {

using Kind = Interactable::Kind;

constexpr Vec3 CounterSize{3, 2.2f, 1.4f};
constexpr float CounterReach = 1.7f;
constexpr float MirrorHeight = 2.9f;
constexpr Color MirrorGlass = "#96c8de"_rgb;

// A trigger does not stop movement; where something must stand in the way, Block is called
// separately.
void AddTapBox(Object& object, const Bounds& box) {
    object.Add<BoxCollider>(box.center, box.Size(), Collider::Role::Trigger);
}

/// Slanting streaks of light across a mirror.
void Gleams(Kit& kit, float width) {
    // A pair of streaks reaches at most 0.5 + 1 + 0.12 = 1.62 to the right of x, so stopping 1.7
    // short keeps it on the glass. A width of 6 gives pairs at -2.7 and -0.6; a width of 2 or less
    // gives none.
    for (float x = 0.3f - width / 2; x < width / 2 - 1.7f; x += 2.1f) {
        for (const Vec2 streak : {Vec2{x, 0.35f}, Vec2{x + 0.5f, 0.12f}}) {
            // Just in front of the glass, which Mirror puts at -0.1; at the same depth the two
            // would flicker.
            const Vec3 low{streak.x, 0.25f, -0.12f};
            const Vec3 high = low + Vec3{1, MirrorHeight - 0.4f, 0};
            const Vec3 across = Vec3::Right * streak.y;
            kit.Face({low, high, high + across, low + across}, Glowing(White * 0.9f));
        }
    }
}

}  // namespace

Gym::Gym(Object& root, const char* id, Color sky, const Livery& livery)
    : kit(root, {.sun = root.layer == RooftopLayer ? RooftopSun : StreetSun}),
      livery(livery),
      venue(*root.Add<Venue>()) {
    venue.id = id;
    venue.sky = sky;
}

void Gym::Zone(Area floor, Spot spawn, Area roam) {
    kit.Floor(floor);
    venue.spawn = &kit.Point("Diem den", spawn);
    venue.roam = kit.InWorld(roam);
}

void Gym::Machines(Paint mat, std::span<const Station> stations) {
    for (const Station& station : stations) {
        // Looks unused but holds the origin at the station: the mat, the outline and AddMachine
        // all draw relative to it.
        const auto here = kit.At(station.spot);
        const Area footprint = ModelOf(station.type).footprint;
        kit.Ground(footprint.Grown(0.35f), mat, 3);
        kit.Outline(footprint.Grown(0.35f), 0.08f, livery.accent, 4);
        AddMachine(station);
    }
}

void Gym::AddMachine(const Station& station) {
    const MachineModel& model = ModelOf(station.type);
    // Numbered per type, so that two machines of one type get different names.
    const std::string name = Format("{} {}", model.name, ++counts[station.type]);
    Object& object = kit.Point(name, {});
    AddTapBox(object, model.footprint.Raised(model.height));

    Machine& machine = *object.Add<Machine>();
    machine.type = station.type;
    machine.displayName = name;
    machine.upgradeLevel = station.upgradeLevel;
    if (model.bar) machine.bar = &AddBar(station.type, object);

    // An upgrade comes and goes with its object, so it cannot be merged into the gym.
    Kit own(object);
    // Both kits draw in the same place, since the object was made at the shared kit's current
    // origin.
    model.draw(station.upgradeLevel > 0 ? own : kit, livery);
    own.Block(model.footprint);
    machine.spot = &own.Point("Cho tap", model.seat);
    machine.front = &own.Point("Truoc may", model.front);
}

Object& Gym::AddBar(MType type, Object& machine) {
    const BarTrack& track = *ModelOf(type).bar;
    Object& rail = Group("Duong ta", machine, track.rest);
    rail.SetLocalRotation(Quat::Euler({track.lean, 0, 0}));

    // A reference into the map, so the assignment below also stores the bar. The first bar of a
    // type is built and later ones are copies of it, so it has to stay alive while machines are
    // being added.
    Object*& first = bars[type];
    if (first) return *first->Instantiate(&rail);

    first = &Group("Thanh ta", rail);
    Kit bar(*first);
    Barbell(bar, type, livery);
    return *first;
}

void Gym::Drinks(Spot spot) {
    venue.shopPoint = Tappable(kit, spot, Kind::Shop, CounterSize, CounterReach).standPoint;
}

void Gym::Reception(Spot spot) {
    Tappable(kit, spot, Kind::Reception, CounterSize, CounterReach);
}

void Gym::Clothes(Spot spot) {
    venue.clothesPoint = Tappable(kit, spot, Kind::Clothes, CounterSize, CounterReach).standPoint;
}

void Gym::Mirror(Spot spot, float width, Paint frame) {
    const Object& mirror =
        *Tappable(kit, spot, Kind::Mirror, {width, MirrorHeight, 0.4f}, 1.8f).object;
    // Opened after Tappable, which moves to the spot by itself; origins add up, so doing it
    // earlier would apply the spot twice.
    const auto here = kit.At(spot);
    kit.Box({}, {width + 0.24f, MirrorHeight + 0.1f, 0.16f}, frame);
    kit.Panel({0, MirrorHeight / 2 + 0.05f, -0.1f}, {width, MirrorHeight - 0.2f},
              Glowing(MirrorGlass));
    Gleams(kit, width);
    kit.Block(Area::Around(width, 0.2f));
    // A strip from 1.2 to 2.4 in front of the mirror and 0.5 in from its sides: a width of 4 gives
    // x from -1.5 to 1.5.
    venue.mirror = kit.InWorld({0.5f - width / 2, -2.4f, width / 2 - 0.5f, -1.2f});
    venue.mirrorDir = mirror.Forward();
}

void Gym::Mannequin(Spot spot) {
    venue.mannequins.push_back(&MannequinStand(kit, spot));
}

std::string Gym::Name() const {
    return ToUpper(venue.Def().name);
}

void Gym::NameBoard(Spot spot, Lettering lettering) {
    const std::string name = Name();
    lettering.title = name;
    const auto here = kit.At(spot);
    kit.Soft({}, {4, 0.5f, 0.6f}, Stone);
    for (const float yaw : {South, North}) {
        // Turns within the board's own origin, so the same sign is drawn once for either side.
        const auto side = kit.At({.yaw = yaw});
        Signboard(kit, {0, 1.2f, 0}, {3.8f, 1.45f}, lettering);
    }
    kit.Block(Area::Around(4, 0.6f));
}

Interactable& Tappable(Kit& kit, Spot spot, Kind kind, Vec3 size, float reach) {
    const auto here = kit.At(spot);
    Object& object = kit.Point("Diem cham", {});
    AddTapBox(object, Area::Around(size.x, size.z).Raised(size.y));

    Interactable& tappable = *object.Add<Interactable>();
    tappable.kind = kind;
    // In front means negative z. A counter 1.4 deep with a reach of 1.7 leaves 1.7 - 0.7 = 1
    // between its front and the visitor.
    tappable.standPoint = &kit.Point("Cho dung", {0, -reach}, &object);
    return tappable;
}

Object& MannequinStand(Kit& kit, Spot spot) {
    constexpr float Height = 0.22f;
    const auto here = kit.At(spot);
    kit.Drum({}, 0.66f, 0.08f, Orange);
    kit.Drum({}, 0.6f, Height, White);
    kit.Block(Area::Around(0.9f, 0.9f));
    // Raised by the height of the white drum, so that the figure stands on top of it and not
    // inside.
    return kit.Point("Ma no canh", {0, 0, North, Height});
}

}  // namespace Town
