#include "ui/ui.h"

void UI::BuildClassPanel() {}

void UI::StartClassGame(Studio&) {}

void UI::FinishClassGame(Studio&) {}

void UI::StopClassGame() {}

void UI::ShowClassPanel(bool) {}
