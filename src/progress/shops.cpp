/*
 * Prices and sells cosmetics, singly or in bundles, and picks what the daily and event shops
 * offer. A purchase takes the payment first and stops if that fails, then grants and equips. A
 * bundle costs less for a player who owns part of it, and whey prices are turned into kim so that
 * the sums share one unit.
 */
#include "progress/draw_lots.h"
#include "progress/game.h"

namespace {

constexpr int WheyPerKim = 5;

/// The worth of those of the bundle's items that are in the catalog and that count.
int ValueOf(const Bundle& bundle, auto counts) {
    int value = 0;
    for (const std::string& id : bundle.items) {
        const CosItem* item = Config::Cos(id);
        if (item && counts(id)) value = SaturatingAdd(value, Game::ItemValue(*item));
    }
    return value;
}

}  // namespace

bool Game::BuyCos(const CosItem& item) {
    if (Owns(item.id)) return false;

    const std::string reason = "Mua " + item.name;
    const bool paid = item.kim > 0 ? SpendKim(item.kim, reason) : SpendWhey(item.whey, reason);
    if (!paid) return false;

    // Grant comes before Equip, which ignores an item that is not owned.
    Grant(item.id, "Cửa hàng");
    Equip(item.id);
    return true;
}

std::vector<const CosItem*> Game::DailyShop() const {
    const auto stock = Config::Cosmetics.Where([](const CosItem& c) { return c.src == Src::Shop; });
    return DrawLots(stock, SeedFromText(7, save.day + "shop"), Config::DailyShopSize);
}

std::vector<const CosItem*> Game::EventShop() {
    const DateTime today = Clock::LocalNow();
    return Config::Cosmetics.Where([&](const CosItem& item) {
        return item.src == Src::Event && Config::EventActive(item.ev, today);
    });
}

int Game::ItemValue(const CosItem& item) {
    // 12 whey is worth 2 kim; 3 whey would round down to 0 and is raised to 1, so a cheap item
    // still counts.
    return item.kim > 0 ? item.kim : std::max(1, item.whey / WheyPerKim);
}

int Game::BundleValue(const Bundle& bundle) {
    return ValueOf(bundle, [](const std::string&) { return true; });
}

bool Game::OwnsBundle(const Bundle& bundle) const {
    return std::ranges::all_of(bundle.items, [&](const std::string& id) { return Owns(id); });
}

int Game::BundlePrice(const Bundle& bundle) const {
    const int missing = ValueOf(bundle, [&](const std::string& id) { return !Owns(id); });
    // This also keeps a zero BundleValue out of the division below, as that is at least as large
    // as missing.
    if (missing == 0) return 0;

    // Take items worth 60 and 40 in a bundle of 80 kim: a player who owns the first pays 40 * 80 /
    // 100 = 32.
    return std::max(1, RoundToInt(static_cast<float>(missing) * bundle.kim / BundleValue(bundle)));
}

bool Game::BuyBundle(const Bundle& bundle) {
    // An empty bundle counts as owned, so it cannot be bought.
    if (OwnsBundle(bundle) || !SpendKim(BundlePrice(bundle), "Mua " + bundle.name)) return false;

    for (const std::string& id : bundle.items) {
        Grant(id, bundle.name);
        Equip(id);
    }
    return true;
}
