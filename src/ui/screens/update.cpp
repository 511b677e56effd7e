#include "ui/ui.h"

void UI::UpdateSheet(const LiveData&) {}
