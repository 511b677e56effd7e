/*
 * Draws the VIP card's sheet: what the card brings, the daily gift while it runs, and the button
 * that buys or extends it. Nothing is updated in place. Claiming and buying change the game first
 * and then call VipSheet again, which reads the new state and rebuilds the whole body.
 */
#include "platform/core/text.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

constexpr int DaysPerCard = 30;

void Perks(Element* body) {
    const std::string perks[] = {
        Format("Mỗi ngày nhận {} Whey và {} Kim cương (cả tháng {} Kim cương)",
               Config::VipDailyWhey, Config::VipDailyKim, Config::VipDailyKim * DaysPerCard),
        "+10% Whey khi tập",
        "Giảm 20% thẻ hội viên mọi phòng gym",
        "Khung tên vàng chữ VIP",
        "Vương miện và dáng khoe Vương giả (dùng khi còn VIP)",
    };
    for (const std::string& perk : perks) K::T(body, "• " + perk, {.size = 26});
    K::Note(body, "VIP không mua được Cơ hay thắng tranh máy, chỉ giúp tiện và đẹp hơn.");
}

void ClaimGift() {
    // The card may have run out since the sheet was drawn.
    if (Game::I->VipClaimable()) {
        Game::I->ClaimVip();
        UI::I->Toast(Format("+{} Whey, +{} Kim cương", Config::VipDailyWhey, Config::VipDailyKim));
    }
    // Redrawn even when nothing was claimed, so that the sheet stops offering a gift that is no
    // longer due.
    UI::I->VipSheet();
}

void GiftButton(Element* body) {
    const bool due = Game::I->VipClaimable();
    const K::Skin skin = due ? K::Skin{K::Good, K::White} : K::Spent;
    K::Btn(body, due ? "Nhận quà hôm nay" : "Đã nhận quà hôm nay", ClaimGift,
           {.skin = skin, .size = 30, .height = 96, .enabled = due});
}

/// What only a VIP may wear shows again.
void AfterPurchase() {
    World::I->RebuildPlayer();
    UI::I->VipSheet();
}

}  // namespace

void UI::VipSheet() {
    // The product list must hold an entry "vip", since the result is dereferenced here.
    const Product& card = *Config::ProductOf("vip");
    const bool vip = Game::I->IsVip();
    Element* body = SheetCustom("Thẻ VIP tháng",
                                vip ? Format("Bạn đang là VIP đến {}.", Game::I->VipUntilText())
                                    : card.price + " cho 30 ngày. Mua thêm thì cộng dồn ngày.");
    Perks(body);
    if (vip) GiftButton(body);

    // Buying and extending are the same purchase, and only the wording differs. AfterPurchase goes
    // along as the follow-up.
    K::Btn(body, (vip ? "Gia hạn 30 ngày · " : "Mua VIP · ") + card.price,
           Do(&UI::BuyProduct, card, AfterPurchase), {.size = 30, .height = 96});
    CloseButton(body);
}
