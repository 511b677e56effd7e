#pragma once

#include "platform/canvas/overlay.h"
#include "platform/canvas/painter.h"

/// What the immediate GUI has been asked to show in this frame. For the overlay.
namespace Gui {

void BeginFrame();
void Draw(const Painter& screen);
void ListTexts(std::vector<Overlay::ShownText>& texts);

}  // namespace Gui
