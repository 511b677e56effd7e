/*
 * Lets a test drive the whole game with text commands and read the answers as JSON. Helpers such
 * as Tap and Wait build a command for Do, which throws if the answer holds an error, while Try
 * hands that error back. Beneath them lies the virtual Send: LocalGame executes the command in the
 * test's process, and ChildGame writes it to a child and reads a line back. The base constructor
 * fills the data folder before either kind starts its game on it, and both compare the logged
 * errors with expectedErrors at the end.
 */
#include "play/player/played_game.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/wiring.h"
#include "platform/core/lists.h"
#include "platform/core/log.h"
#include "play/player/commands.h"
#include "progress/game.h"
#include "world/world.h"

namespace {

constexpr int LongestLoad = 600;  ///< Frames.

// Empty means that the command worked, so callers need no other sign of success.
std::string ErrorOf(const Json& answer) {
    std::string error;
    answer["error"].Read(error);
    return error;
}

Json Parsed(const std::string& answer) {
    const std::optional<Json> json = Json::Parse(answer);
    if (!json) Fail("the player answered: {}", answer);
    return *json;
}

void Store(const GameSetup& setup, const std::string& dataDir) {
    auto entries = setup.storage;
    // Added last, so the save wins over an entry in storage that has the same key.
    if (setup.save) entries.emplace_back(Game::Key, ToJson(*setup.save));
    for (const auto& [key, value] : entries) {
        std::filesystem::create_directories(dataDir + "/storage");
        std::ofstream(dataDir + "/storage/" + key) << value;
    }
    if (!setup.cachedContent.empty()) {
        std::ofstream(dataDir + "/live-content.json") << setup.cachedContent;
    }
}

}  // namespace

SaveData Regular() {
    // Counted from the default start time, so a test that sets another now does not move the end
    // of the pass.
    const std::int64_t trialEnd = DateTime::Parse(GameSetup().now)->AddDays(3).Ticks();
    return {
        .name = "Tèo",
        .venue = Config::TrialVenue,
        .passes = {{Config::TrialVenue, trialEnd}},
        .day = "2026-12-26",
        .healthNext = Config::HealthAfterMinutes * 60,
        .acc = {.registered = true,
                .verified = true,
                .phone = "0912345678",
                .by = 1995,
                .bm = 5,
                .bd = 20},
        .look = {.created = true},
        .loginStreak = 1,
        .loginLast = "2026-12-26",
        .loginClaimed = "2026-12-26",
        .trialGiven = true,
        .trialUntil = trialEnd,
    };
}

SaveData Veteran(std::string venue) {
    SaveData save = Regular();
    save.venue = std::move(venue);
    save.co = Config::LevelNeed.back();
    // Emptied first, so that the pass from Regular does not stand beside the one that the loop
    // adds.
    save.passes.clear();
    for (const VenueDef& def : Config::Venues) save.passes.push_back({def.id, save.trialUntil});
    return save;
}

// The class declares temporary before dataDir, so the folder's path exists when it is read here.
// The order of those two members must stay.
PlayedGame::PlayedGame(const GameSetup& setup)
    : dataDir(setup.dataDir.empty() ? temporary.Path() : setup.dataDir) {
    Store(setup, dataDir);
}

std::vector<std::string> PlayedGame::CommandLine(const GameSetup& setup) const {
    const std::pair<const char*, std::string> options[] = {
        {"--data-dir", dataDir},
        {"--now", setup.now},
        {"--seed", Format("{}", setup.seed)},
        {"--size", setup.size},
        {"--server", setup.serverUrl},
        {"--content-url", setup.contentUrl},
    };
    std::vector<std::string> words{BuiltProgram("ironvale-script")};
    for (const auto& [name, value] : options) {
        // An empty setting adds neither name nor value, which leaves the choice to the program.
        if (!value.empty()) words.insert(words.end(), {name, value});
    }
    return words;
}

// The match is exact, so an expected error that does not come fails the test too.
void PlayedGame::CheckErrors(int logged) const {
    EXPECT_EQ(logged, expectedErrors) << "errors in the engine's log";
}

Json PlayedGame::Do(std::string_view command) {
    const Json answer = Parsed(Send(command));
    const std::string error = ErrorOf(answer);
    // Texts calls Send and not Do; otherwise a failure of its own command would lead back here
    // without end.
    if (!error.empty()) Fail("{}: {}\nOn screen: {}", command, error, Join(Texts(), " | "));
    return answer;
}

void PlayedGame::Play(std::string_view script) {
    for (const std::string& line : Split(script, '\n')) {
        if (IsCommand(line)) Do(Trim(line));
    }
}

std::string PlayedGame::Try(std::string_view command) {
    return ErrorOf(Parsed(Send(command)));
}

void PlayedGame::Enter() {
    if (Shows("Lần trước game bị văng")) Tap("Vào game");
    for (int frame = 0; State().scene != GameScene; ++frame) {
        // Reached after 600 waits of 1/60 s, which is ten seconds of game time.
        if (frame == LongestLoad) Fail("the gym did not open");
        Wait(1.0 / Player::FramesPerSecond);
    }
}

void PlayedGame::Wait(double seconds) {
    Do(Format("wait {}", seconds));
}

void PlayedGame::Until(std::string_view text, double seconds) {
    Do(Format("until {} {}", Quoted(text), seconds));
}

void PlayedGame::Tap(std::string_view text) {
    Do("tap " + Quoted(text));
}

void PlayedGame::Fill(std::string_view placeholder, std::string_view value) {
    Do(Format("fill {} {}", Quoted(placeholder), Quoted(value)));
}

std::vector<std::string> PlayedGame::Texts() {
    std::vector<std::string> texts;
    Parsed(Send("texts"))["texts"].Read(texts);
    return texts;
}

bool PlayedGame::Shows(std::string_view text) {
    // With 0 seconds to wait, the command asks about the present screen. Whatever error it gives
    // counts as not shown.
    return Try(Format("until {} 0", Quoted(text))).empty();
}

GameState PlayedGame::State() {
    GameState state;
    if (!Do("state").Read(state)) Fail("the state cannot be read");
    return state;
}

LocalGame::LocalGame(const GameSetup& setup) : PlayedGame(setup) {
    const std::vector<std::string> words = CommandLine(setup);
    std::vector<const char*> arguments;
    // These pointers lead into words, which must stay unchanged until Parse is done.
    for (const std::string& word : words) arguments.push_back(word.c_str());

    PlayerOptions options;
    // A status of any value means that the program would exit here instead of playing, so even a
    // success is refused.
    if (options.Parse(Count(arguments), arguments.data())) Fail("the set-up was refused");
    // Set before the player exists, so the game boots in the right time zone.
    setenv("TZ", setup.timeZone.c_str(), true);
    player.emplace(options);
}

LocalGame::~LocalGame() {
    // The game ends before the count is read, so errors logged while it shuts down are counted
    // too.
    player.reset();
    CheckErrors(Log::ErrorCount());
}

void LocalGame::Until(const std::function<bool()>& done, double seconds) {
    if (player->RunUntil(done, seconds)) return;
    Fail("it did not come true within {} s\nOn screen: {}", seconds, Join(Texts(), " | "));
}

std::string LocalGame::Send(std::string_view command) {
    return Execute(*player, command).json;
}

Agent& Me() {
    return *World::I->player;
}

SaveData& Save() {
    return Game::I->save;
}

ChildGame::ChildGame(const GameSetup& setup)
    : PlayedGame(setup),
      process({.command = CommandLine(setup), .environment = {"TZ=" + setup.timeZone}}) {
    // Passes no time, but its answer proves that the child is up. A child that ends during its
    // start fails here and not at the test's first step.
    Do("wait 0");
}

ChildGame::~ChildGame() {
    if (!running) return;

    // A game that has died answers nothing; its exit status says how it went.
    process.WriteLine("state");
    // Asks the process directly, because State throws when no answer comes and a destructor must
    // not. A missing or unreadable answer is replaced by a default GameState.
    CheckErrors(FromJson<GameState>(process.ReadLine().value_or("")).value_or(GameState{}).errors);
    EXPECT_EQ(process.Wait(), refused ? EXIT_FAILURE : EXIT_SUCCESS) << "the game's exit status";
}

void ChildGame::Kill() {
    // Read before the signal, as a killed game can no longer be asked.
    CheckErrors(State().errors);
    process.Signal(SIGKILL);
    process.Wait();
    // Keeps the destructor from questioning the dead process and waiting for it again.
    running = false;
}

std::string ChildGame::Send(std::string_view command) {
    process.WriteLine(command);
    const std::optional<std::string> answer = process.ReadLine();
    if (!answer) Fail("{}: the game ended with status {}", command, process.Wait());

    // The child exits with a failure once a command has failed, and the destructor expects just
    // that. Errors that Try and Shows swallow count as well, so a Shows that returns false sets
    // this.
    refused = refused || !ErrorOf(Parsed(*answer)).empty();
    return *answer;
}
