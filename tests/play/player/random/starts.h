#pragma once

#include <optional>
#include <string>

#include "progress/save_data.h"
#include "support/dice.h"

/// Somebody who has played for long: well-to-do, with passes, shares, clothes and rewards to claim.
SaveData Veteran(Dice& dice);

/// By the seed, in turn: a new player, who has no save; a beginner; a minor near the end of the
/// day's hour; and veterans.
std::optional<SaveData> StartingSave(int seed);

/// A live-content document with something of every kind. It also replaces rows of the catalog.
std::string BusyLiveContent(Dice& dice);
