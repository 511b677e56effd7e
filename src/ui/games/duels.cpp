#include "ui/ui.h"

void UI::RPS(Agent&, std::function<void(bool)>) {}

void UI::TapRace(const std::string&, float, float, Agent&, std::function<void(bool)>) {}

void UI::Spot(Agent&, std::function<void(int)>, const SpotTexts&) {}
