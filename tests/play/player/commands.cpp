/*
 * Plays one line of a script on a Player and answers with one line of JSON. Execute trims the line
 * and hands it to Play, which takes off the name, finds it in Commands, gathers the other words
 * into a Call, checks their number and runs the command's function. That function adds its results
 * to the JsonWriter that Execute opened, while a std::runtime_error on the way becomes the error
 * answer. IsCommand lets a caller pass over blank lines and comments first, and Quoted wraps a
 * text so that TakeWord reads it back unchanged.
 */
#include "play/player/commands.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>

#include "platform/canvas/overlay.h"
#include "platform/core/json.h"
#include "platform/core/lists.h"
#include "play/player/game_state.h"
#include "play/player/hands.h"
#include "play/player/player.h"
#include "play/player/world_taps.h"

namespace {

// In seconds, for an `until` that gives no limit of its own.
constexpr double UsualPatience = 30;

/// One command being played.
struct Call {
    Player& player;
    std::vector<std::string> words;  ///< Its arguments.
    JsonWriter& answer;

    double Number(std::size_t index) const {
        const std::string& word = words[index];
        const char* const end = word.data() + word.size();
        double number = 0;
        const auto [stop, error] = std::from_chars(word.data(), end, number);
        // The whole word has to be used up, so "5s" fails, and so does an empty word. "1e999" is
        // out of range, and "inf" and "nan" do parse but are not finite.
        if (stop != end || error != std::errc{} || !std::isfinite(number)) {
            Fail("\"{}\" is not a number", word);
        }
        return number;
    }

    /// The fallback stands in for an argument that was left out.
    double Seconds(std::size_t index, double fallback = 0) const {
        const double seconds = index < words.size() ? Number(index) : fallback;
        if (seconds < 0) Fail("time does not run backward");
        return seconds;
    }
};

void RunFor(const Call& call) {
    const double start = RealMilliseconds();
    call.player.RunSeconds(call.Seconds(0));
    // Tells the real time that the run took, which need not equal the seconds asked for.
    call.answer("ms", RealMilliseconds() - start);
}

void RunUntilShown(const Call& call) {
    const std::string& wanted = call.words[0];
    const double seconds = call.Seconds(1, UsualPatience);
    const auto shown = [&] {
        // Matches any part of the text without its markup, whereas `texts` lists the markup.
        const auto holds = [&](const auto& text) { return Contains(text.plain, wanted); };
        return std::ranges::any_of(Overlay::Texts(), holds);
    };
    if (!call.player.RunUntil(shown, seconds)) Fail("no \"{}\" within {} s", wanted, seconds);
}

void ListTexts(const Call& call) {
    std::vector<std::string> texts;
    for (const Overlay::ShownText& text : Overlay::Texts()) texts.push_back(text.markup);
    call.answer("texts", texts);
}

void TouchWorld(const Call& call) {
    Vec3 point;
    for (int axis = 0; axis < 3; ++axis) point[axis] = static_cast<float>(call.Number(axis));
    Hands::Touch(call.player, point);
}

void SkipTime(const Call& call) {
    // Only moves the clock; no frame is run here, so the game notices at the next one.
    Clock::Set(Clock::UtcNow().AddSeconds(call.Number(0)));
}

void Shoot(const Call& call) {
    const std::string png = call.player.Picture().EncodePng();
    std::ofstream file(call.words[0], std::ios::binary);
    // Flushing inside the condition brings out a failed write here, not unseen in the destructor.
    // A file that did not open fails the same test.
    if (!(file << png << std::flush)) Fail("cannot write {}", call.words[0]);
}

void DrawFrames(const Call& call) {
    // A word that is not a number becomes 0 and so gets the same refusal as a count below 1.
    const int count = ParseInt(call.words[0]).value_or(0);
    if (count < 1) Fail("\"{}\" is not a number of frames", call.words[0]);

    std::vector<double> times;
    DrawStats last;
    while (Count(times) < count) {
        const double start = RealMilliseconds();
        call.player.RunFrame();
        last = call.player.Draw();
        times.push_back(RealMilliseconds() - start);
    }
    std::ranges::sort(times);
    // The median, which one slow frame hardly moves: of 5 sorted times the third, of 4 also the
    // third. The draw figures are those of the last frame only.
    call.answer("ms", times[count / 2]);
    call.answer("draws", last.drawCalls);
    call.answer("triangles", last.triangles);
}

void TellState(const Call& call) {
    const GameState state = GameState::Of(call.player);
    GameState::Fields(state, call.answer);
}

struct Command {
    std::string_view usage;  ///< Its name and its arguments; those in brackets may be left out.
    void (*play)(const Call& call);

    std::string_view Name() const { return usage.substr(0, usage.find(' ')); }

    // The usage text is counted, so it needs one space before each argument and one bracket for
    // each optional one. "until TEXT [S]" has two spaces and one bracket, and so takes 1 or 2
    // arguments.
    bool Takes(int arguments) const {
        const auto most = std::ranges::count(usage, ' ');
        return arguments <= most && arguments >= most - std::ranges::count(usage, '[');
    }
};

constexpr Command Commands[] = {
    {"wait S", RunFor},
    {"until TEXT [S]", RunUntilShown},
    {"texts", ListTexts},
    {"tap TEXT", [](const Call& c) { Hands::Tap(c.player, c.words[0]); }},
    {"hold TEXT", [](const Call& c) { Hands::Hold(c.player, c.words[0]); }},
    {"release", [](const Call& c) { Hands::Release(c.player); }},
    {"fill PLACEHOLDER VALUE",
     [](const Call& c) { Hands::Fill(c.player, c.words[0], c.words[1]); }},
    {"key NAME [S]", [](const Call& c) { Hands::HoldKey(c.player, c.words[0], c.Seconds(1)); }},
    {"touch X Y Z", TouchWorld},
    {"machine ID", [](const Call& c) { WorldTaps::OnMachine(c.player, c.words[0]); }},
    {"person NAME", [](const Call& c) { WorldTaps::OnPerson(c.player, c.words[0]); }},
    {"spot KIND", [](const Call& c) { WorldTaps::OnSpot(c.player, c.words[0]); }},
    {"skip S", SkipTime},
    {"pause", [](const Call& c) { c.player.SetPaused(true); }},
    {"resume", [](const Call& c) { c.player.SetPaused(false); }},
    {"shot FILE", Shoot},
    {"draw N", DrawFrames},
    {"state", TellState},
};

/// Takes the first word off a line that begins with one.
std::string TakeWord(std::string_view& line) {
    const bool quoted = line.starts_with('"');
    const std::string_view ends = quoted ? "\"" : " \t";
    std::string word;
    std::size_t at = quoted ? 1 : 0;
    for (; at < line.size() && ends.find(line[at]) == ends.npos; ++at) {
        const std::string_view rest = line.substr(at);
        // Steps over the backslash so that the quote or backslash after it is added as text and
        // cannot end the word. Before other characters a backslash stands for itself.
        if (quoted && (rest.starts_with("\\\"") || rest.starts_with("\\\\"))) ++at;
        word += line[at];
    }
    if (quoted && at == line.size()) Fail("a quote is not closed");

    // Drops the closing quote or blank and the blanks that follow. When nothing is left the search
    // gives npos, which the minimum cuts down to the line's length, emptying it.
    line.remove_prefix(std::min(line.find_first_not_of(" \t", at + 1), line.size()));
    return word;
}

void Play(Player& player, std::string_view line, JsonWriter& answer) {
    const std::string name = TakeWord(line);
    const Command* command = FindIn(Commands, [&](const Command& c) { return c.Name() == name; });
    if (!command) Fail("there is no command \"{}\"", name);

    Call call{.player = player, .answer = answer};
    while (!line.empty()) call.words.push_back(TakeWord(line));
    // Must come before the call, because the functions index `words` without checking; only
    // Seconds allows for an argument that was left out.
    if (!command->Takes(Count(call.words))) Fail("usage: {}", command->usage);
    command->play(call);
}

}  // namespace

bool IsCommand(std::string_view line) {
    const std::string trimmed = Trim(line);
    return !trimmed.empty() && !trimmed.starts_with('#');
}

Answer Execute(Player& player, std::string_view line) {
    try {
        // The object is opened here and gets its closing brace only after Play returns. On an
        // error this half-built text is dropped and a new one is made.
        JsonWriter answer{.text = R"({"ok":true)"};
        Play(player, Trim(line), answer);
        return Answer{true, answer.text + '}'};
    } catch (const std::runtime_error& error) {
        return Answer{false, Format(R"({{"ok":false,"error":{}}})", ToJson(error.what()))};
    }
}

std::string Quoted(std::string_view text) {
    // Backslashes are doubled first; the other way round, those added before the quotes would be
    // doubled as well.
    return '"' + Replace(Replace(text, "\\", "\\\\"), "\"", "\\\"") + '"';
}
