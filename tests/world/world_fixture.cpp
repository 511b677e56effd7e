/*
 * Builds the bare test town and starts the world in it. The WorldTest constructor installs the
 * recording screen, registers BuildTown as the scene, restarts into it and then quiets the crowd,
 * so a test begins with nobody acting on their own. The helpers build gyms from points placed
 * relative to a parent, and the Street collects what links them. Seated and RunUntil then let a
 * test set up a training bot and wait for an outcome.
 */
#include "world/world_fixture.h"

#include "character/chibi.h"
#include "platform/scene/camera.h"
#include "platform/scene/physics.h"
#include "world/control/player_control.h"
#include "world/grid_nav.h"

namespace {

Object* Point(Object* parent, Vec3 position, std::string name = "Point") {
    Object* point = Object::Create(std::move(name), parent);
    point->SetLocalPosition(position);
    return point;
}

void AddFloor(Object* parent, Vec3 center, float width, float depth) {
    // The box is 1 m thick and sits half a metre down, so its top is at the height of the given
    // centre.
    Point(parent, center, "Floor")->Add<BoxCollider>(Vec3{0, -0.5f, 0}, Vec3{width, 1, depth});
}

void AddMachine(Object* gym, float x, int upgradeLevel) {
    Machine* machine = Point(gym, {x, 0, 0})->Add<Machine>();
    machine->type = MType::Bench;
    machine->upgradeLevel = upgradeLevel;
    machine->spot = Point(machine->object, {0, 0.3f, 0});
    machine->front = Point(machine->object, {0, 0, -1.5f});
}

void AddStudio(Object* gym) {
    Studio* studio = Point(gym, {0, 0, 8})->Add<Studio>();
    studio->instructorSpot = Point(studio->object, {0, 0, 1});
    // The door hangs on the gym, not on the studio, so its position counts from the gym's centre.
    studio->door = Point(gym, {7, 0, 3});
    studio->spots = {Point(studio->object, {-2, 0, 0}), Point(studio->object, {2, 0, 0})};
}

void AddGym(Street& street, const std::string& id, float x) {
    Object* gym = Point(nullptr, {x, 0, 0}, id);
    Venue* venue = gym->Add<Venue>();
    venue->id = id;
    venue->spawn = Point(gym, {0, 0, -6});
    // Roam is in world coordinates, hence the x, and its half size of 9 stays 1 m inside the 20 m
    // floor.
    venue->roam = {{x, 0, 0}, {9, 0, 9}};
    AddFloor(gym, {}, 20, 20);
    Object* wall = Point(gym, {0, 2, 5}, "Wall");
    wall->Add<BoxCollider>(Vec3::Zero, Vec3{6, 4, 0.4f});
    wall->Add<NavObstacle>();
    for (const float place : {-4, 0, 4}) AddMachine(gym, place, 0);
    AddMachine(gym, 8, 1);
    Point(gym, {-7, 0, -7})->Add<Interactable>()->kind = Interactable::Kind::Pool;
    if (id == "district") AddStudio(gym);

    // The three lists grow together: one index means the same gym in each.
    street.gateIds.push_back(id);
    street.gates.push_back(Point(nullptr, {x, 0, street.walkNorth}));
    street.doors.push_back(Point(gym, {0, 0, -9}));
}

// Two clothes shops south of the sidewalk; the first has no keeper.
void AddShops(Street& street) {
    street.shopNames = {"Tiem trong", "Tiem co chu"};
    street.shops = {{{50, 0, -19}, {2, 1, 2}}, {{60, 0, -19}, {2, 1, 2}}};
    // Keepers run parallel to the shops, with null for a shop that has none.
    street.keepers = {nullptr, Point(nullptr, {60, 0, -20})};
}

void BuildTown() {
    Object::Create("Game")->Add<Game>();
    Object::Create("Grid")->Add<GridNav>();
    Object::Create("Camera")->Add<Camera>()->isMain = true;
    Street& street = *Object::Create("Street")->Add<Street>();
    // Must be set before the gyms are added, since AddGym places each gate on this line.
    street.walkNorth = -14;
    street.tiktok = {Point(nullptr, {20, 0, -12})};
    // Covers z -16 to -10 and so touches the south edge of the gym floors, which makes the walk
    // from gym to gym possible.
    AddFloor(nullptr, {40, 0, -13}, 100, 6);
    AddGym(street, "park", 0);
    AddGym(street, "alley", 40);
    AddGym(street, "district", 80);
    AddShops(street);
    Object::Create("World")->Add<World>();
    Object::Create("Control")->Add<PlayerControl>();
}

}  // namespace

// Closing a sheet clears the options but keeps the title, so a test that expects no new sheet has
// to clear the title itself.
void Witness::Sheet(const std::string& heading, const std::string&, const std::vector<Opt>& all) {
    title = heading;
    options = all;
}

Opt Witness::Option(std::string_view label) const {
    const Opt* found = FindIn(options, [&](const Opt& option) { return option.label == label; });
    if (!found) throw std::runtime_error(Format("\"{}\" offers no \"{}\"", title, label));
    // Returned as a copy, so its action may open another sheet and replace the list while it runs.
    return *found;
}

WorldTest::WorldTest() {
    Chibi::UseRig = false;
    Presenter::Install(&ui);
    Room::Install(&ui);
    Scene::Define("Gym", {BuildTown});
    Restart();
    RunFrames();
    Hush();
}

WorldTest::~WorldTest() {
    // The screen is a member and dies with the test, so the globals must let go of it first.
    Presenter::Install(nullptr);
    Room::Install(nullptr);
}

void WorldTest::Hush() {
    for (Agent* bot : world->allBots) {
        world->LeaveAll(*bot);
        bot->Stop();
        bot->state = AState::Busy;
    }
    // A bot on its way to a machine may hold it reserved, which would keep it from others.
    for (Machine* machine : world->machines) machine->reserved = nullptr;
    world->pt->timer = 1e6f;
}

Agent& WorldTest::Seated(int bot, Machine& machine, Seat seat) {
    Agent& lifter = *world->bots.at(bot);
    world->Occupy(lifter, machine, seat);
    // The 1000 seconds outlast the tests, so the bot does not get up by itself.
    lifter.Become(AState::Using, 1000);
    return lifter;
}

bool WorldTest::RunUntil(const std::function<bool()>& done, float seconds) {
    const float end = Time::Now() + seconds;
    while (!done() && Time::Now() < end) RunFrames();
    // Asks once more, so a condition met in the last frames still counts. It therefore has to stay
    // true once met.
    return done();
}
