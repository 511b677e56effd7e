#include "ui/ui.h"

void UI::AccountSheet() {}

void UI::OnlineAccountSheet(bool) {}

void UI::LedgerSheet() {}

void UI::ReportSheet(Agent&) {}
