#include "ui/ui.h"

void UI::CareerSheet() {}

void UI::OwnerPick() {}

void UI::OwnerSheet(const VenueDef&) {}

void UI::InvestSheet() {}
