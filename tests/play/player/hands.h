#pragma once

#include <string>

#include "platform/core/math.h"

class Player;

/// What a player does to the screen and the keyboard, through the input that a window would feed.
/// Each runs the frames that it needs, and throws where a person could not do it.
namespace Hands {

/// Presses the button with that label, or the last button of the tile or row with that title.
void Hold(Player& player, const std::string& text);
void Release(Player& player);
void Tap(Player& player, const std::string& text);

/// Taps the screen where that point of the world shows.
void Touch(Player& player, Vec3 point);

/// Replaces the content of the input field with that placeholder, which keeps the focus.
void Fill(Player& player, const std::string& placeholder, const std::string& value);

/// For one frame at least.
void HoldKey(Player& player, const std::string& name, double seconds);

}  // namespace Hands
