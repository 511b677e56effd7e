/*
 * Draws the account sheet, the transaction history reached from it, and the sheet that reports
 * another player. Text is first put together as plain strings by the helpers and escaped where it
 * is handed to a label, so the helpers must not add markup. The account and history sheets link to
 * each other through their buttons, and each is built afresh from the save or the ledger when it
 * opens.
 */
#include "online/net.h"
#include "platform/core/text.h"
#include "platform/device/device.h"
#include "progress/compliance.h"
#include "progress/ledger.h"
#include "ui/ui.h"
#include "world/close_then.h"

namespace {

constexpr int ShownDigits = 3;
constexpr int HistoryLines = 40;
constexpr const char* ReportReasons[] = {"Nói tục, xúc phạm", "Quấy rối", "Gian lận",
                                         "Tên không phù hợp"};

// Works on code points, so one index is one character and one star. Of ten characters, indexes 0
// to 6 become stars and the last three stay readable.
std::string Masked(const std::string& phone) {
    std::u32string digits = DecodeUtf8(phone);
    for (int i = 0; i < Count(digits) - ShownDigits; ++i) digits[i] = U'*';
    return EncodeUtf8(digits);
}

// Returns plain text: AccountSheet escapes each line as a whole, so a tag put in here would show
// as typed characters. The daily limit is formatted for everybody but added only for a minor.
std::vector<std::string> ProfileLines(const Game& game) {
    const Account& account = game.save.acc;
    const std::string limit = Format(" · giới hạn {} phút/ngày", Config::MinorDailyMinutes);
    return {
        "Tên nhân vật: " + game.save.name,
        "Số điện thoại: " + Masked(account.phone) + (account.verified ? " (đã xác thực)" : ""),
        Format("Ngày sinh: {:02}/{:02}/{} · {} tuổi", account.bd, account.bm, account.by,
               game.Age()),
        Format("Phân loại game: {}", Config::AgeRating),
        Format("Hôm nay đã chơi: {} phút{}", FloorToInt(game.save.playSec / 60),
               game.IsMinor() ? limit : ""),
        "Danh hiệu: " + game.RoleTitle() +
            (game.IsVip() ? " · VIP đến " + game.VipUntilText() : ""),
        "Phiên bản game: " + Device::Version(),
    };
}

// AccountSheet calls this only while Net::Online() holds, so being logged out here means that a
// connection can be offered.
void OnlineStatus(Element* body) {
    if (Net::LoggedIn()) {
        K::T(body, "Tài khoản online: đã kết nối, dữ liệu tự lưu lên mạng",
             {.size = 24, .color = K::Good});
    } else {
        K::T(body, "Tài khoản online: chưa kết nối", {.size = 24, .color = K::Sub});
        K::Btn(body, "Kết nối tài khoản online", UI::Do(&UI::OnlineAccountSheet, true));
    }
}

/// The time, and under it what happened. The phone number between them is left out.
std::string HistoryEntry(const std::string& line) {
    // Field 0 is the time, field 1 is skipped, and fields 2 to 5 are the details. "t|p|a|b|c|d"
    // becomes "t", a line break, then "a · b · c · d"; a seventh field would be dropped.
    constexpr int FirstDetail = 2;
    constexpr int Details = 4;

    std::vector<std::string> parts = Split(line, '|');
    // Fewer than six fields would put the subspan below out of range, so such a line is shown
    // unchanged.
    if (Count(parts) < FirstDetail + Details) return line;

    for (std::string& part : parts) part = Trim(part);
    return parts[0] + "\n" + Join(std::span(parts).subspan(FirstDetail, Details), " · ");
}

}  // namespace

void UI::AccountSheet() {
    Element* body = SheetCustom("Tài khoản");
    // The whole line is escaped because it holds the character's name, which a player types.
    for (const std::string& line : ProfileLines(*Game::I)) K::T(body, K::Esc(line), {.size = 26});

    const std::string& parent = Game::I->save.acc.parentPhone;
    if (!parent.empty()) {
        K::T(body, "Cha mẹ giám sát: " + K::Esc(parent), {.size = 24, .color = K::Sub});
    }
    if (Net::Online()) OnlineStatus(body);

    K::Btn(body, "Lịch sử giao dịch", Do(&UI::LedgerSheet), {.skin = K::Dark});
    K::Note(body, Format("Chơi game quá {} phút mỗi ngày có hại cho sức khỏe.",
                         Config::HealthAfterMinutes));
    CloseButton(body);
}

void UI::LedgerSheet() {
    Element* body = SheetCustom(
        "Lịch sử giao dịch",
        Format("{} giao dịch gần nhất: Whey, Kim cương, vật phẩm, thanh toán.", HistoryLines));

    // The limit passed here is also the number named in the subtitle, so both follow HistoryLines.
    const std::vector<std::string> lines = Ledger::Last(HistoryLines);
    if (lines.empty()) K::T(body, "Chưa có giao dịch nào.", {.size = 24, .color = K::Sub});
    for (const std::string& line : lines) {
        Image* entry = K::V(K::Img(body, K::Soft, "Line"), {.margins = Pad(16, 8), .expand = true});
        // Escaping comes after the fields are joined, which covers the split entries and the ones
        // returned unchanged alike.
        K::T(entry, K::Esc(HistoryEntry(line)), {.size = 20});
    }
    BackButton(body, Do(&UI::AccountSheet));
}

// The report goes by name, so it can still be sent after its subject has left.
void UI::ReportSheet(Agent& b) {
    std::vector<Opt> opts;
    for (const char* reason : ReportReasons) {
        // The name is copied because the option may be tapped long after this call. The reason is
        // only a pointer, which stays valid because it points to a string literal.
        const auto report = [name = b.displayName, reason] {
            Compliance::Report(name, reason);
            Ui().Toast("Đã gửi báo cáo. Cảm ơn bạn!");
        };
        opts.push_back({.label = reason, .act = CloseAnd(report)});
    }
    opts.push_back(CloseOption("Hủy"));
    Sheet("Báo cáo " + b.displayName, "Ban quản trị sẽ xem xét trong 24 giờ.", opts);
}
