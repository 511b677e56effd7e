#pragma once

#include <string_view>

#include "platform/canvas/align.h"
#include "platform/core/color.h"
#include "platform/core/geometry.h"

struct Texture;

/// The immediate GUI of the boot screens: whatever is called during a frame shows in that frame,
/// above the canvas. Texts wrap, and markup is not read.
///
/// Unlike everywhere else, an area is given as a page is read: pixels from the top left of the
/// screen, with y growing downward.
namespace Gui {

struct Style {
    int size = 14;  ///< Pixels to the em.
    Color color = Color::White;
    Align align = Align::UpperLeft;
};

void Fill(const Rect& area, Color color);
/// As large as fits without distortion, centred. The texture must outlast the frame.
void Picture(const Rect& area, const Texture& texture);
void Label(const Rect& area, std::string_view text, const Style& style);
/// How high a label of that width is.
float HeightOf(std::string_view text, float width, int size);

/// True in the frame in which a press that began on it is released on it.
bool Button(const Rect& area, std::string_view label, int size);

/// A text that dragging and the wheel scroll. `scroll.y` is how many pixels lie above the view.
void ScrollText(const Rect& area, std::string_view text, int size, Vec2& scroll);

}  // namespace Gui
