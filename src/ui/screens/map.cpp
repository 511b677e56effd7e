#include "ui/ui.h"

void UI::MapSheet() {}

void UI::GoSheet(Venue&) {}

void UI::AfterPass(Venue&) {}

Color UI::TierColor(int tier) {
    switch (tier) {
        case 1: return "#3f9a5a"_rgb;
        case 2: return "#8e6e53"_rgb;
        case 3: return K::Accent;
        case 4: return K::Blue;
        default: return "#9b5de5"_rgb;
    }
}
