// The front desk, its passes, and the timetable of the group classes.

#include "platform/core/text.h"
#include "ui/ui.h"
#include "world/close_then.h"
#include "world/world.h"

namespace {

// The views point at string literals, so a copy of an offer can be kept in a button's action for
// as long as it likes.
struct PassOffer {
    PassKind kind;
    std::string_view name;
    std::string_view length;
};

// PassSheet makes its buttons in this order.
constexpr PassOffer Passes[] = {
    {PassKind::Day, "Thẻ ngày", "24 giờ"},
    {PassKind::Week, "Thẻ tuần", "7 ngày"},
    {PassKind::Month, "Thẻ tháng", "30 ngày"},
};

struct ClassBlurb {
    Color color;
    const char* howTo;
};

// The studio's kind serves as the index, so the table must keep the order of that enum, and a new
// kind needs an entry of its own.
const ClassBlurb& BlurbOf(const Studio& s) {
    static constexpr ClassBlurb ByKind[] = {
        {"#ff4fa3"_rgb, "Nhảy theo nhịp: bấm đúng động tác khi huấn luyện viên hô."},
        {"#22d3ee"_rgb, "Đạp theo nhịp: giữ vòng quay trong vùng xanh mà thầy yêu cầu."},
        {"#9ccc65"_rgb,
         "Thở theo nhịp: giữ nút khi hít vào, thả ra khi thở ra. Hồi thể lực rất nhanh."},
    };
    return ClampedAt(ByKind, static_cast<int>(s.kind));
}

Opt RenewalOption(Ref<Venue> v) {
    const Action open = [v] { UI::I->PassSheet(*v); };
    return {.label = "Gia hạn thẻ", .desc = Game::I->PassText(v->Def()), .act = open};
}

// Ownership is asked for twice: once for the label, and again on the tap, which decides the sheet
// that opens. The action holds a reference to the definition, so that has to outlive the sheet.
Opt StakeOption(const VenueDef& d) {
    const Action open = [&d] {
        if (Game::I->IsOwner(d.id)) return UI::I->OwnerSheet(d);
        UI::I->InvestSheet();
    };
    return {.label = Game::I->IsOwner(d.id) ? "Quản lý phòng" : "Đầu tư",
            .desc = Format("Bạn giữ {}% cổ phần", Game::I->Pct(d.id)),
            .act = open};
}

// Whether the Whey suffices is settled here, on the tap, because PassOption greyed out its button
// by the balance at the time of drawing. A refusal leaves the sheet open for another choice.
// AfterPass comes after CloseSheet, so that a sheet it might open is not closed again.
void BuyPass(Venue& v, PassOffer pass) {
    if (!Game::I->BuyPass(v.Def(), pass.kind)) return UI::I->Toast("Không đủ Whey");

    UI::I->CloseSheet();
    UI::I->Toast(Format("Đã mua {} {}", ToLower(pass.name), v.Def().name));
    UI::I->AfterPass(v);
}

// The price in the label is the one at the time of drawing, and the VIP note only explains it;
// BuyPass is given the kind of pass and no price. A balance equal to the price is enough, since
// only a smaller one disables the button.
Opt PassOption(Ref<Venue> v, PassOffer pass) {
    const int price = Game::I->PassPrice(v->Def(), pass.kind);
    return {.label = Format("{} · {} Whey", pass.name, price),
            .desc = Format("{}{}", pass.length, Game::I->IsVip() ? " · đã giảm 20% VIP" : ""),
            .act = [v, pass] { BuyPass(*v, pass); },
            .accent = pass.kind == PassKind::Month,
            .disabled = Game::I->save.whey < price};
}

Action JoinAction(Ref<Studio> s) {
    return CloseAnd([s] { World::I->PlayerJoin(*s); });
}

// The second number is the count of all spots, not of the free ones: 3 people in a class of 12
// read as 3/12.
std::string Attendance(const Studio& s) {
    return Format("{}/{} người", s.Count(), s.spots.size());
}

void ClassRow(Element* body, Studio& s) {
    const std::string status =
        s.Running() ? Format("Đang diễn ra · còn {} phút",
                             CeilToInt(s.MinutesUntil() + Config::ClassLength))
                    : Format("Lúc {} · còn {} phút", s.StartText(), CeilToInt(s.MinutesUntil()));
    // Compares addresses, so it holds for this very studio and not for another class of the same
    // kind. The player must exist by the time the timetable is drawn.
    const bool attending = World::I->player->studio == &s;
    UI::Row(body, {.icon = {BlurbOf(s).color, FirstChars(s.Title(), 1)},
                   .title = s.Title() + " · " + s.Coach(),
                   .desc = Format("{} · {} · {}", status, s.Room(), Attendance(s)),
                   .button = attending ? "Đang học" : "Vào lớp",
                   .enabled = s.CanJoin() && !attending,
                   .act = JoinAction(&s),
                   .highlight = s.Running()});
}

// Running is tested first: were CanJoin to hold during a class as well, the second answer would
// announce a start that is already past. The last case covers a class whose doors are still shut.
std::string ClassStatus(const Studio& s) {
    if (s.Running()) return "Lớp đang diễn ra.";
    if (s.CanJoin()) return "Lớp sắp bắt đầu lúc " + s.StartText() + ".";
    return Format("Lớp tiếp theo lúc {}, cửa mở trước {} phút.", s.StartText(),
                  Config::AnnounceBefore);
}

}  // namespace

void UI::VenueSheet() {
    const Game& game = *Game::I;
    Venue* v = World::I->venue;
    const VenueDef& d = v->Def();
    const int classes = Count(World::I->studios);
    Sheet("Lễ tân · " + game.VenueName(d), d.desc + " " + game.PassText(d) + ".",
          {{.label = "Bản đồ", .desc = "Đi phòng khác", .act = Do(&UI::MapSheet)},
           {.label = "Lịch lớp",
            .desc = classes > 0 ? Format("{} lớp nhóm", classes) : "Không có lớp",
            .act = Do(&UI::ScheduleSheet)},
           d.dayPass > 0 && !game.IsOwner(d.id) ? RenewalOption(v) : Opt{},
           d.ownable ? StakeOption(d) : Opt{},
           CloseOption("Đóng")});
}

void UI::PassSheet(Venue& v) {
    std::vector<Opt> options;
    for (const PassOffer& pass : Passes) options.push_back(PassOption(&v, pass));
    // Leads to the map even when the sheet was opened from the front desk's renewal option.
    options.push_back({.label = "Quay lại", .act = Do(&UI::MapSheet)});
    Sheet("Thẻ hội viên · " + v.Def().name,
          Format("Bạn có {} Whey. {}. Mua thêm thì cộng dồn.", K::Num(Game::I->save.whey),
                 Game::I->PassText(v.Def())),
          options);
}

void UI::ScheduleSheet() {
    const std::string title = "Lịch lớp nhóm";
    // A venue without studios gets a plain sheet that points to the map, since the list below
    // would have no rows.
    if (World::I->studios.empty()) {
        return Sheet(title,
                     World::VenueName(*World::I->venue) +
                         " không có lớp nhóm. Gym công viên có lớp Dân vũ, Gym quận có Zumba, Đạp "
                         "xe, Yoga.",
                     {{.label = "Mở bản đồ",
                       .desc = "Chuyển phòng gym",
                       .act = Do(&UI::MapSheet),
                       .accent = true},
                      CloseOption("Đóng", OptWidth::Half)});
    }

    Element* body = SheetCustom(title, Format("Các lớp chạy theo giờ trong game. Cửa mở trước {} "
                                              "phút. Tham gia được thưởng Cơ và Whey.",
                                              Config::AnnounceBefore));
    // The rows are a snapshot: minutes and attendance stay as they were drawn until the sheet is
    // opened again.
    for (Studio* s : World::I->studios) ClassRow(body, *s);
    CloseButton(body);
}

// Takes its attendance, join action and class text from the same helpers as the timetable rows, so
// both ways into a class agree. The status sentence is worked out once, on opening.
void UI::ClassSheet(Studio& s) {
    Sheet(s.Room() + " · " + s.Title(), ClassStatus(s) + " " + BlurbOf(s).howTo,
          {{.label = "Vào lớp",
            .desc = Attendance(s),
            .act = JoinAction(&s),
            .accent = true,
            .disabled = !s.CanJoin()},
           {.label = "Xem lịch", .desc = "Các lớp trong phòng này", .act = Do(&UI::ScheduleSheet)},
           CloseOption("Đóng")});
}
