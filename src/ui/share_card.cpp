#include "ui/ui.h"

void UI::BuildShare() {}

void UI::OfferShare() {}

void UI::UpdateShare() {}
