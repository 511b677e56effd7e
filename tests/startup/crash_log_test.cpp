/*
 * Checks the log of a run against real files: what becomes of the previous run's log at a start,
 * which lines the running log takes, and where it stops. The fixture gives each test a fresh data
 * folder, so the first Init finds no log. Another Init in the same process stands for the next
 * start, and takes whatever the log path then holds as the previous run.
 */
#include "startup/crash_log.h"

#include <gmock/gmock.h>

#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>

#include "platform/core/clock.h"
#include "platform/core/log.h"
#include "platform/device/files.h"
#include "support/temp_data.h"

using namespace testing;

namespace {

// What Init writes with safe mode off; with it on, the tests expect one line more.
constexpr std::size_t HeaderLines = 4;

struct RunLog : Test {
    static std::vector<std::string> Lines() { return Files::ReadLines(CrashLog::LogPath()); }

    TempData data;
};

TEST_F(RunLog, APreviousLogWithoutTheMarkerIsACrash) {
    CrashLog::Init();
    EXPECT_FALSE(CrashLog::PrevCrashed());
    EXPECT_EQ(CrashLog::Previous(), "");

    // The marker counts in the middle of a line and with an error after it. An empty log lacks it
    // and so is a crash, while a missing one, as above, is not.
    const std::pair<const char*, bool> cases[] = {
        {"", true}, {"· Game: xong\n", true}, {"a [OK] b\n[Error] later\n", false}};
    for (const auto& [log, crashed] : cases) {
        ASSERT_TRUE(Files::Write(CrashLog::LogPath(), log));
        CrashLog::Init();
        EXPECT_EQ(CrashLog::PrevCrashed(), crashed) << log;
        EXPECT_EQ(CrashLog::Previous(), log);
    }
}

TEST_F(RunLog, LeavesAPreviousLogThatItCannotReadAsItIs) {
    const std::string log = CrashLog::LogPath();
    ASSERT_TRUE(Files::Write(log, "· Game: xong\n"));
    chmod(log.c_str(), 0);
    // Anybody may replace it, but only its owner could read it.
    for (const std::string& folder : {data.folder.Path(), DataFolder::Data()}) {
        // With the folders left closed to others, the log would survive for that reason alone, and
        // the test would prove nothing.
        chmod(folder.c_str(), 0777);
    }
    std::thread([] {
        // Files are never closed to root, so this thread starts as somebody else.
        if (geteuid() == 0) setfsuid(65534);
        CrashLog::Init();
    }).join();

    EXPECT_FALSE(CrashLog::PrevCrashed());
    EXPECT_EQ(CrashLog::Previous(), "");
    chmod(log.c_str(), S_IRUSR | S_IWUSR);
    EXPECT_EQ(Files::Read(log), "· Game: xong\n") << "no header replaced it";
}

TEST_F(RunLog, HoldsTheHeaderMarksAndErrorsButNoWarnings) {
    // Seven hours ahead of UTC, so 01:02:03Z must show as 08:02:03.
    setenv("TZ", "Asia/Ho_Chi_Minh", true);
    Clock::Set(DateTime::Parse("2026-03-04T01:02:03Z").value());
    CrashLog::SetSafe(true);
    CrashLog::Init();
    for (int frame = 0; frame < 5; ++frame) CrashLog::OnRender(2);
    Log::Warning("harmless");
    CrashLog::Ok();
    Log::Error("broken");

    std::vector<std::string> lines = Lines();
    ASSERT_GT(lines.size(), 10u) << "the error has a stack";
    // Five header lines, three of the five frames, the marker and the error make ten; the stack
    // below them varies.
    lines.resize(10);
    EXPECT_THAT(
        lines,
        ElementsAre(StartsWith("Bắt đầu 04/03 08:02:03 · bản "),
                    MatchesRegex("Máy: .+ · Android/iOS: .+"), MatchesRegex("Đồ họa: .+ · .+"),
                    MatchesRegex("RAM: [0-9]+ MB · Màn hình 540x960"), "CHẾ ĐỘ AN TOÀN",
                    "08:02:03 · Bắt đầu vẽ khung hình 1 (2 camera)", _,
                    "08:02:03 · Bắt đầu vẽ khung hình 3 (2 camera)",
                    "08:02:03 [OK] Game chạy ổn định", "08:02:03 [Error] broken"));
}

TEST_F(RunLog, KeepsOnlyFailuresOfTheEngineAndTheStartOfTheirStack) {
    CrashLog::Init();
    const std::string stack(1000, 's');
    CrashLog::OnLog("info", stack, LogType::Log);
    CrashLog::OnLog("careful", stack, LogType::Warning);
    CrashLog::OnLog("broken", stack, LogType::Error);
    CrashLog::OnLog("false", "", LogType::Assert);
    CrashLog::OnLog("thrown", "", LogType::Exception);

    std::vector<std::string> lines = Lines();
    lines.erase(lines.begin(), lines.begin() + HeaderLines);
    EXPECT_THAT(lines,
                ElementsAre(EndsWith(" [Error] broken"), std::string(600, 's'),
                            EndsWith(" [Assert] false"), "", EndsWith(" [Exception] thrown"), ""));
}

// Two threads offer 400 marks for 301 places, so the marker comes too late and the next Init must
// see a crash.
TEST_F(RunLog, TakesExactly301LinesFromAnyThreadsAndThenNotEvenTheMarker) {
    CrashLog::Init();
    const auto flood = [] {
        for (int i = 0; i < 200; ++i) CrashLog::Mark("x");
    };
    std::thread other(flood);
    flood();
    other.join();
    CrashLog::Ok();
    EXPECT_EQ(Lines().size(), HeaderLines + 301);

    CrashLog::Init();
    EXPECT_TRUE(CrashLog::PrevCrashed());
}

}  // namespace
