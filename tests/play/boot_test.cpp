/*
 * Starts the game on a temporary data folder and checks what the player sees before the gym
 * appears. The link between one run and the next is the log in that folder: a run that ends before
 * its "[OK]" mark makes the next one open with the crash screen. Several tests therefore start
 * game after game on the same folder, or write the log themselves beforehand.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "platform/device/files.h"
#include "platform/scene/resources.h"
#include "play/player/played_game.h"

using namespace testing;

namespace {

constexpr const char* Normal = "Vào game";
constexpr const char* Safely = "Vào game ở chế độ an toàn (tắt bớt hiệu ứng)";
constexpr const char* Caption = "Đang vào phòng gym...";

struct BootScreen : Test {
    std::string LogFile() const { return folder.Path() + "/nhat-ky-chay.txt"; }
    std::string RunLog() const { return Files::Read(LogFile()).value_or(""); }

    // Must stay above setup, which reads the folder's path when it is initialised.
    TempFolder folder;
    GameSetup setup{.dataDir = folder.Path()};
};

TEST_F(BootScreen, AHealthyRunIsFollowedByTheLoadingScreenAndTheGym) {
    // The second run proves that the first was taken as healthy. It must also find no "[OK]" at
    // first, so the log has to begin anew with each run.
    for (int run = 0; run < 2; ++run) {
        ChildGame game(setup);
        EXPECT_THAT(game.Texts(), ElementsAre(Caption));
        game.Enter();
        EXPECT_FALSE(game.Shows(Caption));

        // Puts the mark between 14.5 and 15.5 seconds after entering.
        game.Wait(14.5);
        EXPECT_THAT(RunLog(), Not(HasSubstr("[OK]")));
        game.Wait(1);
        EXPECT_THAT(RunLog(), ContainsRegex("· Mở cảnh Gym\n.*· Đã tải cảnh Gym\n.*\\[OK\\]"));
    }
}

TEST_F(BootScreen, ARunClosedEarlyBringsTheCrashScreenWhoseButtonsSetSafeMode) {
    // The temporary game ends with this statement, long before the mark is due.
    ChildGame(setup).Enter();

    // Safe mode chosen in one run is still on when the next one starts, so startsSafe is true in
    // the row after Safely. The mark shows that a choice also counts at once, in the run where it
    // was made.
    const struct {
        const char* button;
        bool startsSafe;
        const char* mark;
    } runs[] = {
        {Safely, false, "· Mở cảnh Gym (an toàn)\n"},
        {Normal, true, "· Mở cảnh Gym\n"},
        {Normal, false, "· Mở cảnh Gym\n"},
    };
    for (const auto& run : runs) {
        // Read before the game starts, because the new run replaces the log whose old text the
        // screen should show.
        const std::string previous = RunLog();
        ChildGame game(setup);
        game.Wait(1);
        EXPECT_THAT(game.Texts(),
                    ElementsAre(StartsWith("Lần trước game bị văng"), previous, Normal, Safely));
        // The leading colons pick the text helper over the matcher of the same name.
        EXPECT_EQ(::Contains(RunLog(), "CHẾ ĐỘ AN TOÀN"), run.startsSafe);

        game.Tap(run.button);
        game.Until(Caption, 0.1);
        game.Enter();
        game.Kill();
        EXPECT_THAT(RunLog(), HasSubstr(run.mark));
    }
}

TEST_F(BootScreen, TheCrashScreenShowsTheLast60LinesOfALongLog) {
    std::vector<std::string> lines;
    for (int line = 0; line < 500; ++line) lines.push_back(Format("dòng {}", line));
    std::ofstream(LogFile()) << Join(lines, "\n");

    EXPECT_THAT(ChildGame(setup).Texts(), testing::Contains(Join(std::span(lines).last(60), "\n")));
}

TEST_F(BootScreen, AnEmptyLogAndAMissingLogoDoNotHoldUpLoading) {
    // Creates the file with nothing in it, which differs from having no file and must not bring up
    // the crash screen.
    std::ofstream(LogFile()) << "";
    Resources::Substitute("Branding/logo.png", std::nullopt);

    LocalGame game(setup);
    EXPECT_THAT(game.Texts(), ElementsAre(Caption));
    game.Enter();
}

TEST_F(BootScreen, TheBarIsNeverEmptyAndStandsOnTheDarkGround) {
    LocalGame game(setup);
    const Texture picture = game->Picture();

    // 310 pixels wide from x = 115, and 8 high from 634 below the top.
    const int row = 960 - 638;
    EXPECT_EQ(picture.At(110, row), "#10131a"_rgb.Bytes());
    EXPECT_EQ(picture.At(117, row), "#ff7a1a"_rgb.Bytes());
    EXPECT_EQ(picture.At(129, row), "#ff7a1a"_rgb.Bytes());
    EXPECT_NEAR(picture.At(133, row).r, 52, 2);
    EXPECT_EQ(picture.At(428, row), "#10131a"_rgb.Bytes());
}

TEST_F(BootScreen, OnAWideScreenTheLogoStaysClearOfTheBar) {
    LocalGame game({.size = "960x540"});
    const Texture picture = game->Picture();

    const int aboveBar = 540 - 353;
    // Asserts, so that a logo in the way is reported once and not for hundreds of pixels.
    for (int x = 0; x < picture.width; ++x) {
        ASSERT_EQ(picture.At(x, aboveBar), "#10131a"_rgb.Bytes()) << x;
    }
}

}  // namespace
