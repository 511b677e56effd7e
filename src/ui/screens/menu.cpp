#include "ui/ui.h"

void UI::MenuSheet() {}
