#pragma once

#include <optional>
#include <string>

#include "platform/core/math.h"

class Object;
class Player;

/// What a player does to the screen and the keyboard, through the input that a window would feed.
/// Each runs the frames that it needs, and throws where a person could not do it.
namespace Hands {

/// Scrolls it into view and finds a point at which a finger would land on it.
std::optional<Vec2> Reach(Object& target);
void TapAt(Player& player, Vec2 point);

/// Presses the button with that label, or the last button of the tile or row with that title.
void Hold(Player& player, const std::string& text);
void Release(Player& player);
void Tap(Player& player, const std::string& text);

/// Taps the screen where that point of the world shows.
void Touch(Player& player, Vec3 point);

/// Replaces the content of the input field with that placeholder, which keeps the focus.
void Fill(Player& player, const std::string& placeholder, const std::string& value);
/// The same for the field that has the focus.
void TypeOver(Player& player, const std::string& value);

/// For one frame at least.
void HoldKey(Player& player, const std::string& name, double seconds);

}  // namespace Hands
