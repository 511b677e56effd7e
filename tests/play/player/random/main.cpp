// Lets the random player play one game for each of many seeds, each in a process of its own.

#include <sys/wait.h>
#include <unistd.h>

#include "catalog/live_content.h"
#include "platform/device/files.h"
#include "play/player/played_game.h"
#include "play/player/random/checks.h"
#include "play/player/random/random_player.h"
#include "play/player/random/starts.h"
#include "progress/game.h"
#include "support/mutator.h"
#include "support/test_server.h"

namespace {

constexpr char Usage[] = R"(usage: ironvale-random KIND FIRST_SEED SEEDS SECONDS
Plays that many seconds of game time for each seed. KIND is one of:
  offline  from no save, a beginner's, a minor's or a veteran's
  room     two players at once, on a real server
  save     from a spoiled save, after a tour of every screen
  content  with spoiled live content, after a tour of every screen)";

/// How often a game tells its footprint, in seconds.
constexpr int Stretch = 600;
/// The two players of a room differ in their seeds by this.
constexpr int Partner = 1'000'001;

/// What a game leaves for the summary.
struct Outcome {
    // The game clock's reading at the end, not the seconds asked for, so what an opening took is
    // in it too.
    double seconds = 0;
    std::int64_t frames = 0;
    std::vector<std::string> seen;

    // `self` may be const or not, so one list of names can serve both the child that writes the
    // outcome and the parent that reads it. A new member must be added here to get from one to the
    // other.
    static void Fields(auto& self, auto& field) {
        field("seconds", self.seconds);
        field("frames", self.frames);
        field("seen", self.seen);
    }
};

/// One game, played by a child process from the moment that this is made.
class Run {
public:
    /// `opening` is played first.
    Run(GameSetup setup, int seconds, const std::function<void(RandomPlayer&)>& opening = {})
        : seed(setup.seed) {
        // Text still in the buffer would be copied into the child by the fork and printed twice.
        std::fflush(stdout);
        // The parent gets the child's id and leaves the constructor at once, so that it can start
        // another game meanwhile. The child gets 0 and plays the whole game inside the
        // constructor.
        child = fork();
        if (child != 0) return;

        setup.dataDir = folder.Path();
        // The child must never get back to the caller, or it would go on with the parent's loop
        // over the seeds. std::exit does not destroy objects on the stack, so `folder` and a
        // room's server are left to the parent.
        std::exit(Play(setup, seconds, opening) ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    /// Waits for its end. Nothing when it failed.
    std::optional<Outcome> Finish() const {
        int status = 0;
        waitpid(child, &status, 0);
        // The status is 0 after a normal exit with EXIT_SUCCESS alone. A crash or a signal gives
        // another value, so it counts as a failure without any word from the child.
        if (status == 0) return FromJson<Outcome>(Files::Read(OutcomePath()).value_or(""));

        fmt::print("seed {}: FAILED\n", seed);
        return std::nullopt;
    }

private:
    std::string OutcomePath() const { return folder.Path() + "/outcome.json"; }

    // The try covers the whole body, so a game that cannot even be set up is reported with its
    // seed. Any other kind of exception ends the child, and Finish sees that in the status.
    bool Play(const GameSetup& setup, int seconds,
              const std::function<void(RandomPlayer&)>& opening) const try {
        LocalGame game(setup);
        RandomPlayer random(*game, seed);
        if (opening) opening(random);
        // 1500 seconds are played as 600, 600 and 300, with a footprint after each. With 0 seconds
        // there is the opening alone.
        for (int left = seconds; left > 0; left -= Stretch) {
            random.Play(std::min(left, Stretch));
            fmt::print("seed {} at {:.0f} s: {}\n", seed, Time::Now(), Footprint::Now().Text());
            std::fflush(stdout);
        }

        const Outcome outcome{Time::Now(), Time::Frame(), {random.seen.begin(), random.seen.end()}};
        return static_cast<bool>(Files::Write(OutcomePath(), ToJson(outcome)));
    } catch (const std::runtime_error& fault) {
        fmt::print("seed {}: {}\n", seed, fault.what());
        return false;
    }

    // Made before the constructor's body forks, so parent and child know the same path, and the
    // parent can read what the child wrote there.
    TempFolder folder;
    int seed;
    int child = 0;
};

using Outcomes = std::vector<std::optional<Outcome>>;

Outcomes PlayOffline(int seed, int seconds) {
    return {Run({.save = StartingSave(seed), .seed = seed}, seconds).Finish()};
}

/// In the trial gym, and logged in unless new.
GameSetup Guest(const TestServer& server, int seed, const std::string& phone) {
    std::optional<SaveData> save = StartingSave(seed);
    if (save) {
        save->venue = Config::TrialVenue;
        // The pass goes to the front and lasts as long as a tick count can tell, so no jump of the
        // date ends it.
        save->passes.insert(save->passes.begin(), {Config::TrialVenue, INT64_MAX});
        save->acc.phone = phone;
        save->acc.token = server.Register(phone, "Bạn " + phone);
    }
    return {.save = save, .seed = seed, .serverUrl = server.Url()};
}

Outcomes PlayInRoom(int seed, int seconds) {
    // Made before both games and destroyed after both have been waited for, as they talk to it all
    // the while.
    const TestServer server;
    const Run first(Guest(server, seed, "0900000001"), seconds);
    // Both games are running before either is waited for. As Partner is odd, one of two
    // non-negative seeds is odd and gives a veteran: seed 0 starts without a save, and 1000001 % 6
    // is 5.
    const Run second(Guest(server, seed + Partner, "0900000002"), seconds);
    return {first.Finish(), second.Finish()};
}

/// Seldom beyond reading, for that is soon tested.
std::string Spoil(Mutator& mutator, const std::string& document) {
    const std::string bent = mutator.Bent(document, 1 + mutator.Next(80));
    return mutator.OneIn(5) ? mutator.Spoiled(bent) : bent;
}

Outcomes PlaySpoiledSave(int seed, int seconds) {
    Mutator mutator(seed);
    const std::string save = Spoil(mutator, Veteran(mutator).Document());
    // The text goes into the storage as it is, not as a SaveData, so the game has to read the
    // spoiled document itself.
    const GameSetup setup{.storage = {{Game::Key, save}}, .seed = seed};
    return {Run(setup, seconds, &RandomPlayer::TourScreens).Finish()};
}

// One document is in the cache at the start, and another arrives while the game runs.
Outcomes PlaySpoiledContent(int seed, int seconds) {
    Mutator mutator(seed);
    // Members are set in the order written, so the veteran is drawn before the content. Another
    // order would give each seed another game.
    const GameSetup setup{.save = Veteran(mutator),
                          .cachedContent = Spoil(mutator, BusyLiveContent(mutator)),
                          .seed = seed};
    // Runs in the child, during the constructor of Run, so the references still hold. It draws on
    // from the child's own copy of the mutator.
    const auto opening = [&](RandomPlayer& random) {
        random.Play(5);
        const std::string fetched = Spoil(mutator, BusyLiveContent(mutator));
        if (const auto document = LiveContent::Parse(fetched)) LiveContent::Apply(*document);
        random.TourScreens();
    };
    return {Run(setup, seconds, opening).Finish()};
}

constexpr struct Kind {
    std::string_view name;
    Outcomes (*play)(int seed, int seconds);
} Kinds[] = {
    {"offline", PlayOffline},
    {"room", PlayInRoom},
    {"save", PlaySpoiledSave},
    {"content", PlaySpoiledContent},
};

/// True when every game passed.
bool Summarize(const Outcomes& outcomes) {
    Outcome total;
    std::map<std::string, int> games;
    int passed = 0;
    for (const std::optional<Outcome>& outcome : outcomes) {
        if (!outcome) continue;

        ++passed;
        total.seconds += outcome->seconds;
        total.frames += outcome->frames;
        // `seen` holds a thing once for each game, so this counts games and not meetings.
        for (const std::string& thing : outcome->seen) ++games[thing];
    }
    for (const auto& [thing, count] : games) fmt::print("{:4} met {}\n", count, thing);
    fmt::print("{} of {} games passed, with {:.0f} s of game time in {} frames.\n", passed,
               outcomes.size(), total.seconds, total.frames);
    // Failed games are empty entries that still count in the size, so a single one makes this
    // false. A room adds two entries for its seed.
    return passed == Count(outcomes);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> words(argv + 1, argv + argc);
    if (words.size() != 4) return Refuse(Usage);

    const Kind* kind = FindIn(Kinds, [&](const Kind& k) { return k.name == words[0]; });
    const std::optional<int> first = ParseInt(words[1]);
    const std::optional<int> seeds = ParseInt(words[2]);
    const std::optional<int> seconds = ParseInt(words[3]);
    if (!kind || !first || !seeds || !seconds) return Refuse(Usage);

    Outcomes outcomes;
    for (int seed = *first; seed < *first + *seeds; ++seed) {
        for (const auto& outcome : kind->play(seed, *seconds)) outcomes.push_back(outcome);
    }
    return Summarize(outcomes) ? EXIT_SUCCESS : EXIT_FAILURE;
}
