/*
 * Turns a bought product into what it grants, and handles diamond exchanges and ad rewards. Fulfil
 * picks by product id first; other products count as diamond packs if they carry diamonds.
 */
#include "platform/core/text.h"
#include "progress/game.h"
#include "progress/ledger.h"

namespace {

constexpr int StarterKim = 120;
constexpr int StarterVipDays = 3;
constexpr int VipCardDays = 30;
constexpr int AdWhey = 15;

}  // namespace

void Game::Fulfil(const Product& product) {
    const char* simulated = Config::RealPaymentsEnabled ? "" : " · giả lập, không trừ tiền";
    // The amount is 0 because this is real money, not game currency; the price goes into the note.
    Ledger::Write("Thanh toán", product.name, 0, product.price + simulated);

    if (product.id == "starter") {
        save.starterBought = true;
        Give({.kim = StarterKim, .item = "shirt_rookie"}, "Gói khởi đầu");
        AddVip(StarterVipDays);
    } else if (product.id == "vip") {
        AddVip(VipCardDays);
    } else if (product.id == "season") {
        // A roll-over that is due comes first, or it would wipe the pass within seconds.
        CheckSeason();
        save.seasonPremium = true;
        Dirty();
    } else if (product.kim > 0) {
        AddKim(product.kim, "Nạp " + product.name);
        if (FirstBuyBonus(product)) {
            save.firstBuys.push_back(product.id);
            // The pack itself is already credited, so just the rest is added: a pack of 100 at a
            // multiplier of 2 gives 100 more.
            AddKim(product.kim * (Config::FirstBuyMultiplier - 1),
                   "Thưởng nạp lần đầu " + product.name);
        }
    }
}

bool Game::FirstBuyBonus(const Product& product) const {
    return product.kim > 0 && !IsIn(save.firstBuys, product.id);
}

bool Game::BuyWheyPack(int whey, int kim) {
    // Diamonds are taken first, so a refused payment gives no Whey.
    if (!SpendKim(kim, Format("Đổi {} Whey", whey))) return false;

    AddWhey(whey, "Đổi từ Kim cương");
    return true;
}

bool Game::AdAvailable() const {
    return save.adCount < Config::AdsPerDay;
}

void Game::AdReward(AdKind kind) {
    // The saved count may already be at the integer limit, where a plain addition would overflow.
    save.adCount = SaturatingAdd(save.adCount, 1);
    if (kind == AdKind::Whey) {
        AddWhey(AdWhey, "Xem quảng cáo");
    } else {
        stamina = MaxStamina();
    }
    Dirty();
}
