/*
 * Plays the commands that arrive on standard input, one a line, and flushes each answer at once,
 * so that a caller can wait for it before sending the next. A failed command does not end the run
 * but turns its exit status into a failure.
 */
#include <iostream>

#include "play/player/commands.h"
#include "play/player/player.h"

namespace {

bool PlayStandardInput(const PlayerOptions& options) {
    Player player(options);
    bool allOk = true;
    for (std::string line; std::getline(std::cin, line);) {
        if (!IsCommand(line)) continue;

        const Answer answer = Execute(player, line);
        std::cout << answer.json << std::endl;
        allOk = allOk && answer.ok;
    }
    return allOk;
}

}  // namespace

int main(int argc, char** argv) {
    PlayerOptions options;
    if (const std::optional<int> status = options.Parse(argc, argv)) return *status;

    try {
        return PlayStandardInput(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::runtime_error& error) {
        return Refuse(error.what());
    }
}
