#include "ui/ui.h"

void UI::VenueSheet() {}

void UI::PassSheet(Venue&) {}

void UI::ScheduleSheet() {}

void UI::ClassSheet(Studio&) {}
