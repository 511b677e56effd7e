/*
 * Plays through the career screens as a veteran of the alley gym: buying stakes, running a gym as
 * its owner, renaming it, and becoming a trainer. The tests set the save directly, work the sheets
 * by their button texts, and then read the save and the world to see what was changed. A button
 * that must not work is pressed with Try, whose answer should contain "disabled".
 */
#include "play/gym_visit.h"

namespace {

using testing::HasSubstr;

struct Career : testing::Test, GymVisit {
    Career() : GymVisit(Veteran("alley")) {}
};

TEST_F(Career, TheSixthStakeMakesAnOwnerWhoseRulesGateTheContests) {
    Save().whey = 3000;
    game.Play("tap Menu\ntap \"Sự nghiệp\"\ntap \"Đầu tư\"");
    for (int stakes = 0; stakes < 6; ++stakes) {
        // Looked at before each purchase, so the message may not appear after the fifth stake but
        // must after the sixth.
        EXPECT_FALSE(game.Shows("vừa trở thành chủ"));
        game.Tap("Mua 10% · 300");
    }
    EXPECT_TRUE(game.Shows("Tèo vừa trở thành chủ Gym hẻm!"));

    const int machines = Count(World::I->machines);
    // Two steps up reach the highest price, so a third is refused. Both rules start out ticked,
    // and a tap on them turns them off.
    game.Play(R"(tap "Quản lý"
                 tap Tăng
                 tap Tăng
                 tap "Máy móc"
                 tap "[x] Cho phép oẳn tù tì"
                 tap "[x] Cho phép trả Whey để mua lượt")");
    EXPECT_TRUE(game.Shows("Giá vé: Rất cao (x1.5)"));
    EXPECT_THAT(game.Try("tap Tăng"), HasSubstr("disabled"));
    EXPECT_EQ(Count(World::I->machines), machines + 1);
    // Six stakes and one machine at 300 each leave 900.
    EXPECT_EQ(Save().whey, 3000 - 6 * 300 - 300);
    game.Play("tap \"Quay lại\"\ntap Đóng");

    Machine& bench = MachineOf(MType::Bench);
    Seat(bench);
    Approach(bench);
    // The owner's rules bind the owner too: the two banned ways to get the bench are refused,
    // while arm wrestling still works.
    EXPECT_THAT(game.Try("tap \"Oẳn tù tì\""), HasSubstr("disabled"));
    EXPECT_THAT(game.Try("tap \"Trả 20 Whey\""), HasSubstr("disabled"));
    game.Tap("Vật tay");
}

TEST_F(Career, AGymsNewNameIsTrimmedAndOpensNoTagAnywhere) {
    Save().holdings = {{.id = "alley", .pct = 60, .priceLv = 99}, {.id = "district", .pct = 100}};
    game.Play("tap Menu\ntap \"Sự nghiệp\"\ntap \"Quản lý\"\ntap \"Gym quận\"");
    game.Fill("Gym quận", " <b>Lò</b> ");
    game.Tap("Lưu");
    // The save keeps the name as typed, without the outer spaces. The angle brackets are exchanged
    // for look-alikes when the name is shown, so each screen that shows it has to do so.
    EXPECT_EQ(Game::I->Hold("district")->customName, "<b>Lò</b>");

    const Action screens[] = {
        UI::Do(&UI::OwnerPick),
        UI::Do(&UI::InvestSheet),
        UI::Do(&UI::MapSheet),
        CloseAnd([] { World::I->GuideTo(*World::I->FindVenue("district")); }),
    };
    for (const Action& open : screens) {
        open();
        game.Wait(0.1);
        EXPECT_THAT(game.Texts(), testing::Each(testing::Not(HasSubstr("<b>Lò"))));
        EXPECT_TRUE(game.Shows("‹b›Lò‹/b›"));
    }

    UI::I->OwnerSheet(Config::VenueDefOf("alley"));
    game.Tap("Giảm");
    // The saved level of 99 is out of range. One step down gives 3 and not 98, so the level is
    // brought back into range.
    EXPECT_EQ(Game::I->Hold("alley")->priceLv, 3);
}

TEST_F(Career, ADebtCannotBeClaimedAndTheExamNeedsThreeClasses) {
    Save().whey = 150;
    // Shown as -4 because the amount is rounded down, not towards zero.
    Save().pending = -3.2f;
    UI::I->CareerSheet();
    EXPECT_THAT(game.Try("tap \"Lời chờ nhận: -4 Whey\""), HasSubstr("disabled"));
    EXPECT_THAT(game.Try("tap \"Thi chứng chỉ\""), HasSubstr("disabled"));

    Save().pending = 12;
    Game::I->Track("class", 3);
    // Opened again so that its buttons reflect the new save.
    UI::I->CareerSheet();
    game.Play("tap Nhận\ntap \"Thi chứng chỉ\"");
    EXPECT_TRUE(Save().trainer);
    // 150 + 12 claimed - 150 for the exam = 12. The fee was at hand before, so the missing classes
    // alone held the exam back.
    EXPECT_EQ(Save().whey, 12);
    EXPECT_FALSE(game.Shows("Lời chờ nhận"));
}

}  // namespace
