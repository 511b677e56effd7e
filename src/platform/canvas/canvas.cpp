/*
 * Fits the interface to the screen, and settles its layout before each drawing and hit test.
 */
#include "platform/canvas/canvas.h"

#include "platform/device/screen.h"

float Canvas::Scale() const {
    // A reference of 1000 x 500 on a screen of 1500 x 1000 gives min(1.5, 2) = 1.5.
    const float scale = std::min(Screen::Width() / reference.x, Screen::Height() / reference.y);
    return scale > 0 ? scale : 1;
}

Mapping Canvas::RootMapping() {
    const float scale = I ? I->Scale() : 1;
    return {Screen::Size() / 2, {scale, scale}};
}

void Canvas::Settle() {
    // Goes before the test, since a changed length makes the canvas dirty.
    for (const int axis : {0, 1}) Assign(axis, 0, Screen::Size()[axis] / Scale());
    if (!dirty) return;

    for (const int axis : {0, 1}) {
        Measure(axis);
        Arrange(axis);
    }
}

void Canvas::Draw(const Painter& screen) {
    if (!Running()) return;

    Settle();
    Painter painter = screen;
    painter.mapping = RootMapping();
    painter.restScale = Scale();
    PaintTree(painter);
}

Element* Canvas::HitAt(Vec2 point) {
    Settle();
    return Running() ? HitTree(RootMapping(), point) : nullptr;
}
