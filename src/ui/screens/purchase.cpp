/*
 * Takes a purchase from the confirmation sheet to its delivery. BuyProduct turns away players
 * without a verified account or, for real payments, without an online login, and then offers one
 * of two paths: Simulate grants the product on the spot, while PlaceOrder asks for an order and
 * opens its page. The state of an order lives in pay, which PayWaitSheet reads and
 * OnPurchaseDelivered empties, so it has to be filled before the waiting sheet is built.
 */
#include "online/net.h"
#include "platform/core/text.h"
#include "platform/device/desktop.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

std::string Bill(const Product& p, std::string_view advice) {
    return Format("{} · {}\n{}", p.name, p.price, advice);
}

void Simulate(const Product& p, const Action& after) {
    Game::I->Fulfil(p);
    Ui().CloseSheet();
    Ui().Toast("Đã nhận " + p.name);
    if (after) after();
}

const char* StatusText(const std::string& status) {
    if (status == "PAID") return "Đã nhận tiền, đang trao quà...";
    if (status == "CANCELLED") return "Đơn đã hủy.";
    if (status == "ERROR") return "Không kết nối được máy chủ, thử lại.";
    // Any other status, an empty one included, reads as money that has not arrived yet.
    return "Chưa thấy tiền vào. Ngân hàng có thể chậm 1–2 phút.";
}

void CheckPayment(Ref<Label> line) {
    line->SetText("Đang kiểm tra...");
    // The answer may come after the sheet is gone, so the label is tested again before it is
    // written to.
    Net::CheckOrder([line](const std::string& status) {
        if (line) line->SetText(StatusText(status));
    });
}

}  // namespace

void UI::BuyProduct(const Product& p, Action after) {
    const Account& account = Game::I->save.acc;
    const bool real = Config::RealPaymentsEnabled;
    if (!account.verified) {
        Toast("Cần đăng ký tài khoản trước khi mua");
        return RegisterSheet();
    }
    if (real && !Net::LoggedIn()) {
        Toast("Cần đăng nhập tài khoản online để mua");
        return OnlineAccountSheet(account.registered);
    }

    const char* advice = real ? "Bấm Thanh toán để mở trang quét mã QR (app ngân hàng hoặc ví). "
                                "Trả xong quay lại game, quà tự vào."
                              : Payment::Simulated;
    const Opt buy{.label = real ? "Thanh toán" : "Mua thử",
                  .desc = p.price,
                  .act = real ? Do(&UI::PlaceOrder, p, after) : std::bind_front(Simulate, p, after),
                  .accent = true};
    // Cancelling runs the caller's action too, so the screen that started the purchase comes back;
    // without one the sheet just closes.
    Sheet("Xác nhận mua", Bill(p, advice),
          {buy, {.label = "Hủy", .act = after ? after : CloseAnd()}});
}

void UI::PlaceOrder(const Product& p, Action after) {
    // The exchange sets the flag and tells its old value in one step, so a second tap while an
    // order is being made is dropped.
    if (std::exchange(pay.busy, true)) return;

    const auto ok = [p, after](const std::string& url) {
        // Replacing the whole record also returns the members not named here, busy and status
        // among them, to their defaults.
        I->pay = {.product = p, .url = url, .after = after};
        Desktop::OpenUrl(url);
        I->PayWaitSheet();
    };
    const auto fail = [](const std::string& message) {
        // Nothing else on this path releases the flag, and while it is set PlaceOrder returns at
        // once.
        I->pay.busy = false;
        I->Toast(message);
    };
    Toast("Đang tạo đơn...");
    Net::Pay(p.id, ok, fail);
}

void UI::PayWaitSheet() {
    Element* body = SheetCustom("Đang chờ thanh toán",
                                Bill(pay.product,
                                     "Quét mã QR trên trang vừa mở. Trả xong quay lại game, quà sẽ "
                                     "tự vào trong vài giây."));
    K::Btn(body, "Mở lại trang thanh toán", [url = pay.url] { Desktop::OpenUrl(url); },
           {.height = 90});
    pay.status = K::T(body, "", {.size = 24, .color = K::Sub});
    K::Btn(body, "Tôi đã trả xong, kiểm tra", std::bind_front(CheckPayment, pay.status),
           {.skin = K::Dark, .size = 26});
    K::Btn(body, "Đóng (trả xong quà vẫn tự vào)", CloseAnd(),
           {.skin = K::Secondary, .size = 24, .height = 80});
}

void UI::OnPurchaseDelivered(const std::string& names) {
    if (World::I && World::I->player) World::I->RebuildPlayer();
    Toast("Đã nhận " + names);
    Notice(Format("Thanh toán thành công: {}. Cảm ơn bạn đã ủng hộ Ironvale Fit!", names));
    // A null label means that the waiting sheet is not up, so whatever the player has open is left
    // alone. Otherwise the action is taken out of pay before it runs, so that it cannot run twice.
    if (!std::exchange(pay.status, nullptr)) return;

    const Action after = std::exchange(pay.after, {});
    if (after) return after();
    CloseSheet();
}
