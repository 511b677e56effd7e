#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/json.h"
#include "play/player/game_state.h"
#include "play/player/player.h"
#include "support/child_process.h"
#include "support/temp_data.h"

class Agent;

/// The save of "Tèo": a registered adult with a made character, in the district gym on a pass, who
/// has had the first day's gift. The game opens for him with no sheet in the way.
SaveData Regular();
/// The same player in that gym, at the last level and with a pass for every gym.
SaveData Veteran(std::string venue);

struct GameSetup {
    /// Empty: a temporary one. Name a `TempFolder` to start the game on it again.
    std::string dataDir;
    /// The save that is in storage when the game starts. A new player meets the registration form.
    std::optional<SaveData> save;
    /// Keys and values that are in storage when the game starts.
    std::vector<std::pair<std::string, std::string>> storage;
    /// The live-content document that an earlier run has left.
    std::string cachedContent;
    std::string now = "2026-12-26T03:00:00Z";
    std::string timeZone = "Asia/Ho_Chi_Minh";
    int seed = 1;
    std::string size = "540x960";
    std::string serverUrl;
    std::string contentUrl;
};

/// The whole game in a test's hands, from its boot screen on. A command that fails throws, which
/// ends the test with the reason and the texts on the screen. An error in the engine's log fails
/// the test too.
class PlayedGame {
public:
    virtual ~PlayedGame() = default;

    /// One command of the script player, and its answer.
    Json Do(std::string_view command);
    /// Commands, one a line.
    void Play(std::string_view script);
    /// The error of a command that may fail; empty when it worked.
    std::string Try(std::string_view command);

    /// Runs until the gym has opened, past the crash screen if that shows.
    void Enter();
    void Wait(double seconds);
    void Until(std::string_view text, double seconds = 30);
    void Tap(std::string_view text);
    void Fill(std::string_view placeholder, std::string_view value);

    /// With their markup.
    std::vector<std::string> Texts();
    /// An active text contains this, markup aside.
    bool Shows(std::string_view text);
    GameState State();

    const std::string& DataDir() const { return dataDir; }

    /// How many errors the test means the engine to log.
    int expectedErrors = 0;

protected:
    explicit PlayedGame(const GameSetup& setup);

    std::vector<std::string> CommandLine(const GameSetup& setup) const;
    void CheckErrors(int logged) const;

private:
    /// The answer's line.
    virtual std::string Send(std::string_view command) = 0;

    TempFolder temporary;
    std::string dataDir;
};

/// In the test's own process, where the test can also reach `Game::I`, `World::I` and the rest.
/// One in a test.
class LocalGame final : public PlayedGame {
public:
    explicit LocalGame(const GameSetup& setup = {});
    ~LocalGame() override;

    /// Runs until it is true, and fails after that many seconds.
    void Until(const std::function<bool()>& done, double seconds = 30);
    using PlayedGame::Until;

    Player& operator*() { return *player; }
    Player* operator->() { return &*player; }

private:
    std::string Send(std::string_view command) override;

    std::optional<Player> player;
};

/// The player and the save of the `LocalGame`, once its gym has opened.
Agent& Me();
SaveData& Save();

/// In a process of its own, for restarts and for several games at once. Its frames run only while
/// it plays a command. It quits, as closing its window would, when this goes.
class ChildGame final : public PlayedGame {
public:
    explicit ChildGame(const GameSetup& setup = {});
    ~ChildGame() override;

    /// Ends it with no chance to save.
    void Kill();

private:
    std::string Send(std::string_view command) override;

    ChildProcess process;
    bool running = true;
    bool refused = false;  ///< A command has failed.
};
