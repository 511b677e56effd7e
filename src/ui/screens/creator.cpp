#include "ui/ui.h"

void UI::CreatorSheet(bool) {}
