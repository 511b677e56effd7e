/*
 * Shows the events that are running, the weekly contest and the training streak, then the rest of
 * the year's events. EventSheet filters Config::Events once through IsRunning and uses the result
 * twice: for the rows at the top, and to leave those same events out of the list below.
 */
#include "catalog/live_content.h"
#include "platform/core/text.h"
#include "ui/ui.h"

namespace {

bool IsRunning(const EventDef& event) {
    return Config::EventActive(event.id, Clock::LocalNow());
}

ListRow EventRow(const EventDef& event) {
    // The number of cosmetics tied to this event by its id; an event without any shows 0.
    const int items =
        CountIn(Config::Cosmetics, [&](const CosItem& c) { return c.ev == event.id; });
    return {.icon = {K::Accent, "LỄ"},
            .title = K::Esc(event.name),
            .desc = Format("{} · {} món đồ giới hạn", Config::EventDates(event), items),
            .button = "Xem đồ",
            .act = UI::Do(&UI::CosShopSheet, UI::EventTab),
            .highlight = true};
}

ListRow ContestRow() {
    return {
        .icon = {K::Blue, "THI"},
        .title = K::Esc(Config::ContestName),
        .desc = Format("Hằng tuần · còn {} ngày · hạng của bạn đang tính", Game::WeekDaysLeft()),
        .button = "Xem hạng",
        .act = UI::Do(&UI::LeaderSheet)};
}

ListRow StreakRow(const Game& game) {
    const int reps = game.Today("rep");
    // The count gives way to a fixed text once the goal is met, so extra reps never read as more
    // than the goal.
    const std::string today =
        reps < Config::StreakReps ? Format("{}/{}", reps, Config::StreakReps) : "đã đủ";
    return {.icon = {K::Accent, std::to_string(game.StreakNow())},
            .title = Format("Chuỗi ngày tập: {} ngày", game.StreakNow()),
            .desc = Format(
                "Mỗi ngày tập đủ {} lần để giữ chuỗi. Mốc 3, 7, 14, 30 ngày có quà · hôm nay {}",
                Config::StreakReps, today)};
}

}  // namespace

void UI::EventSheet() {
    const std::string& news = LiveContent::Current.news;
    Element* body =
        SheetCustom("Sự kiện", news.empty() ? "Tin mới và các dịp lễ trong năm." : news);

    Heading(body, "Đang diễn ra");
    // These point into Config::Events itself, which is what lets the second list recognise them by
    // address.
    const std::vector<const EventDef*> running = Config::Events.Where(IsRunning);
    for (const EventDef* event : running) Row(body, EventRow(*event));
    Row(body, ContestRow());
    Row(body, StreakRow(*Game::I));
    // The contest and streak rows are there regardless, so this speaks of holidays alone.
    if (running.empty()) K::T(body, "Hiện chưa có dịp lễ nào.", {.size = 24, .color = K::Sub});

    Heading(body, "Sắp tới trong năm");
    // Has to loop by reference: the address of a copy would match nothing in running, and running
    // events would be listed twice.
    for (const EventDef& event : Config::Events) {
        if (IsIn(running, &event)) continue;

        K::T(body, Format("• {} · {}", K::Esc(event.name), Config::EventDates(event)),
             {.size = 24});
    }
    CloseButton(body);
}
