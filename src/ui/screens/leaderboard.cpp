/*
 * Shows the weekly contest: a prize still to be claimed from last week, then this week's
 * standings. LeaderSheet builds the board from the week, how much of it has passed and the
 * player's own kilograms, and takes the rank from that same board. ClaimPrize opens the sheet
 * again after paying, so it is redrawn from the changed save.
 */
#include "platform/core/text.h"
#include "ui/ui.h"

namespace {

constexpr int PodiumPlaces = 3;
/// Below these, only the player's own place is listed.
constexpr int ListedPlaces = 15;
constexpr Color PodiumPaper = "#fdf6e3"_rgb;

void ClaimPrize() {
    Game::I->ClaimWeekReward();
    UI::I->RefreshPlayerTag();
    UI::I->Toast("Đã nhận thưởng tuần");
    UI::I->LeaderSheet();
}

ListRow PrizeRow(int rank) {
    const ContestPrize prize = Config::WeekReward(rank);
    return {
        .icon = {K::Good, Format("#{}", rank)},
        .title = Format("Thưởng tuần trước: hạng {}", rank),
        .desc = prize.reward.Text() + (prize.title.empty() ? "" : " + danh hiệu " + prize.title),
        .button = "Nhận",
        .act = ClaimPrize,
        .highlight = true};
}

void PlaceRow(Element* body, int place, const Game::Entry& entry) {
    const bool podium = place <= PodiumPlaces;
    // The player's own colour wins over the podium's. In second place the player gets the
    // highlighted row, but still the golden number.
    Image* row = K::Img(body, entry.me ? K::Highlight : (podium ? PodiumPaper : K::Soft), "Place");
    K::H(row, {.margins = Pad(18, 10), .spacing = 14, .align = Align::MiddleLeft});
    if (entry.me) row->outline = Echo{K::Accent};

    K::T(row, Format("#{}", place),
         {.size = 26, .color = podium ? K::Golden : K::Sub, .bold = true})
        ->Resize(K::Wide(80));
    K::T(row, K::Esc(entry.name) + (entry.me ? " (bạn)" : ""),
         {.size = 26, .bold = entry.me, .flex = 1});
    // Kilograms shown as tonnes: 12340 becomes "12.3 tấn".
    K::T(row, Format("{:.1f} tấn", entry.kg / 1000),
         {.size = 24, .align = Align::MiddleRight, .wrap = false});
}

void Standings(Element* body, const std::vector<Game::Entry>& board, int rank) {
    // Places count from 1 and the board from 0. With 40 entries and rank 22, this lists 1 to 15,
    // puts the dots at 16 and then lists 22. With rank 16 that row follows 15 directly, and with
    // rank 10 there are no dots at all.
    for (int place = 1; place <= Count(board); ++place) {
        if (place <= ListedPlaces || place == rank) {
            PlaceRow(body, place, board[place - 1]);
        } else if (place == ListedPlaces + 1 && rank > place) {
            K::T(body, "…", {.size = 26, .color = K::Muted, .align = Align::MiddleCenter});
        }
    }
}

}  // namespace

void UI::LeaderSheet() {
    Game& game = *Game::I;
    // Must come before the reads of weekKg, weekRewardPending and lastWeekRank, so that the sheet
    // shows them as CheckWeek leaves them.
    game.CheckWeek();
    const int week = Game::WeekNow();
    const auto board = game.Leaderboard(week, Game::WeekFraction(week), game.save.weekKg);
    const int rank = Game::MyRank(board);

    Element* body = SheetCustom(
        Config::ContestName,
        Format(
            "Tính tổng số kg bạn nâng từ thứ Hai đến Chủ nhật. Còn {} ngày. Hạng của bạn: {}/{}.",
            Game::WeekDaysLeft(), rank, board.size()));
    // The prize goes by last week's rank, not by the one just worked out.
    if (game.save.weekRewardPending) Row(body, PrizeRow(game.save.lastWeekRank));

    K::T(body, Config::ContestPrizeText, {.size = 22, .color = K::Sub});
    Standings(body, board, rank);
    K::T(body,
         "Bản thử: đối thủ là người chơi mô phỏng. Khi có máy chủ (đợt 2) sẽ xếp hạng với người "
         "thật, theo từng phòng gym và từng quận.",
         {.size = 20, .color = K::Muted});
    CloseButton(body);
}
