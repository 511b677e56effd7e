/*
 * Decides which cosmetics the player owns and wears, and rewards the growth of the collection.
 * Ownership comes from the save, from the item being a default, or from VIP status, so it can
 * lapse. Granting an item leads on to CheckCollection, which pays for the milestones that the new
 * count has reached.
 */
#include "platform/core/text.h"
#include "progress/game.h"
#include "progress/ledger.h"

namespace {

auto* FindWorn(auto& equip, Slot slot) {
    const std::string name = NameOf(slot);
    return FindIn(equip, [&](const KS& worn) { return worn.k == name; });
}

bool IsCollectible(const CosItem& item) {
    return item.src != Src::Default;
}

}  // namespace

bool Game::Owns(std::string_view id) const {
    const CosItem* item = Config::Cos(id);
    if (!item) return false;
    if (item->src == Src::Default) return true;
    // VIP items follow the current status and are not looked up in save.owned.
    return item->src == Src::Vip ? IsVip() : IsIn(save.owned, id);
}

void Game::Grant(std::string_view id, std::string_view reason) {
    if (IsIn(save.owned, id)) return;

    save.owned.emplace_back(id);
    const CosItem* item = Config::Cos(id);
    // An id that is missing from the catalog is still granted, and is logged under its id.
    Ledger::Write("Vật phẩm", item ? item->name : id, 1, reason);
    Dirty();
    // Comes after the item has been added, so that it is counted.
    CheckCollection();
}

std::string Game::Equipped(Slot slot) const {
    const KS* worn = FindWorn(save.equip, slot);
    // The saved choice is not cleared when ownership lapses, so a VIP item is worn again once the
    // status returns.
    return worn && Owns(worn->s) ? worn->s : Config::DefaultOf(slot);
}

void Game::Equip(std::string_view id) {
    if (!Owns(id)) return;

    // Cannot be null here, because Owns is false for an id outside the catalog.
    const CosItem& item = *Config::Cos(id);
    if (KS* worn = FindWorn(save.equip, item.slot)) {
        worn->s = item.id;
    } else {
        save.equip.push_back({NameOf(item.slot), item.id});
    }
    Dirty();
}

int Game::OwnedCollectibles() const {
    return CountIn(save.owned, [](const std::string& id) {
        const CosItem* item = Config::Cos(id);
        return item && IsCollectible(*item);
    });
}

int Game::TotalCollectibles() {
    return CountIn(Config::Cosmetics, IsCollectible);
}

const Milestone* Game::NextMilestone() const {
    const int owned = OwnedCollectibles();
    // Takes the first match, so this is the nearest milestone only if the list is sorted by rising
    // count.
    return FindIn(Config::CollectionMilestones,
                  [&](const Milestone& milestone) { return milestone.count > owned; });
}

void Game::CheckCollection() {
    const int owned = OwnedCollectibles();
    for (const Milestone& milestone : Config::CollectionMilestones) {
        if (owned < milestone.count || IsIn(save.collectDone, milestone.count)) continue;

        // Recorded before the payment and the signal, so a listener that leads back here does not
        // get it paid twice. One call may pass several milestones; the last one's title stays.
        save.collectDone.push_back(milestone.count);
        save.title = milestone.title;
        AddKim(milestone.kim, Format("Sưu tầm đủ {} món", milestone.count));
        MilestoneReached.Emit(milestone);
    }
}
