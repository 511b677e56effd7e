/*
 * Checks the bursts of cubes that Fx throws, by counting the children of its object and seeing
 * which are active. The fixture seeds Random and opens an empty scene for each test, then closes
 * it, so no cubes carry over between tests.
 */
#include <gmock/gmock.h>

#include "platform/core/lists.h"
#include "platform/core/random.h"
#include "support/frames.h"
#include "world/fx.h"

struct Effects : testing::Test {
    Effects() {
        Random::Seed(1);
        Scene::Define("Effects", {[] {}});
        Scene::Open("Effects");
    }
    ~Effects() override { Scene::Close(); }

    /// The cubes made so far, and how many of them fly.
    static std::pair<int, int> Cubes() {
        const std::vector<Object*>& cubes = Fx::I().object->Children();
        // Spent cubes stay as inactive children, so the total shows how many were made and the
        // active ones how many are in flight.
        const auto flying =
            std::ranges::count_if(cubes, [](const Object* c) { return c->Active(); });
        return {Count(cubes), static_cast<int>(flying)};
    }
};

TEST_F(Effects, OnlyTheFourWornEffectsBurst) {
    // The upper-case name must do nothing either: effect names are matched by case.
    for (const char* none : {"", "fx_none", "pet_heo", "FX_FIRE"}) Fx::ForEffect(none, {});
    EXPECT_EQ(Cubes(), std::pair(0, 0));

    Fx::ForEffect("fx_lightning", {});
    EXPECT_EQ(Cubes(), std::pair(7, 7));
}

TEST_F(Effects, AurasOutsideTheTiersPlayNothing) {
    Fx::Aura(0, {});
    Fx::Aura(5, {});
    EXPECT_EQ(Cubes(), std::pair(0, 0));

    Fx::Aura(1, {});
    EXPECT_EQ(Cubes(), std::pair(1, 1));
}

TEST_F(Effects, SpentCubesServeTheNextBurst) {
    Fx::LevelUp({});
    EXPECT_EQ(Cubes(), std::pair(40, 40));

    RunSeconds(1.2f);
    EXPECT_EQ(Cubes(), std::pair(40, 0));

    // The total stays at 40 rather than reaching 80, because the second burst takes over the 40
    // inactive cubes.
    Fx::LevelUp({});
    EXPECT_EQ(Cubes(), std::pair(40, 40));
}

TEST_F(Effects, FireKeepsRisingUntilItGoesOut) {
    Fx::ForEffect("fx_fire", {});
    const std::vector<Object*> cubes = Fx::I().object->Children();
    std::vector<float> heights(cubes.size(), -1);
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames();
        for (std::size_t i = 0; i < cubes.size(); ++i) {
            // A cube that has gone out no longer rises, so it is left out of the strict
            // frame-by-frame comparison.
            if (!cubes[i]->Active()) continue;
            EXPECT_GT(cubes[i]->Position().y, heights[i]);
            heights[i] = cubes[i]->Position().y;
        }
    }
}
