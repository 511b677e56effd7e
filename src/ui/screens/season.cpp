#include "ui/ui.h"

void UI::SeasonSheet() {}
