/*
 * Settles who gets a machine that two characters want. AttackSheet opens the choices when the
 * player wants an occupied one, RequestSheet when a bot asks for the player's; both offer the same
 * duels, and `Side` tells Resolve which case it was. The choices run later as callbacks, so those
 * that seat somebody first check who is on the machine. The seating itself goes through Occupy or
 * SeatBot, which also take the former holder off.
 */
#include "progress/game.h"
#include "world/close_then.h"
#include "world/room.h"
#include "world/world.h"

namespace {

// The option's label and the holder's answer spell out 20, so a new price has to be changed there
// as well.
constexpr int MachinePrice = 20;
constexpr float SellsChance = 0.8f;
constexpr float SharesChance = 0.65f;
/// A bot that somebody queues behind finishes within this time.
constexpr float HurriedSeconds = 6;
// The option's description names these 5 seconds in its own text.
constexpr float WrestlingSeconds = 5;
constexpr float SharedSeconds = 14;

// The sheet and the toasts write these three amounts out, so text and reward have to be changed
// together.
constexpr int YieldWhey = 3;
constexpr int ShareWhey = 2;
constexpr int DefenceWhey = 5;

/// How long a bot trains on a machine that the player has given up or lost to it.
float CededTurnSeconds() {
    return Random::Range(14, 22);
}

/// The option as it is where the owner allows it; otherwise greyed out, with the reason.
Opt Ruled(bool allowed, Opt option) {
    // An allowed option keeps its own `disabled`: with 12 Whey the offer to pay stays grey
    // although the owner permits it.
    if (allowed) return option;

    option.desc = "Chủ phòng không cho phép";
    option.disabled = true;
    return option;
}

}  // namespace

// The player wants a machine

void World::AttackSheet(Machine& machine) {
    // The machine must have an occupant; callers have to make sure of it.
    Agent& holder = *machine.occupant;
    if (holder.isRemote) return RemoteAttackSheet(machine);

    // The callbacks run after this function has returned, so they hold the machine by Ref and not
    // by the parameter.
    const Ref<Machine> m = &machine;
    const auto callTrainer = [this, m](Agent& o) {
        // The holder is the one complained about and the player the one complaining, the reverse
        // of the call in WaitForPlayer.
        if (!CallPT(*m, o, player)) Ui().Toast("PT đang bận, đợi chút nha");
    };
    Ui().Sheet(
        "Muốn dùng " + m->displayName, Doing(holder),
        {QueueOption(holder, machine),
         RpsOption(holder, machine, Side::Attacking),
         WrestlingOption(holder, machine, Side::Attacking),
         Ruled(Rule("pay"), {.label = "Trả 20 Whey",
                             .desc = "Có Whey thì dễ nói chuyện",
                             .act = CloseThen(holder, [this, m](Agent& o) { PayFor(*m, o); }),
                             .disabled = Game::I->save.whey < MachinePrice}),
         {.label = "Rủ tập chung",
          .desc = "Có thể bị từ chối",
          .act = CloseThen(holder, [this, m](Agent& o) { AskToShare(*m, o); }),
          .disabled = m->buddy != nullptr},
         {.label = "Méc PT",
          .desc = "Chỉ có tác dụng nếu người ta ngồi không",
          .act = CloseThen(holder, callTrainer)},
         CloseOption("Thôi, để sau")});
}

void World::RemoteAttackSheet(Machine& m) {
    Agent& holder = *m.occupant;
    // Nothing changes hands here. A real player decides for themselves, so the request is only
    // sent.
    const auto ask = [this, m = Ref(&m)](Agent& o) {
        player->Say("Cho xin lượt với!");
        TheRoom().SendDuel(o, *m);
    };
    Ui().Sheet("Muốn dùng " + m.displayName,
               holder.displayName + " (người chơi thật) đang tập " + m.displayName + ".",
               {{.label = "Xin lượt",
                 .desc = "Người ta chọn nhường, oẳn tù tì hoặc từ chối",
                 .act = CloseThen(holder, ask),
                 .accent = true},
                QueueOption(holder, m),
                CloseOption("Thôi, để sau")});
}

Opt World::QueueOption(Agent& holder, Machine& m) {
    const auto queue = [this, m = Ref(&m)](Agent& o) {
        queueMachine = m;
        m->requester = player;
        // Only ever shortens the turn: 20 seconds left become 6, while 4 stay 4. A real player's
        // turn is not touched.
        if (o.IsBot()) o.timer = std::min(o.timer, HurriedSeconds);
        player->Say("Cho mình xếp hàng nha");
        Ui().Toast("Đã xếp hàng chờ " + m->displayName);
    };
    return {
        .label = "Xếp hàng", .desc = "Máy trống bạn sẽ tự vào", .act = CloseThen(holder, queue)};
}

void World::CancelQueue() {
    // The machine may carry another's request by now, which must stay. The player's own note of
    // the queue is dropped in any case.
    if (queueMachine && queueMachine->requester == player) queueMachine->requester = nullptr;
    queueMachine = nullptr;
}

void World::PayFor(Machine& m, Agent& holder) {
    // The holder may have got off while the sheet was open. Payment comes after this check, so a
    // refusal costs nothing.
    if (!Random::Chance(SellsChance) || m.occupant != &holder) return holder.Say("Không bán đâu!");

    Game::I->AddWhey(-MachinePrice, "Trả phí nhường máy");
    Occupy(*player, m);
    holder.Say("Ok 20 Whey, máy của bạn!");
}

void World::AskToShare(Machine& m, Agent& holder) {
    if (!Random::Chance(SharesChance) || m.occupant != &holder) {
        return holder.Say("Thôi, tui tập một mình");
    }
    // As buddy the player takes the second seat, and the holder stays on the first.
    Occupy(*player, m, Seat::Buddy);
    holder.Say("Ok, tập chung luôn");
    Game::I->Track("together");
}

// A bot wants the player's

void World::RequestSheet(Agent& bot, Machine& machine) {
    // BotTick leaves this state alone, so the bot stands there until a choice moves it on.
    bot.state = AState::Requesting;
    const Ref<Machine> m = &machine;
    const auto keepTraining = [](Agent& b) {
        // The request is not ended here: the bot stays `requester` and gets its turn, or
        // complains, through WaitForPlayer.
        StartWaiting(b);
        b.Say("Ủa ghê vậy, tui đứng đợi đó nha");
    };
    Ui().Sheet(bot.displayName + " xin lượt",
               bot.displayName + " đứng chờ " + m->displayName + ". Bạn chọn cách nào?",
               {{.label = "Nhường máy",
                 .desc = "+3 Whey, được tiếng lịch sự",
                 .act = CloseThen(bot, [this, m](Agent& b) { Yield(*m, b); })},
                RpsOption(bot, machine, Side::Defending),
                WrestlingOption(bot, machine, Side::Defending),
                {.label = "Tập chung",
                 .desc = "Hai người cùng tập, +2 Whey",
                 .act = CloseThen(bot, [this, m](Agent& b) { ShareWith(*m, b); })},
                {.label = "Tập tiếp",
                 .desc = "Ngồi không quá lâu sẽ bị méc PT",
                 .act = CloseThen(bot, keepTraining),
                 .wide = true}});
}

// A real player may have taken the machine while the sheet was open.
bool World::EndRequest(Machine& m, Agent& b) {
    // The bot is released before the result is known, so on false a caller can simply return. On
    // true, a SeatBot that follows replaces the idle state with training.
    m.requester = nullptr;
    b.Become(AState::Idle, 1.5f);
    return m.occupant == player;
}

void World::Yield(Machine& m, Agent& b) {
    if (!EndRequest(m, b)) return;

    SeatBot(b, m, CededTurnSeconds());
    b.Say("Cảm ơn nha, lịch sự ghê!");
    // Stops at the highest value the field can hold instead of wrapping round.
    Game::I->save.polite = SaturatingAdd(Game::I->save.polite, 1);
    Game::I->AddWhey(YieldWhey, "Nhường máy");
    Ui().Toast("Bạn đã nhường máy. +3 Whey");
}

void World::ShareWith(Machine& m, Agent& b) {
    if (!EndRequest(m, b)) return;

    // The player keeps the first seat; the bot trains beside them for 14 seconds.
    SeatBot(b, m, SharedSeconds, Seat::Buddy);
    b.Say("Tập chung cho vui!");
    Game::I->Track("together");
    Game::I->AddWhey(ShareWhey, "Tập chung");
}

// Duels

std::function<void(bool)> World::Verdict(Agent& foe, Machine& m, Side side) {
    // `win` is meant from the player's point of view on either side, defending or attacking.
    return CloseThen(foe,
                     [this, m = Ref(&m), side](Agent& f, bool win) { Resolve(win, f, *m, side); });
}

Opt World::RpsOption(Agent& foe, Machine& m, Side side) {
    // Two steps: choosing the option starts the game, and the game calls the verdict with its
    // result when it is over.
    const auto play = [verdict = Verdict(foe, m, side)](Agent& f) { Ui().RPS(f, verdict); };
    return Ruled(Rule("rps"),
                 {.label = "Oẳn tù tì",
                  .desc = side == Side::Defending ? "Thắng thì giữ máy" : "Thắng thì được máy",
                  .act = CloseThen(foe, play)});
}

Opt World::WrestlingOption(Agent& foe, Machine& m, Side side) {
    const auto wrestle = [verdict = Verdict(foe, m, side)](Agent& f) {
        Ui().TapRace("Vật tay với " + f.displayName, WrestlingSeconds, TapRate(), f, verdict);
    };
    return Ruled(
        Rule("arm"),
        {.label = "Vật tay", .desc = "Bấm nhanh trong 5 giây", .act = CloseThen(foe, wrestle)});
}

void World::Resolve(bool win, Agent& foe, Machine& m, Side side) {
    if (side == Side::Defending) {
        // Also takes care of a win: the bot has been sent off idle by now, and the player never
        // left the seat, so only the reward remains.
        if (!EndRequest(m, foe)) return;
        if (win) {
            Game::I->Track("win");
            Game::I->AddWhey(DefenceWhey, "Thắng tranh máy");
            foe.Say("Thua rồi, đi máy khác vậy");
            Ui().Toast("Bạn giữ được máy! +5 Whey");
        } else {
            SeatBot(foe, m, CededTurnSeconds());
            foe.Say("Hehe, tới lượt tui");
            Ui().Toast("Thua rồi, nhường máy thôi");
        }
        return;
    }

    // Cleared after a loss as well, so that others can ask for this machine again.
    m.requester = nullptr;
    if (!win) {
        foe.Say("Hehe, máy vẫn của tui");
        // A win counts only while the beaten holder is still on the machine. If not, nobody is
        // moved and no win is tracked.
        Ui().Toast("Thua rồi, thử máy khác hoặc xếp hàng");
    } else if (m.occupant == &foe) {
        Game::I->Track("win");
        Occupy(*player, m);
        foe.Say("Chơi đẹp, máy của bạn đó");
        Ui().Toast("Thắng! Máy là của bạn");
    }
}
