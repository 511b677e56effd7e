#include "ui/ui.h"

void UI::EventSheet() {}
