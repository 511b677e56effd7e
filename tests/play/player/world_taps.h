#pragma once

#include <string>

class Player;

/// Each does what a tap on something in the world does, on screen or not, and runs one frame. Where
/// several match, it is the one nearest to the player.
namespace WorldTaps {

void OnMachine(Player& player, const std::string& netId);
void OnPerson(Player& player, const std::string& name);
/// By the name of its kind: "Pool", "Elevator".
void OnSpot(Player& player, const std::string& kind);

}  // namespace WorldTaps
