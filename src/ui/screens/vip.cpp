#include "ui/ui.h"

void UI::VipSheet() {}
