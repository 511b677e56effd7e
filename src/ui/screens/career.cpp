// The ladder from member to chain owner, and the trade in shares.

#include "platform/core/text.h"
#include "ui/ui.h"
#include "world/fx.h"
#include "world/world.h"

namespace {

// Ends by drawing the career sheet again whether or not anything was paid, so that the row shows
// the current amount.
void ClaimDividends() {
    // An hour's loss may have eaten them since the sheet was drawn.
    if (Game::I->save.pending >= 1) {
        Game::I->ClaimPending();
        UI::I->Toast("Đã nhận lời");
    }
    UI::I->CareerSheet();
}

void DividendRow(Element* body) {
    const Game& game = *Game::I;
    const float pending = game.save.pending;
    // Somebody without shares still sees the row while at least one Whey is pending either way: 5
    // or -5 left over keeps it, 0.4 does not.
    if (!game.AnyShares() && std::abs(pending) < 1) return;

    // The button needs a full Whey, the same bound that ClaimDividends checks again. A loss keeps
    // the row but disables the button and adds a remark.
    UI::Row(body, {.icon = {K::Good, "LỜI"},
                   .title = Format("Lời chờ nhận: {} Whey", K::Num(pending)),
                   .desc = Format("Chia mỗi giờ trong game theo cổ phần{}{}",
                                  game.Chain() ? " · thưởng chuỗi +10%" : "",
                                  pending < 0 ? " · phòng đang lỗ" : ""),
                   .button = "Nhận",
                   .enabled = pending >= 1,
                   .act = ClaimDividends,
                   .highlight = pending >= 1});
}

// A refused exam gives no message; the sheet is simply drawn again, with the terms still in the
// row.
void TakeExam() {
    if (Game::I->BecomeTrainer()) {
        UI::I->Toast("Chúc mừng! Bạn đã là Huấn luyện viên");
        UI::I->Notice(Game::I->save.name + " vừa trở thành Huấn luyện viên");
    }
    UI::I->CareerSheet();
}

ListRow TrainerRung(const Game& game) {
    // Argument 1 is used twice, as the number of classes required and as the lower half of the
    // progress. The clamp keeps the upper half within it: if 5 were required, 7 attended would
    // read 5/5.
    const std::string terms =
        Format("Cần cấp {0} và đã học {1} lớp nhóm ({2}/{1}). Phí thi {3} Whey.",
               Config::TrainerLevel, Config::TrainerClasses,
               std::clamp(game.Life("class"), 0, Config::TrainerClasses), Config::TrainerCost);
    // Being a trainer already changes the description and the label. Whether the button works is
    // decided apart from that, by CanTrain and the exam fee.
    return {.icon = {K::Blue, "2"},
            .title = "Huấn luyện viên",
            .desc = game.save.trainer ? "Chạm người chơi khác để dạy kèm và nhận Whey." : terms,
            .button = game.save.trainer ? "Đã đạt" : "Thi chứng chỉ",
            .enabled = game.CanTrain() && game.save.whey >= Config::TrainerCost,
            .act = TakeExam};
}

// Rungs one and five only report a state: their buttons are disabled and have no action. The
// others lead to the exam, the share sheet and the choice of an owned venue.
std::vector<ListRow> Ladder(const Game& game) {
    // Serves two rungs: above zero it opens management on the fourth, and it is the counter on the
    // fifth, so one venue reads "1/2 phòng" until Chain() holds.
    const int owned = game.OwnedCount();
    return {
        {.icon = {K::Muted, "1"},
         .title = "Hội viên",
         .desc = "Tập, vào lớp, kiếm Whey.",
         .button = "Đã đạt",
         .enabled = false},
        TrainerRung(game),
        {.icon = {"#9b5de5"_rgb, "3"},
         .title = "Cổ đông",
         .desc = game.CanInvest() ? "Mua 10% cổ phần một phòng gym, nhận chia lời mỗi giờ."
                                  : Format("Cần cấp {}.", Config::InvestLevel),
         .button = "Đầu tư",
         .enabled = game.CanInvest(),
         .act = UI::Do(&UI::InvestSheet)},
        {.icon = {K::Accent, "4"},
         .title = "Chủ phòng",
         .desc = "Giữ từ 51% cổ phần: đặt giá vé, nâng cấp máy, thuê PT, đặt luật tranh máy, đổi "
                 "tên phòng. Vào phòng của mình miễn phí.",
         .button = owned > 0 ? "Quản lý" : "Chưa đạt",
         .enabled = owned > 0,
         .act = UI::Do(&UI::OwnerPick)},
        {.icon = {K::Golden, "5"},
         .title = "Chủ chuỗi",
         .desc = "Làm chủ từ 2 phòng trở lên. Thưởng thêm 10% lời ở mọi phòng.",
         .button = game.Chain() ? "Đã đạt" : Format("{}/2 phòng", owned),
         .enabled = false},
    };
}

void BuyStake(const VenueDef& d) {
    Game& game = *Game::I;
    // Has to be read before the purchase. Comparing it with the state afterwards makes the
    // announcement and the effect appear only for the purchase that brings ownership, not for
    // later ones.
    const bool wasOwner = game.IsOwner(d.id);
    if (game.BuyShare(d)) UI::I->Toast("Đã mua 10% " + d.name);
    if (!wasOwner && game.IsOwner(d.id)) {
        UI::I->Notice(game.save.name + " vừa trở thành chủ " + d.name + "!");
        Fx::LevelUp(World::I->player->Above(2));
    }
    // Drawn again after failure too, with the scroll position kept, so the venue just tapped stays
    // in view.
    UI::I->KeepScroll(UI::Do(&UI::InvestSheet));
}

// A sale that is refused shows no toast, but the sheet is refreshed all the same.
void SellStake(const VenueDef& d) {
    if (Game::I->SellShare(d)) UI::I->Toast("Đã bán 10%");
    UI::I->KeepScroll(UI::Do(&UI::InvestSheet));
}

void StakeRow(Element* body, const VenueDef& d) {
    const Game& game = *Game::I;
    const int pct = game.Pct(d.id);
    const int cost = Game::ShareCost(d);
    // The action keeps a reference to the venue, so `d` must outlive the sheet; InvestSheet passes
    // entries of Config::Venues, not copies. Buying stops at 100% and needs the full price in
    // Whey. The player's own part of the profit is mentioned only when there is a share.
    UI::Row(body, {.icon = {UI::TierColor(d.tier), Format("{}%", pct)},
                   .title = K::Esc(game.VenueName(d)),
                   .desc = Format("Hội viên ~{} · lời cả phòng {} Whey/giờ game{}",
                                  RoundToInt(game.Members(d)), K::Num(game.ProfitH(d)),
                                  pct > 0 ? " · phần bạn " + Decimal(game.DividendH(d), 1) : ""),
                   .button = "Mua 10% · " + K::Num(cost),
                   .enabled = game.CanInvest() && pct < 100 && game.save.whey >= cost,
                   .act = [&d] { BuyStake(d); },
                   .highlight = game.IsOwner(d.id)});
}

// Expects a venue in which the player holds shares; InvestSheet checks that before calling.
void StakeActions(Element* body, const VenueDef& d) {
    Element* line = K::H(K::R(body, "Actions"), {.spacing = 12, .align = Align::MiddleRight});
    Button* sell =
        K::Btn(line, "Bán 10% · +" + K::Num(Game::ShareResale(d)), [&d] { SellStake(d); },
               {.skin = K::Light, .size = 22, .height = 64, .minWidth = 280});
    // The Light skin is white, and so is the sheet behind it.
    sell->outline = K::Edge;
    // Selling is open to any shareholder, while managing is for owners, so the row ends here for
    // the rest.
    if (!Game::I->IsOwner(d.id)) return;

    // std::cref hands the venue on by reference, where a plain argument would be stored as a copy.
    K::Btn(line, "Quản lý", UI::Do(&UI::OwnerSheet, std::cref(d)),
           {.skin = K::Dark, .size = 22, .height = 64, .minWidth = 180});
}

}  // namespace

void UI::CareerSheet() {
    Element* body =
        SheetCustom("Sự nghiệp", "Bạn đang là " + Game::I->RoleTitle() +
                                     ". Mọi khoản lời là Whey trong game, không đổi ra tiền thật.");
    // May add nothing, in which case the ladder starts right under the subtitle.
    DividendRow(body);
    for (const ListRow& rung : Ladder(*Game::I)) Row(body, rung);
    CloseButton(body);
}

void UI::InvestSheet() {
    Element* body = SheetCustom(
        "Đầu tư cổ phần",
        Format("Mỗi lần mua 10%. Từ 51% bạn thành chủ phòng. Bán lại được 90% giá. Bạn có {} Whey.",
               K::Num(Game::I->save.whey)));
    for (const VenueDef& d : Config::Venues) {
        // Venues that cannot be owned have no shares to trade.
        if (!d.ownable) continue;

        StakeRow(body, d);
        // The actions go in directly after their venue's row, since the column shows children in
        // the order they are added.
        if (Game::I->Pct(d.id) > 0) StakeActions(body, d);
    }
    BackButton(body, Do(&UI::CareerSheet));
}
