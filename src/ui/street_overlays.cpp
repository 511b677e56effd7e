#include "ui/ui.h"

void UI::ShowPrompt(const std::string&, Action) {}

void UI::HidePrompt() {}

void UI::ShowGuide(const std::string&, bool) {}

void UI::HideGuide() {}
