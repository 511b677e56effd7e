/*
 * Decides what the player meets on entering the game, and keeps an eye on playing time afterwards.
 * Begin looks at registration, the lock for minors and the character creator in turn, stops at the
 * first that is due, and welcomes back only a player who needs none of them. CheckCompliance can
 * be called over and over, because the flags in limits remember between calls what has been shown.
 * It shares LockScreen with Begin, and LockScreen sets the flags that it reads.
 */
#include "catalog/live_content.h"
#include "platform/core/text.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

constexpr int WarnMinutes = 10;
constexpr float GreetingDelay = 1.5f;

constexpr const char* Tips[] = {
    "• Chạm sàn để đi, chạm máy để vào tập, bấm NÂNG! liên tục để lên Cơ và kiếm Whey.",
    "• Mỗi lần nâng tốn thể lực. Hết sức thì nghỉ hoặc ghé quầy nước.",
    "• Máy có người thì giành bằng oẳn tù tì, vật tay, trả Whey, rủ tập chung hoặc méc PT.",
    "• Bản đồ: 5 phòng gym từ công viên tới sân thượng. Phòng xịn cần đủ cấp và thẻ hội viên.",
    "• Menu → Sự nghiệp: lên Huấn luyện viên, mua cổ phần, làm chủ phòng, chủ chuỗi.",
    "• Mùa giải 30 ngày: làm thử thách để lên bậc và nhận quà.",
    "• Kéo hai ngón tay hoặc lăn chuột để phóng to, thu nhỏ.",
};

void RemindOfTrial(const Game& game) {
    const VenueDef& gym = Config::VenueDefOf(Config::TrialVenue);
    // The reminder ends with the trial, or once the player's level opens the gym anyway: with a
    // levelReq of 5, that is from a Level() of 4 on.
    if (!game.TrialActive() || game.Level() + 1 >= gym.levelReq) return;

    const double days = DateTime::FromTicks(game.save.trialUntil).DaysSince(Clock::UtcNow());
    // Rounded up, so that a last six hours still read as 1 day and not as 0.
    Ui().Notice(Format("Bạn đang tập thử {} miễn phí, còn {} ngày.", gym.name, CeilToInt(days)));
}

void WelcomeBack(UI& ui, const Game& game) {
    ui.Toast(Format("Chào mừng trở lại, {}!", game.save.name));
    RemindOfTrial(game);
    if (!LiveContent::Current.news.empty()) ui.Notice(LiveContent::Current.news);

    // At most one of the two sheets opens, and the weekly reward goes first. The VIP gift is
    // announced by a notice, which needs no sheet and can come along with either.
    if (game.save.weekRewardPending) {
        ui.LeaderSheet();
    } else if (game.LoginClaimable()) {
        ui.LoginSheet();
    }
    if (game.VipClaimable()) ui.Notice("Bạn có quà VIP hôm nay. Mở Menu → Thẻ VIP để nhận.");
}

void GreetNewcomer() {
    Ui().Notice("Chào mừng tới Ironvale Fit Vidi!");
    if (!World::I || World::I->bots.empty()) return;

    // The bot is picked now but speaks after the delay, when it may have gone, so both the
    // reference and its presence are tested again. The check above keeps Pick from being given an
    // empty list.
    World::I->Start(World::Later(GreetingDelay, [greeter = World::Pick(World::I->bots)] {
        if (greeter && greeter->Present()) greeter->Say("Chào người mới!");
    }));
}

// Whole minutes only: 5459 seconds are 90.98 minutes and read as 90.
void RemindOfHealth(const Game& game) {
    Ui().Sheet("Nhắc nhở sức khỏe",
               Format("Hôm nay bạn đã chơi {} phút. Chơi game quá {} phút mỗi ngày sẽ ảnh hưởng "
                      "xấu đến sức khỏe. Nghỉ ngơi, uống nước và vận động thật nhé.",
                      FloorToInt(game.save.playSec / 60), Config::HealthAfterMinutes),
               {{.label = "Tôi hiểu", .act = CloseAnd(), .accent = true, .wide = true}});
}

// Null both without a world and in a world without a player, so callers need a single test.
Agent* PlayerIfAny() {
    return World::I ? World::I->player.Get() : nullptr;
}

}  // namespace

// The order matters: the lock comes before the creator, so a minor whose time is up cannot go on
// to it. After registering, CompleteRegistration makes the same two steps by itself and does not
// return here.
void UI::Begin() {
    const Game& game = *Game::I;
    if (!game.save.acc.registered) return RegisterSheet();
    if (game.MinorLocked()) return LockScreen();
    if (!game.save.look.created) return CreatorSheet(true);
    WelcomeBack(*this, game);
}

void UI::Intro() {
    Element* body = SheetCustom(Format("Chào {}!", Game::I->save.name),
                                "Bắt đầu ở Gym công viên. Tập lên cấp, kiếm Whey để vào phòng gym "
                                "xịn hơn, rồi đầu tư làm chủ phòng.");
    for (const char* tip : Tips) K::T(body, tip, {.size = 26, .color = K::Sub});
    K::Btn(body, "Vào tập", CloseAnd(GreetNewcomer), {.size = 36, .height = 110});
}

void UI::CheckCompliance() {
    Game& game = *Game::I;
    if (!game.save.acc.registered) return;

    if (game.MinorLocked()) {
        // The world goes on behind the lock: it may open a sheet of its own, or seat the player.
        const bool training = PlayerIfAny() && PlayerIfAny()->Training();
        // A null lockLine means that another sheet has taken the place of the lock. A player found
        // training has to be taken off the machine again, which LockScreen does as well.
        if (!limits.lockLine || training) LockScreen();
        return;
    }
    // Reached only when the lock no longer holds. The exchange clears the flag, so the closing and
    // the toast come once for each lock.
    if (std::exchange(limits.lockShown, false)) {
        CloseSheet();
        Toast("Ngày mới rồi, chơi tiếp thôi!");
    }
    // The flag keeps the toast from coming back on each call during the last minutes.
    if (game.IsMinor() && !limits.minorWarned && game.MinorMinutesLeft() <= WarnMinutes) {
        limits.minorWarned = true;
        Toast(Format("Còn {} phút chơi hôm nay", WarnMinutes));
    }
    // The open sheet is tested first, so that a reminder is not used up while it could not be
    // shown; it waits for a later call.
    if (!SheetOpen() && game.ConsumeHealthReminder()) RemindOfHealth(game);
}

// Notes that the lock was shown, so that CheckCompliance can lift it later, and takes the player
// out of any activity before the sheet goes up. The line of text is kept as the sign that this
// sheet still stands.
void UI::LockScreen() {
    limits.lockShown = true;
    if (Agent* player = PlayerIfAny()) World::I->LeaveAll(*player);

    Element* body = SheetCustom(
        "Hết giờ chơi hôm nay",
        Format(
            "Người dưới 18 tuổi được chơi tối đa {} phút mỗi ngày. Hẹn gặp lại bạn vào ngày mai!",
            Config::MinorDailyMinutes));
    limits.lockLine =
        K::T(body, "Thời gian chơi được đặt lại lúc 0 giờ.", {.size = 24, .color = K::Sub});
}
