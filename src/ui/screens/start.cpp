#include "ui/ui.h"

void UI::Begin() {}

void UI::Intro() {}

void UI::CheckCompliance() {}

void UI::LockScreen() {}
