#pragma once

#include <string>
#include <string_view>

class Player;

struct Answer {
    bool ok = true;
    std::string json;  ///< One line, without its end.
};

/// It is neither blank nor a comment.
bool IsCommand(std::string_view line);

/// Plays one line of a script.
Answer Execute(Player& player, std::string_view line);

/// The text as one argument of a command.
std::string Quoted(std::string_view text);
