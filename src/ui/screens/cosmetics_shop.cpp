#include "ui/ui.h"

void UI::CosShopSheet(int) {}
