/*
 * Holds empty bodies for several of the UI's sheets.
 */
#include "ui/ui.h"

void UI::ShopSheet() {}

void UI::QuestSheet() {}

void UI::LevelSheet() {}

void UI::LeaderSheet() {}

void UI::LoginSheet() {}
