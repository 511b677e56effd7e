/*
 * Offers a choice of rewards, each paid for by sitting through a countdown. The reward is packed
 * into an action by AdOption, handed to FakeAd when its option is tapped, and run by AdCount once
 * the countdown has ended.
 */
#include "platform/core/text.h"
#include "ui/ui.h"
#include "world/close_then.h"

namespace {

constexpr int AdSeconds = 5;

// Shows 5, 4, 3, 2, 1 with a wait of 1 after each, so the reward follows the last wait.
Routine AdCount(Ref<Label> number, Action done) {
    for (int left = AdSeconds; left > 0; --left) {
        number->SetText(Format("{}", left));
        co_await Wait{1};
    }
    // `mini` holds this very routine. It is let go before the sheet closes, and the reward comes
    // last, so its toast appears without the countdown's sheet.
    UI::I->mini = {};
    UI::I->CloseSheet();
    done();
}

/// Stands in for an advert. One that is cut short by another sheet pays nothing.
void FakeAd(Action done) {
    UI& ui = *UI::I;
    Element* body =
        ui.SheetCustom("Quảng cáo", "Đây là bản thử nghiệm, quảng cáo thật sẽ hiện ở đây.");
    Label* number = K::T(body, "", {.size = 80, .align = Align::MiddleCenter, .bold = true});
    // Started once the label exists, since the routine writes to it.
    ui.mini = ui.Start(AdCount(number, std::move(done)));
}

Opt AdOption(const char* label, AdKind kind, const char* toast) {
    const Action reward = [kind, toast] {
        Game::I->AdReward(kind);
        Ui().Toast(toast);
    };
    return {.label = label,
            .desc = "Xem 1 quảng cáo",
            .act = std::bind_front(FakeAd, reward),
            .accent = kind == AdKind::Whey};
}

}  // namespace

void UI::AdSheet() {
    if (!Game::I->AdAvailable()) {
        return Sheet("Xem quảng cáo",
                     Format("Hôm nay bạn đã xem đủ {} lượt. Mai quay lại nha.", Config::AdsPerDay),
                     {CloseOption("Đóng")});
    }

    // A negative count is taken as 0, so the sheet cannot promise more than the daily limit.
    const int left = Config::AdsPerDay - std::max(Game::I->save.adCount, 0);
    Sheet("Xem quảng cáo nhận quà", Format("Còn {} lượt hôm nay. Chọn quà:", left),
          {AdOption("+15 Whey", AdKind::Whey, "+15 Whey"),
           AdOption("Hồi đầy thể lực", AdKind::Stamina, "Thể lực đã đầy"), CloseOption("Đóng")});
}
