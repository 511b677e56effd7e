/*
 * Holds one shape that Set replaces whole and the getters read.
 */
#include "platform/device/screen.h"

namespace {

Screen::Shape current;

}  // namespace

int Screen::Width() {
    return current.width;
}

int Screen::Height() {
    return current.height;
}

Vec2 Screen::Size() {
    return {static_cast<float>(current.width), static_cast<float>(current.height)};
}

Rect Screen::SafeArea() {
    const Vec2 size = Size();
    // With a height of 960, 40 covered below and 60 above, the area starts at y 40 and is 860
    // high.
    return {0, current.coveredBottom, size.x, size.y - current.coveredBottom - current.coveredTop};
}

float Screen::KeyboardHeight() {
    return current.keyboardHeight;
}

void Screen::Set(const Shape& shape) {
    current = shape;
}
