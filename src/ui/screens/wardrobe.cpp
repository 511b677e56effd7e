#include "ui/ui.h"

void UI::WardrobeSheet(Slot) {}

void UI::Preview() {}
