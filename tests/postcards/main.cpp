/*
 * Opens the town in an offscreen window, fills it with still figures and parked cars, photographs
 * it from the places named on the command line and writes the pictures as one PNG page. main
 * checks the arguments, Draw sets up renderer and scene, calls Populate once and Shoot for each
 * view, and copies the shots into a grid. The order matters: Populate finds its machines, studios
 * and street in the open scene, and Weather and FollowFrom must set sky and camera before the
 * renderer draws.
 */
#include <cstdio>
#include <fstream>
#include <map>

#include "character/chibi.h"
#include "character/posture.h"
#include "platform/canvas/overlay.h"
#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "platform/device/window.h"
#include "platform/render/renderer.h"
#include "platform/scene/lighting.h"
#include "support/follow_camera.h"
#include "town/plan.h"
#include "town/town.h"
#include "world/agent.h"
#include "world/fixtures.h"
#include "world/studio.h"

// ironvale-postcards FILE.png portrait|landscape VIEW...
// Draws the town from the follow camera's place, with figures on its machines, to be judged by eye.
// A view is a name, or a name and where to stand from there: "district:x,z,yaw,zoom".

namespace {

using namespace Town;

constexpr int PageWidth = 2000;

const std::map<std::string, Vec3> Views = {
    {"park", ParkLot.Origin()},
    {"alley", AlleyLot.Origin()},
    {"district", DistrictLot.Origin()},
    {"premium", PremiumLot.Origin()},
    {"rooftop", RooftopOrigin},
    {"tower", TowerLot.Origin()},
    {"sports", SportsShopLot.Origin()},
    {"fashion", FashionShopLot.Origin()},
    {"street", {0, 0, -44}},
};

/// Figures alternate between the two ends of a rep. Returns how far it has moved the bar.
float PlaceFigure(Object& spot, Pose pose) {
    static int turn = 0;
    ++turn;
    Chibi* figure = Chibi::Build(&spot, {.shirt = Bright(turn), .female = turn % 3 == 0});
    figure->ApplyMuscle(0.25f);
    // Animate moves the phase on by one unit of time, so that much is taken off first. Odd turns
    // then end at Pi/2 and even turns at -Pi/2, the two ends of the rep.
    figure->phase = (turn % 2 ? Pi : -Pi) / 2 - PhaseRate(pose, Chibi::NoInput);
    return figure->Animate(pose, 1);
}

void Populate() {
    for (Machine* machine : Scene::All<Machine>()) {
        if (machine->upgradeLevel > 0) continue;
        machine->SetBar(PlaceFigure(*machine->spot, Agent::PoseFor(machine->type)));
    }
    for (const Studio* studio : Scene::All<Studio>()) {
        // Indexed by the studio's kind, so the order here must follow that enum.
        constexpr Pose ClassPoses[] = {Pose::Dance, Pose::Spin, Pose::Yoga};
        for (const auto& spot : {studio->instructorSpot, studio->spots[1], studio->spots[7]}) {
            PlaceFigure(*spot, ClassPoses[static_cast<int>(studio->kind)]);
        }
    }
    float x = -7;
    for (const auto& car : Street::I->cars) {
        Object& parked = *car->Instantiate(nullptr);
        // std::exchange hands back the old x, so the cars stand at -7, 0, 7 and so on.
        parked.SetPlace({std::exchange(x, x + 7), 0, Street::I->laneEast}, Quat::Yaw(90));
        parked.SetActive(true);
    }
    for (const auto& stand : Street::I->mannequins) PlaceFigure(*stand, Pose::Idle);
    for (const auto& spot : Street::I->tiktok) PlaceFigure(*spot, Pose::Dance);
}

/// The air has the colour of the gym that the point is in.
void Weather(Vec3 point) {
    // Starting from a fresh Atmosphere's colour, not the current one, keeps a gym's colour from
    // carrying over into a later view of the street.
    Color sky = Atmosphere().fogColor;
    for (const Venue* venue : Scene::All<Venue>()) {
        if (venue->roam.Grown(3).ContainsFlat(point)) sky = venue->sky;
    }
    Camera::Main()->background = sky;
    Atmosphere::Current()->fogColor = sky;
}

Texture Shoot(Renderer& renderer, const std::string& view) {
    // The added colon gives a plain name an empty second part, from which sscanf reads nothing, so
    // the defaults stay. "park:1,2" sets the step but keeps yaw 0 and zoom 1.
    const std::vector<std::string> parts = Split(view + ":", ':');
    Vec3 step;
    float yaw = 0;
    float zoom = 1;
    std::sscanf(parts[1].c_str(), "%f,%f,%f,%f", &step.x, &step.z, &yaw, &zoom);
    Weather(Views.at(parts[0]) + step);
    FollowFrom(Views.at(parts[0]) + step, yaw, zoom);
    renderer.Draw(Overlay::Draw());
    return renderer.ReadPixels();
}

Texture Draw(std::span<const std::string> views, bool portrait) {
    const int columns = std::min(portrait ? 4 : 2, Count(views));
    const int rows = (Count(views) + columns - 1) / columns;
    // A few portrait views are not stretched over the page: one alone is 2000 / 3 = 666 wide and
    // 1184 high. Five make four columns of 500 and two rows.
    const int width = PageWidth / std::max(columns, portrait ? 3 : 1);
    const int height = portrait ? width * 16 / 9 : width * 9 / 16;

    const Window window{Window::Kind::Offscreen, {}};
    Renderer renderer{Renderer::Output::Memory};
    Screen::Set({width, height});
    Scene::Define("Town", Recipe());
    Scene::Open("Town");
    Populate();
    Scene::All<ReflectionProbe>().front()->RequestRender();

    Texture page(width * columns, height * rows);
    for (int i = 0; i < Count(views); ++i) {
        const Texture shot = Shoot(renderer, views[i]);
        for (int y = 0; y < height; ++y) {
            // The first row of views goes to the highest y. With five portrait views of 500 by
            // 888, view 0 starts at y 888 and view 4 at y 0, both at x 0.
            std::copy_n(&shot.pixels[y * width], width,
                        &page.At(i % columns * width, (rows - 1 - i / columns) * height + y));
        }
    }
    return page;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Views.at in Shoot relies on this lookup of the name before the colon.
    const auto known = [](const std::string& view) { return Views.contains(Split(view, ':')[0]); };
    if (arguments.size() < 3 || !std::all_of(arguments.begin() + 2, arguments.end(), known)) {
        fmt::print(stderr, "usage: ironvale-postcards FILE.png portrait|landscape VIEW...\n");
        for (const auto& [name, place] : Views) fmt::print(stderr, "  {}[:x,z,yaw,zoom]\n", name);
        return EXIT_FAILURE;
    }

    std::ofstream file(arguments[0], std::ios::binary);
    file << Draw(std::span(arguments).subspan(2), arguments[1] == "portrait").EncodePng();
    // A failed open or write leaves the stream in a failed state, so this one check reports both.
    return file.flush() ? EXIT_SUCCESS : EXIT_FAILURE;
}
