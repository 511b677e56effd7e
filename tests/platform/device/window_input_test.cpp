/*
 * Feeds hand-made SDL events through PostWindowInput and checks the pointers that come out in
 * screen pixels, with y counted upward from the bottom edge.
 */
#include "platform/device/window_input.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/device/window.h"

namespace {

TEST(WindowInput, TheMouseIsMeasuredInPixelsFromTheBottomOnAScaledDisplay) {
    Screen::Set({.width = 1000, .height = 2000});
    PostWindowInput({.motion = {.type = SDL_MOUSEMOTION, .x = 100, .y = 50}}, 2);
    PostWindowInput({.wheel = {.type = SDL_MOUSEWHEEL, .preciseY = -2}}, 2);
    PostWindowInput(
        {.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED}},
        2);
    Input::BeginFrame();

    // The middle of the point is taken at scale 2: x is 100.5 * 2 = 201, and y is 2000 - 50.5 * 2
    // = 1899.
    EXPECT_EQ(Input::Primary().position, (Vec2{201, 1899}));
    EXPECT_EQ(Input::Wheel(), -240);
    EXPECT_FALSE(Input::Primary().held);
}

TEST(WindowInput, EachFingerKeepsItsPointerWhileOthersComeAndGo) {
    const Window window(Window::Kind::Offscreen, Window::Size{16, 16});
    Screen::Set({.width = 1000, .height = 2000});
    const auto finger = [](Uint32 type, SDL_FingerID id, float x) {
        PostWindowInput({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.25f}}, 2);
        // A frame for each event, so that every touch is settled before the next arrives.
        Input::BeginFrame();
    };
    finger(SDL_FINGERDOWN, 900, 0);
    finger(SDL_FINGERDOWN, 901, 0);
    finger(SDL_FINGERUP, 900, 0);
    finger(SDL_FINGERDOWN, 902, 0.75f);
    finger(SDL_FINGERMOTION, 901, 0.5f);

    ASSERT_EQ(Input::Touches().size(), 2u);
    // Finger 901 moves up to first place when 900 leaves, and 902 follows it. Finger positions are
    // fractions of the screen measured from the top: 0.5 * 1000 = 500 and 2000 - 0.25 * 2000 =
    // 1500.
    EXPECT_EQ(Input::Touches()[0].position, (Vec2{500, 1500}));
    EXPECT_EQ(Input::Touches()[1].position, (Vec2{750, 1500}));
}

}  // namespace
