#include "ui/ui.h"

void UI::WheelSheet(const std::optional<Game::SpinResult>&) {}
