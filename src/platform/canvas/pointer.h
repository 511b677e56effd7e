#pragma once

#include "platform/core/math.h"

struct InputEvent;

/// A component that hears of the presses which land on its object or on anything under it.
/// Points are screen pixels. Any of these may destroy the object.
class PointerHandler {
public:
    virtual void OnPressDown(Vec2 /*point*/) {}
    /// The pointer has moved, on the object or off it.
    virtual void OnPressDrag(Vec2 /*point*/) {}
    /// The pointer has slid off the object.
    virtual void OnPressExit() {}
    /// The press is over: released, turned into scrolling, or its object was hidden.
    virtual void OnPressUp() {}
    /// After `OnPressUp`, when it was released on the object.
    virtual void OnClick() {}

    /// False while it refuses to act. It still hears of presses, and keeps them from what is
    /// behind.
    bool interactable = true;

protected:
    ~PointerHandler() = default;
};

/// Follows each pointer from its press to its release. Other kinds of event are passed over.
void RoutePointer(const InputEvent& event);
