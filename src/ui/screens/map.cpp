/*
 * Lists the gyms and what the street offers, and gets the player to the gym they choose. A row in
 * MapSheet leads to GoSheet when the player has a pass and to PassSheet otherwise. GoSheet offers
 * the free walk, if there is a street, and the instant jump. AfterPass decides the next step for a
 * player who has just got a pass, going by where they stand.
 */
#include "platform/core/text.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

/// Added to the way along the street, for getting out of one gym and into the other.
constexpr float DoorwayMetres = 25;
/// A player this near the gate who buys a pass needs no help to get there.
constexpr float NearGate = 30;
// The same kind of limit for the rooftop venue, where the player is guided in instead of just
// invited.
constexpr float NearLobby = 20;

/// With one decimal, or two when it has them: "1.0", "1.15".
std::string Multiplier(float value) {
    const std::string digits = Decimal(value, 2);
    return Contains(digits, ".") ? digits : digits + ".0";
}

// Null when no street exists, so callers must check before using the gate.
const Object* GateOf(const Venue& v) {
    return Street::I ? Street::I->Gate(v.id) : nullptr;
}

const char* VenueButton(const VenueDef& d, bool here) {
    // The order matters: being there comes before the level, and the level before the pass, so a
    // locked gym never offers its pass.
    if (here) return "Đang ở đây";
    if (!Game::I->LevelOk(d)) return "Khóa";
    return Game::I->HasPass(d) ? "Đi tới" : "Mua thẻ";
}

void VenueRow(Element* body, Ref<Venue> v) {
    const Game& game = *Game::I;
    const VenueDef& d = v->Def();
    // Both parts are needed, because the world's venue alone does not tell that the player is out
    // on the street.
    const bool here = v == World::I->venue && !World::I->onStreet;
    const std::string entry = game.LevelOk(d) ? game.PassText(d) : Format("Cần cấp {}", d.levelReq);
    const Action go = [v] {
        // The pass is checked at the tap, not when the row was built.
        if (Game::I->HasPass(v->Def())) return UI::I->GoSheet(*v);
        UI::I->PassSheet(*v);
    };
    UI::Row(body, {.icon = {UI::TierColor(d.tier), std::to_string(d.tier)},
                   .title = K::Esc(game.VenueName(d)),
                   .desc = Format("{}\nCơ x{} · Whey x{} · {}", d.desc, Multiplier(d.coMult),
                                  Multiplier(d.wheyMult), entry),
                   .button = VenueButton(d, here),
                   .enabled = game.LevelOk(d) && !here,
                   .act = go,
                   .highlight = here});
}

void StreetRows(Element* body, const Street& street) {
    UI::Heading(body, "Trên phố");
    // The action copies the index, as the loop variable is gone by the time of a tap.
    for (int i = 0; i < Count(street.shopNames); ++i) {
        UI::Row(body,
                {.icon = {i == 0 ? "#e63946"_rgb : "#2a6fdb"_rgb, "Shop"},
                 .title = street.shopNames[i],
                 .desc = "Shop quần áo. Vào tiệm, nói chuyện với chủ tiệm để xem và mặc thử đồ.",
                 .button = "Chỉ đường",
                 .act = CloseAnd([i] { World::I->GuideToShop(i); })});
    }
    UI::Row(body, {.icon = {"#ff4fa3"_rgb, "TT"},
                   .title = "Người quay TikTok",
                   .desc = Format("Đứng trước gym quận, gym cao cấp và công viên. Nhảy chung 1 "
                                  "clip mỗi ngày được {} Whey.",
                                  Config::TikTokWhey)});
}

Opt WalkOption(Ref<Venue> v) {
    const Object* gate = GateOf(*v);
    // Only the distance along x counts, plus the doorway allowance: from x = 10 to a gate at x =
    // -70 is 80 + 25 = 105 metres. Without a gate it is 0.
    const float metres =
        gate ? std::abs(World::I->player->Position().x - gate->Position().x) + DoorwayMetres : 0;
    return {.label = "Chỉ đường đi bộ",
            .desc = Format("Miễn phí · khoảng {}m, nhân vật tự đi qua phố", RoundToInt(metres)),
            .act = CloseAnd([v] { World::I->GuideTo(*v); }),
            .accent = true};
}

// The arrival closes the sheet, so a jump that is refused leaves it open.
Opt JumpOption(Ref<Venue> v) {
    const bool vip = Game::I->IsVip();
    // A VIP may jump whatever the balance. Others need at least the price, and having exactly that
    // much is enough.
    return {.label = "Dịch chuyển ngay",
            .desc = vip ? "Miễn phí cho VIP" : Format("{} Whey · tới liền", Config::TeleportWhey),
            .act = [v] { World::I->Teleport(*v); },
            .disabled = !vip && Game::I->save.whey < Config::TeleportWhey};
}

}  // namespace

void UI::MapSheet() {
    Element* body = SheetCustom(
        "Bản đồ Ironvale",
        Format("Các phòng gym nằm dọc một con phố. Đi bộ miễn phí (nhân vật tự đi), dịch chuyển "
               "tốn {} Whey (VIP miễn phí). Phòng càng xịn, mỗi lần tập càng nhiều Cơ và Whey.{}",
               Config::TeleportWhey, World::I->onStreet ? "\nBạn đang ở ngoài phố." : ""));
    for (Venue* v : World::I->venues) VenueRow(body, v);
    if (Street::I && !Street::I->shopNames.empty()) StreetRows(body, *Street::I);
    CloseButton(body);
}

void UI::GoSheet(Venue& v) {
    Sheet("Đi tới " + World::VenueName(v),
          Format("Đi bộ thì gặp shop quần áo, người quay TikTok, xe cộ trên phố. Bạn có {} Whey.",
                 K::Num(Game::I->save.whey)),
          {Street::I ? WalkOption(&v) : Opt{},
           JumpOption(&v),
           {.label = "Quay lại", .act = Do(&UI::MapSheet)}});
}

void UI::AfterPass(Venue& v) {
    World& world = *World::I;
    const Vec3 at = world.player->Position();
    // Nothing to do for a player already inside. The position is checked as well, since the venue
    // can be the current one while the player stands elsewhere.
    if (world.venue == &v && world.VenueAt(at) == &v) return;

    const bool rooftop = v.id == "rooftop";
    const Object* gate = GateOf(v);
    // False when there is no gate, so both of the near cases are then passed over.
    const auto within = [&](float way) { return gate && Distance(at, gate->Position()) < way; };
    // From here the nearest way in is tried first. At 25 metres from its gate an ordinary gym just
    // invites the player in, while the rooftop, with its limit of 20, goes on to GoSheet. Without
    // a street there is no walk to offer, so the player travels at once.
    if (!rooftop && within(NearGate)) return Toast("Mời vào " + World::VenueName(v) + "!");
    if (rooftop && within(NearLobby)) return world.GuideTo(v);
    if (Street::I) return GoSheet(v);
    world.Travel(v, Arrival::Teleport);
}

Color UI::TierColor(int tier) {
    switch (tier) {
        case 1: return "#3f9a5a"_rgb;
        case 2: return "#8e6e53"_rgb;
        case 3: return K::Accent;
        case 4: return K::Blue;
        // Takes tier 5 and any value outside 1 to 4.
        default: return "#9b5de5"_rgb;
    }
}
