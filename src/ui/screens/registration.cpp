#include "ui/ui.h"

void UI::RegisterSheet() {}
