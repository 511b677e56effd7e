/*
 * Plays registration and the daily time limit for minors through a running game, by filling in
 * fields, tapping buttons and reading what is shown. The registration tests go from the form
 * through the creator to the gym, and one reopens the same data folder to see what was saved. The
 * play time tests start from a prepared save or overwrite the seconds played, so that a limit is
 * moments away. Waits with a number give the most time a text may take to appear.
 */
#include <gmock/gmock.h>

#include "catalog/live_content.h"
#include "progress/ledger.h"
#include "ui/registration_steps.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

using testing::HasSubstr;

constexpr char Lock[] = "Hết giờ chơi hôm nay";

/// Fourteen years old, with that many seconds of today's hour left.
SaveData Minor(float secondsLeft) {
    SaveData save = Regular();
    save.acc.by = 2012;
    // Minor(601) has played 2999 seconds, so the ten minute mark is one second away, and Minor(0)
    // starts at the limit.
    save.playSec = 3600 - secondsLeft;
    return save;
}

TEST(Registration, PuttingOffAnUpdateLeadsBackToTheForm) {
    LocalGame game;
    game.Enter();
    LiveContent::UpdateAnnounced.Emit({.latestVersion = "9.0"});
    game.Tap("Để sau");
    EXPECT_EQ(UI::I->SheetTitle(), "Đăng ký tài khoản");
}

TEST(Registration, OutlastsTheTrialThatRunsOutBehindIt) {
    LocalGame game;
    game.Enter();
    // The skip is 300000 seconds, nearly three and a half days, with the form open all the while.
    game.Play("skip 300000\nwait 4");
    EXPECT_EQ(game.State().venue, "park");
    EXPECT_EQ(game.State().sheet, "Đăng ký tài khoản");
}

TEST(Registration, AnAdultGoesFromAnEmptyFolderIntoTheGymAndIsWelcomedBack) {
    TempFolder folder;
    {
        // The inner scope ends this game before the next one opens the folder, which is declared
        // outside so that the data survives.
        ChildGame game({.dataDir = folder.Path()});
        game.Enter();
        EXPECT_FALSE(game.Shows("Mật khẩu"));
        // Born on 20 May 2010, this player has turned 16 by December 2026, so no parent is asked
        // for.
        FillRegistration(game, "2010");
        game.Tap("Đăng ký");
        FinishArrival(game);
        EXPECT_EQ(game.State().sheet, std::nullopt);
        // The form was given " Tèo " with spaces around it, and the name must come out trimmed.
        EXPECT_EQ(game.State().people.at(0).name, "Tèo");
        game.Until("Chào người mới!", 2);
    }

    LocalGame game({.dataDir = folder.Path(), .now = "2026-12-27T04:00:00Z"});
    game.Enter();
    EXPECT_TRUE(game.Shows("Chào mừng trở lại, Tèo!"));
    EXPECT_TRUE(game.Shows("miễn phí, còn 2 ngày."));
    EXPECT_THAT(UI::I->SheetTitle(), HasSubstr("Điểm danh"));
    // Comparing the JSON covers the whole account at once, so a field that is lost or changed on
    // the way to disk shows up.
    EXPECT_EQ(ToJson(Game::I->save.acc),
              ToJson(Account{true, true, false, "0912345678", "", "", 2010, 5, 20}));
    EXPECT_THAT(Ledger::Last(99), testing::Contains(HasSubstr("| Tài khoản | Đăng ký |")));
}

TEST(Registration, NamesTheFirstMistakeUntilAChildAndItsParentHaveItRight) {
    // The steps build on each other, as fields keep their text between them. Changing just the
    // year to 2026 therefore leaves 27 December in place. The parent's number is refused while it
    // equals the child's own.
    const std::pair<std::string, const char*> steps[] = {
        {R"(fill "Ví dụ: Teo Lém" " Ẩ ")", "Tên nhân vật cần ít nhất 2 ký tự."},
        {R"(fill "Ví dụ: Teo Lém" Tèo)", "Ngày sinh chưa đúng."},
        {"fill Ngày 31\nfill Tháng 2\nfill Năm 2011", "Ngày sinh chưa đúng."},
        {"fill Ngày 27\nfill Tháng 12\nfill Năm 1919", "Ngày sinh chưa đúng."},
        {"fill Năm 2026", "Ngày sinh chưa đúng."},
        {"fill Năm 2010\nfill 09xxxxxxxx 12345\ntap \"Gửi mã\"", "Số điện thoại chưa đúng."},
        {"fill 09xxxxxxxx 0912345678", "Bấm Gửi mã để nhận mã xác thực."},
        {"tap \"Gửi mã\"", "Mã xác thực chưa đúng."},
        {"fill \"Mã xác thực 6 số\" " + Config::TestOtp, "Bạn dưới 16 tuổi"},
        {R"(fill "Bỏ trống nếu từ 16 tuổi" 0912345678)", "Bạn dưới 16 tuổi"},
        {R"(fill "Bỏ trống nếu từ 16 tuổi" 0987654321)", "Cần cha mẹ đồng ý (bấm ô xác nhận)."},
    };
    LocalGame game;
    game.Enter();
    for (const auto& [commands, mistake] : steps) {
        game.Play(commands);
        game.Tap("Đăng ký");
        EXPECT_TRUE(game.Shows(mistake)) << commands;
        // A registration that slipped through would close the form and make the later steps
        // meaningless, so the test stops here.
        ASSERT_FALSE(Game::I->save.acc.registered) << commands;
    }

    game.Tap("[  ] Cha mẹ đã đồng ý và sẽ giám sát giờ chơi");
    EXPECT_TRUE(game.Shows("[x] Cha mẹ"));
    game.Tap("Đăng ký");
    FinishArrival(game);
    game.Play("tap Menu\ntap \"Tài khoản\"");
    // The birthday on 27 December is still to come on the game's date, hence 15 years and not 16.
    for (const char* line : {"Số điện thoại: *******678 (đã xác thực)", "27/12/2010 · 15 tuổi",
                             "giới hạn 60 phút/ngày", "Cha mẹ giám sát: 0987654321"}) {
        EXPECT_TRUE(game.Shows(line)) << line;
    }
    EXPECT_FALSE(game.Shows("Tài khoản online"));
}

TEST(PlayTime, AMinorIsWarnedThenLockedOutWhateverHappensAndLetBackInTheNextDay) {
    LocalGame game({.save = Minor(601)});
    game.Enter();
    game.Until("Còn 10 phút chơi hôm nay", 2);

    World& world = *World::I;
    const Action sitDown = [&] { world.Occupy(*world.player, *world.machines.front()); };
    sitDown();
    // One second short of the hour, the player is on a machine when the lock falls.
    Game::I->save.playSec = 3599;
    game.Until(Lock, 2);
    for (const Action& escape : {CloseAnd(), UI::Do(&UI::MenuSheet), sitDown}) {
        escape();
        // The lock may be gone right after the escape, so the check comes after one frame, by
        // which time it has to be back and the machine empty.
        game->RunFrame();
        EXPECT_EQ(UI::I->SheetTitle(), Lock);
        EXPECT_EQ(world.player->machine, nullptr);
    }

    game.Do("skip 86400");
    game.Until("Ngày mới rồi, chơi tiếp thôi!", 6);
    EXPECT_FALSE(UI::I->SheetOpen());
}

TEST(PlayTime, ARestartDoesNotLiftTheLock) {
    LocalGame game({.save = Minor(0)});
    game.Enter();
    EXPECT_EQ(UI::I->SheetTitle(), Lock);
}

TEST(PlayTime, AHealthReminderWaitsForTheOpenSheetToClose) {
    LocalGame game({.save = Regular()});
    game.Enter();
    UI::I->KimStoreSheet();
    // These are 10800 seconds, set while the store sheet is open, so the reminder falls due behind
    // it and has to wait.
    Game::I->save.playSec = 180 * 60;
    game.Wait(1);
    game.Tap("Đóng");
    game.Until("Hôm nay bạn đã chơi 180 phút.", 1);
    game.Tap("Tôi hiểu");
    // The play time is still past the mark, so this also proves that a dismissed reminder does not
    // return at once.
    game.Wait(1);
    EXPECT_FALSE(UI::I->SheetOpen());
}

}  // namespace
