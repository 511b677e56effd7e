/*
 * Shows the login rewards as a calendar with one button to claim today's. CalendarDay turns the
 * saved streak into a valid day, and both the sheet and ClaimGift go by it. After a claim the
 * sheet is opened again, to show the gift as taken.
 */
#include "platform/core/text.h"
#include "ui/ui.h"

namespace {

constexpr int DaysPerLine = 4;

int CalendarDay() {
    // A streak of 0 counts as day 1, and one longer than the table stays on its last day.
    return std::clamp(Game::I->save.loginStreak, 1, Count(Config::LoginRewards));
}

void ClaimGift() {
    Game& game = *Game::I;
    // After midnight it is the new day's gift that is paid, so that is the one to name.
    game.CheckDay();
    // Read before the claim, so the toast names the right gift whatever ClaimLogin changes in the
    // save.
    const std::string gift = game.LoginReward(CalendarDay()).Text();
    game.ClaimLogin();
    UI::I->Toast("Đã nhận: " + gift);
    UI::I->LoginSheet();
}

void DayCell(Element* line, int day, int today) {
    const K::Skin past{K::Good, K::White};
    const K::Skin skin = day == today ? K::Primary : (day < today ? past : K::Secondary);

    Image* cell = K::LE(K::Img(line, skin.background, "Day"), {.minH = 150});
    K::V(cell, {.margins = Pad(8, 12), .spacing = 4, .align = Align::MiddleCenter, .expand = true});
    K::T(cell, Format("Ngày {}", day),
         {.size = 24, .color = skin.text, .align = Align::MiddleCenter, .bold = true});
    K::T(cell, K::Esc(Game::I->LoginReward(day).Text()),
         {.size = 20, .color = skin.text, .align = Align::MiddleCenter});
}

}  // namespace

void UI::LoginSheet() {
    const int today = CalendarDay();
    Element* body = SheetCustom(
        "Điểm danh 7 ngày",
        Format("Vào game mỗi ngày để nhận quà. Bỏ một ngày là chuỗi quay về ngày 1. Hôm nay là "
               "ngày {}.",
               today));

    Element* line = nullptr;
    for (int day = 1; day <= Count(Config::LoginRewards); ++day) {
        // Days 1 and 5 leave a remainder of 1 and so start a line.
        if (day % DaysPerLine == 1) line = K::Cells(body, "Days", 10);
        DayCell(line, day, today);
    }
    // Seven days leave the second line one short; this fills the gap beside day 7.
    K::R(line, "Spacer");

    const bool due = Game::I->LoginClaimable();
    K::Btn(body, due ? Format("Nhận quà ngày {}", today) : "Đã nhận hôm nay, mai quay lại nha",
           ClaimGift,
           {.skin = due ? K::Primary : K::Spent, .size = 30, .height = 96, .enabled = due});
    CloseButton(body);
}
