/*
 * Posts raw events into the shared input state and checks what each frame then reports. Events
 * wait in a queue until BeginFrame takes them, and one call may leave some for later frames so
 * that quick presses are not lost. The state outlives a test, so what one leaves behind would
 * reach the next.
 */
#include "platform/device/input.h"

#include <gtest/gtest.h>

namespace {

using enum InputEvent::Type;

void Point(InputEvent::Type type, Vec2 at, int pointer = MousePointer) {
    Input::Post({.type = type, .pointer = pointer, .position = at});
}

TEST(Input, AClickWithinOneFrameIsSeenPressedAndReleasedWhereItWas) {
    Point(PointerDown, {10, 10});
    Point(PointerUp, {12, 10});
    // Already queued before the first frame, yet it must not shift the position reported for the
    // press or the release.
    Point(PointerMove, {300, 300});

    Input::BeginFrame();
    EXPECT_TRUE(Input::Primary().pressed && Input::Primary().held);
    EXPECT_EQ(Input::Primary().position, (Vec2{10, 10}));

    Input::BeginFrame();
    EXPECT_TRUE(Input::Primary().released);
    EXPECT_FALSE(Input::Primary().pressed || Input::Primary().held);
    EXPECT_EQ(Input::Primary().position, (Vec2{12, 10}));

    Input::BeginFrame();
    EXPECT_FALSE(Input::Primary().released || Input::Pending());
}

TEST(Input, EveryQuickKeyPressCountsOnceAndRepeatsDoNot) {
    for (int i = 0; i < 3; ++i) {
        Input::Post({.type = KeyDown, .key = Key::Space});
        Input::Post({.type = KeyDown, .key = Key::Space, .repeat = true});
        Input::Post({.type = KeyUp, .key = Key::Space});
    }

    int presses = 0;
    // Pressed adds at most one per frame, so three taps need at least three frames; the loop runs
    // until the queue is empty.
    while (Input::Pending()) {
        Input::BeginFrame();
        presses += Input::Pressed(Key::Space);
    }
    EXPECT_EQ(presses, 3);
    EXPECT_FALSE(Input::Held(Key::Space));
}

TEST(Input, ASecondFingerNeverBecomesThePrimaryPointer) {
    Point(PointerDown, {10, 10}, 0);
    Point(PointerDown, {90, 90}, 1);
    Input::BeginFrame();
    ASSERT_EQ(Input::Touches().size(), 2u);
    EXPECT_EQ(Input::Touches()[1].position, (Vec2{90, 90}));

    Point(PointerUp, {10, 10}, 0);
    Input::BeginFrame();
    Point(PointerMove, {80, 80}, 1);
    Input::BeginFrame();
    EXPECT_EQ(Input::Touches().size(), 1u);
    // Finger 1 is still down and moving, but the lifting of finger 0 does not promote it.
    EXPECT_FALSE(Input::Primary().held);

    Input::ReleaseAll();
    Input::BeginFrame();
    EXPECT_TRUE(Input::Touches().empty());
}

TEST(Input, TypedAccentsArriveComposed) {
    Input::Post({.type = Text, .text = "Vie\u0323\u0302t"});
    Input::BeginFrame();
    EXPECT_EQ(Input::Events().back().text, "Việt");
}

}  // namespace
