/*
 * Gives canvas tests a screen, a canvas and frames that run only on request. Pointer helpers go
 * through Send, which posts one event and runs a whole frame, so every event also moves time on by
 * 1/60 s. Tests hold plain pointers, good until the element is destroyed or the destructor closes
 * the scene.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "platform/canvas/label.h"
#include "platform/canvas/overlay.h"
#include "platform/core/clock.h"
#include "platform/device/input.h"
#include "platform/device/screen.h"
#include "platform/scene/scene.h"

/// An empty canvas of 1000 x 1000 on a screen of that size, so that units are pixels.
class CanvasTest : public testing::Test {
protected:
    CanvasTest() {
        Screen::Set({.width = 1000, .height = 1000});
        canvas = Object::Create("Canvas")->Add<Canvas>(Vec2{1000, 1000});
    }

    ~CanvasTest() override { Scene::Close(); }

    // Input is handled before the scene steps and the overlay settles last, so a test sees the
    // full effect of an event on return.
    static void Frame() {
        Time::Advance(1.0 / 60);
        Input::BeginFrame();
        Overlay::HandleInput();
        Scene::Step();
        Overlay::Settle();
    }

    static void Send(InputEvent event) {
        Input::Post(std::move(event));
        Frame();
    }

    static void Down(Vec2 at) { Send({.type = InputEvent::Type::PointerDown, .position = at}); }
    static void Move(Vec2 at) { Send({.type = InputEvent::Type::PointerMove, .position = at}); }
    static void Up(Vec2 at) { Send({.type = InputEvent::Type::PointerUp, .position = at}); }

    // Takes two frames, with no move between press and release.
    static void Tap(Vec2 at) {
        Down(at);
        Up(at);
    }

    /// With its lower left corner at that of the screen.
    template <class T = Element>
    T* Corner(Vec2 size) {
        T* element = canvas->AddChild<T>("Corner");
        element->Place({0, 0}, {0, 0}, {}, size);
        return element;
    }

    static Label* AddLabel(Element* parent, std::string_view text, float size = 30) {
        Label* label = parent->AddChild<Label>("Text", Label::Setting{.size = size});
        label->SetText(text);
        return label;
    }

    Canvas* canvas = nullptr;
};
