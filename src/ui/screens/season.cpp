/*
 * Shows the season on one sheet: the way to the next tier, the premium pass, the day's missions
 * and two rewards for each tier. Everything is drawn from Game's state at that moment. Claiming a
 * reward or buying the pass changes that state and then opens the sheet again, so nothing is
 * updated in place. Game decides what can be claimed; the code here only words and colours the
 * answer.
 */
#include "platform/core/text.h"
#include "ui/screens/screen_parts.h"

namespace {

constexpr K::Skin PremiumSkin{"#ede7ff"_rgb, K::Ink};

/// The points earned towards the next tier; all of them at the last.
int PointsInTier(const Game& game) {
    // If a tier took 100 points, 250 points at tier 2 would leave 50. Points gathered beyond the
    // last tier are held at one tier's worth.
    return std::clamp(game.save.seasonXp - game.SeasonTier() * Config::SeasonXpPerTier, 0,
                      Config::SeasonXpPerTier);
}

std::string ProgressText(const Game& game) {
    const std::string next =
        game.SeasonTier() == Config::SeasonTiers
            ? "đã đủ bậc"
            : Format("{}/{} điểm tới bậc sau", PointsInTier(game), Config::SeasonXpPerTier);
    return Format("Còn {} ngày · Bậc {}/{} · {}.", game.SeasonDaysLeft(), game.SeasonTier(),
                  Config::SeasonTiers, next);
}

void ProgressBar(Element* body, const Game& game) {
    // Without the cast this would be a division of whole numbers, and the bar would stay empty
    // until a tier was full.
    const float share = static_cast<float>(PointsInTier(game)) / Config::SeasonXpPerTier;
    K::SetFill(K::Bar(body, {.height = 18}), game.SeasonTier() == Config::SeasonTiers ? 1 : share);
}

void PassOffer(Element* body, const Game& game) {
    if (game.save.seasonPremium) {
        K::T(body, "Bạn đã có Thẻ Mùa giải: nhận được cả hàng quà cao cấp.",
             {.size = 24, .color = K::Good});
        return;
    }

    // The result is used without a test, so the catalogue must hold a product with this id.
    const Product& pass = *Config::ProductOf("season");
    // The second action brings the player back to this sheet, after a purchase as well as after a
    // cancelled one.
    K::Btn(body, "Mở Thẻ Mùa giải · " + pass.price,
           UI::Do(&UI::BuyProduct, pass, UI::Do(&UI::SeasonSheet)), {.height = 90});
}

ListRow MissionRow(const Game& game, const MissionDef& mission) {
    const bool done = game.MissionDone(mission);
    // The clamped count is for display only; whether the mission is done is Game's answer above.
    // With a need of 3, a count of 5 shows as 3/3.
    const int progress = std::clamp(game.Today(mission.key), 0, mission.need);
    // Captures by value, so the button keeps its own copy of the mission and does not depend on
    // the reference passed in.
    const auto claim = [=] {
        Game::I->ClaimMission(mission);
        UI::I->SeasonSheet();
    };
    return WithClaimButton(
        {.icon = {done ? K::Good : K::Muted, Format("{}/{}", progress, mission.need)},
         .title = mission.title,
         .desc = "+60 điểm mùa giải · +10 Whey",
         .act = claim},
        done, game.MissionClaimed(mission));
}

Reward RewardOf(int tier, bool premium) {
    return premium ? Config::PremReward(tier) : Config::FreeReward(tier);
}

void ClaimTier(int tier, bool premium) {
    // The season may have ended since the sheet was drawn.
    if (Game::I->CanClaimTier(tier, premium)) {
        Game::I->ClaimTier(tier, premium);
        const Reward reward = RewardOf(tier, premium);
        // The hint about the wardrobe is added only when the reward includes an item to wear.
        UI::I->Toast("Đã nhận " + reward.Text() + (reward.item.empty() ? "" : ". Mặc ở Tủ đồ"));
    }
    // Drawn again even when the claim was refused, so that an outdated cell does not stay on
    // screen. KeepScroll spares the player from finding the tier in the long list again.
    UI::I->KeepScroll(UI::Do(&UI::SeasonSheet));
}

void TierCell(Element* row, int tier, bool premium) {
    const Game& game = *Game::I;
    std::string label = K::Esc(RewardOf(tier, premium).Text());
    // Claimed is tested first, so a premium reward already taken is not marked as needing the
    // pass.
    if (game.TierClaimed(tier, premium)) {
        label += " · đã nhận";
    } else if (premium && !game.save.seasonPremium) {
        label += " · cần thẻ";
    }

    // This alone decides whether the cell can be tapped; the note in the label merely explains why
    // not. A reward not yet reached gets no note and is only disabled.
    const bool due = game.CanClaimTier(tier, premium);
    const K::Skin skin = due ? K::Primary : (premium ? PremiumSkin : K::Light);
    const Button* cell = K::Btn(
        row, label, [=] { ClaimTier(tier, premium); },
        {.skin = skin, .size = 20, .height = 70, .minWidth = 200, .flex = 1, .enabled = due});
    // The added note can make the text too long for a narrow cell.
    K::LabelOf(cell)->SetWraps(true);
}

void TierRow(Element* body, int tier, bool reached) {
    Image* row = K::Img(body, reached ? K::Highlight : K::Soft, "Tier");
    K::H(row, {.margins = Pad(14, 10), .spacing = 10, .align = Align::MiddleLeft});
    K::T(row, Format("Bậc {}", tier), {.size = 24, .bold = true})->Resize(K::Wide(110));
    // Free comes before premium, to match the order named in the heading above the tiers.
    for (const bool premium : {false, true}) TierCell(row, tier, premium);
}

}  // namespace

void UI::SeasonSheet() {
    const Game& game = *Game::I;
    Element* body = SheetCustom(Config::SeasonName(game.save.seasonId), ProgressText(game));
    ProgressBar(body, game);
    PassOffer(body, game);

    Heading(body, "Thử thách hôm nay");
    for (const MissionDef* mission : game.Missions()) Row(body, MissionRow(game, *mission));
    K::Note(body,
            "Điểm mùa giải còn có từ: mỗi lần tập 1, lớp nhóm 40, spot tạ 15, dạy kèm 20, thắng "
            "tranh máy 10, nhiệm vụ ngày 20.");

    Heading(body, "Phần thưởng · thường | cao cấp");
    // Tiers count from 1 and the last one is included. At tier 0 no row is highlighted yet.
    for (int tier = 1; tier <= Config::SeasonTiers; ++tier) {
        TierRow(body, tier, tier <= game.SeasonTier());
    }
    CloseButton(body);
}
