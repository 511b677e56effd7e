#pragma once

#include <string>
#include <vector>

#include "platform/canvas/draw_list.h"

class Object;

/// Everything flat that lies over the scene: the canvas, and the immediate GUI above it.
/// The host calls, every frame: `HandleInput`, the scene's hooks (the immediate GUI's among them),
/// `Settle`; and `Draw` for a frame that is drawn.
namespace Overlay {

/// Turns this frame's input into presses, drags, clicks and typing, and forgets the last frame's
/// immediate GUI.
void HandleInput();
/// Lays out what has changed.
void Settle();
const DrawList& Draw();

/// The topmost pointer target of the canvas at that screen point, or null.
Object* HitAt(Vec2 point);

struct ShownText {
    std::string markup;
    std::string plain;
    Rect area;                 ///< Pixels from the lower left; it may be scrolled out of view.
    Object* object = nullptr;  ///< Null in the immediate GUI.
    bool guiButton = false;    ///< It is the label of a button of the immediate GUI.
};

/// Every active text, in drawing order.
std::vector<ShownText> Texts();

}  // namespace Overlay
