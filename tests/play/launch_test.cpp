/*
 * Starts the built game as a child process and checks how it begins and ends: what makes it
 * refuse, what it prints and which exit code it gives. The fixture first lets a ChildGame fill a
 * temporary folder, so that there is something to lose. Command then builds a launch with a chosen
 * environment, and ExpectRefusal compares the folder before and after it.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>

#include "platform/device/files.h"
#include "play/player/played_game.h"

using namespace testing;

namespace {

/// The game's own executable, on a folder that an earlier run has left its files in.
struct Launch : Test {
    Launch() {
        ChildGame game({.dataDir = folder.Path(), .storage = {{"ivf_safe", "1"}}});
        game.Enter();
    }

    ChildProcess::Launch Command(std::vector<std::string> options,
                                 std::vector<std::string> environment) const {
        options.insert(options.begin(), BuiltProgram("ironvale"));
        // The bare names go in front, so a setting for the same variable, such as
        // SDL_VIDEODRIVER=offscreen, comes after them.
        environment.insert(environment.begin(), {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
        return {.command = options, .environment = environment, .readErrors = true};
    }

    std::map<std::string, std::string> FilesKept() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
            // Path and content both count, so a file that was added, removed or changed makes two
            // of these maps differ. Folders are entered too.
            files[entry.path()] = Files::Read(entry.path()).value_or("");
        }
        return files;
    }

    void ExpectRefusal(const ChildProcess::Launch& launch, const std::string& reason) const {
        const auto before = FilesKept();
        ChildProcess game(launch);
        // ElementsAre with a single matcher also demands that there is exactly one line.
        EXPECT_THAT(game.ReadToEnd(),
                    ElementsAre(AllOf(StartsWith("ironvale: "), HasSubstr(reason))));
        EXPECT_EQ(game.Wait(), EXIT_FAILURE) << reason;
        EXPECT_EQ(FilesKept(), before) << reason;
    }

    // Must stay declared before `here`, whose initializer reads its path.
    TempFolder folder;
    const std::string here = "--data-dir=" + folder.Path();
    const std::string headless = "SDL_VIDEODRIVER=offscreen";
};

TEST_F(Launch, ABadConditionGetsOneLineAndLosesNothing) {
    // The refusals about options and folders run headless, so that a missing display cannot be the
    // reason. The path below storage/ivf_safe fails because the fixture stored a file there, and
    // no folder can be made under a file.
    const std::pair<ChildProcess::Launch, const char*> cases[] = {
        {Command({here, "--fullscreen"}, {headless}), "--fullscreen"},
        {Command({here, "--size", "540"}, {headless}), "--size"},
        {Command({here, "--size", "0x960"}, {headless}), "--size"},
        {Command({here, "--server", "example.com"}, {headless}), "--server"},
        {Command({here}, {}), "no display"},
        {Command({here}, {"DISPLAY=:4095"}), "no display"},
        {Command({here}, {"SDL_VIDEODRIVER=dummy"}), "no OpenGL ES 3"},
        {Command({here}, {headless, "MESA_GLES_VERSION_OVERRIDE=2.0"}), "no OpenGL ES 3"},
        {Command({here + "/storage/ivf_safe/below"}, {headless}), "cannot write"},
        {Command({"--data-dir=/proc"}, {headless}), "cannot write"},
    };
    for (const auto& [launch, reason] : cases) ExpectRefusal(launch, reason);
}

TEST_F(Launch, ASecondCopyIsRefusedUntilTheFirstHasGone) {
    ChildGame first({.dataDir = folder.Path()});
    ExpectRefusal(Command({here}, {headless}), "already running");

    // The first copy is killed and not asked to quit, so the launch after it shows that a dead
    // copy's leftovers do not block the next one.
    first.Kill();
    ChildGame({.dataDir = folder.Path()}).Enter();
}

TEST_F(Launch, HelpAndVersionNeedNoDisplay) {
    for (const auto& [option, words] : {std::pair{"--help", "--data-dir"}, {"--version", "1."}}) {
        ChildProcess game(Command({option}, {}));
        EXPECT_THAT(Join(game.ReadToEnd(), "\n"), HasSubstr(words));
        EXPECT_EQ(game.Wait(), EXIT_SUCCESS);
    }
}

TEST_F(Launch, ASignalEndsTheGameAsClosingItsWindowDoes) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // A new folder for each signal, or the log of the first run would already satisfy `inGym`
        // in the second.
        const TempFolder fresh;
        ChildProcess game(Command({"--data-dir", fresh.Path(), "--size", "240x320"}, {headless}));
        const auto inGym = [&] {
            const auto log = Files::Read(fresh.Path() + "/nhat-ky-chay.txt");
            return ::Contains(log.value_or(""), "Đã tải cảnh Gym");
        };
        // Gives up after 6000 sleeps of 10 ms, about a minute; the assertion then tells a slow
        // start from a success.
        for (int tries = 0; tries < 6000 && !inGym(); ++tries) usleep(10'000);
        ASSERT_TRUE(inGym());

        const std::string save = fresh.Path() + "/storage/ironvalefit_save";
        // With the old save gone, a file found after the exit must have been written after this
        // point.
        ASSERT_TRUE(Files::Remove(save));
        game.Signal(signal);
        EXPECT_EQ(game.Wait(), EXIT_SUCCESS);
        EXPECT_TRUE(Files::Exists(save)) << "quitting saves";
    }
}

}  // namespace
