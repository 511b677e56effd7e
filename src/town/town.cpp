/*
 * Lists the steps that build the scene, and makes the street with its shops and tower as one of
 * them.
 */
#include "town/town.h"

#include "town/daylight.h"
#include "town/places/places.h"
#include "town/plan.h"
#include "world/fixtures.h"
#include "world/grid_nav.h"

namespace Town {
namespace {

void BuildGrid() {
    Object::Create("Luoi di chuyen")->Add<GridNav>();
}

void BuildPublicSpace() {
    // The three builders below share this one Street, which is why they form a single step.
    Street& street = *NewPlace("Pho", {}).Add<Street>();
    BuildStreet(street);
    BuildShops(street);
    BuildSkyTower(street);
}

}  // namespace

Scene::Recipe Recipe() {
    return {BuildDaylight, BuildGrid,        BuildPark,     BuildAlley,  BuildDistrict,
            BuildPremium,  BuildPublicSpace, BuildBackdrop, BuildRooftop};
}

}  // namespace Town
