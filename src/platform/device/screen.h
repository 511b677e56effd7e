#pragma once

#include "platform/core/geometry.h"

/// What the game is drawn on, in pixels from its lower-left corner. Main thread only.
namespace Screen {

int Width();
int Height();
Vec2 Size();

/// The part that no notch or system bar covers.
Rect SafeArea();
/// The height of the on-screen keyboard; 0 when there is none or it does not say.
float KeyboardHeight();

struct Shape {
    int width = 540;
    int height = 960;
    float coveredTop = 0;
    float coveredBottom = 0;
    float keyboardHeight = 0;
};

/// For the host.
void Set(const Shape& shape);

}  // namespace Screen
