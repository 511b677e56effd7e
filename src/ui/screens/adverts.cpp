#include "ui/ui.h"

void UI::AdSheet() {}
