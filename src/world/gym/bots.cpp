/*
 * Drives a bot on from whatever state it is in: an idle one whose timer has run out draws its next
 * errand, and one on a machine gets off and rests. An errand is a walk with an action to run on
 * arrival, and where a machine is at stake that action looks at it again, since others may have
 * moved meanwhile. While a bot walks, `reserved` holds a free machine for it and `requester` marks
 * that it is coming to ask the player. A bot in the Queue state is handled apart from the timer,
 * until the player's seat changes or its patience ends.
 */
#include "platform/core/text.h"
#include "progress/game.h"
#include "world/world.h"

namespace {

// One draw decides what an idle bot does: each of these takes what lies below it.
constexpr float DrawForMachine = 0.58f;
// These are upper bounds, not shares: a draw of 0.65 is past 0.58 and below 0.68, so it means the
// mirror. A draw of 0.78 or more leaves the bot to roam.
constexpr float DrawForMirror = 0.68f;
constexpr float DrawForClothes = 0.72f;
constexpr float DrawForDrinks = 0.78f;

constexpr float JoinClassChance = 0.3f;
constexpr float PreferFreeChance = 0.65f;
constexpr float LazyChance = 0.28f;

/// The player trains in peace for this long after sitting down.
constexpr float GraceSeconds = 10;
constexpr float SecondsBetweenDuels = 14;
/// How long a bot stands waiting for the player's machine.
constexpr float PatienceSeconds = 18;
/// A phone's bubble stays until the bot is off its machine.
constexpr float ScrollingSeconds = 999;
constexpr float HandsShownAfter = 1.2f;
/// Where a bot waits, to the right of the point in front of a machine.
constexpr float WaitsAside = 1.3f;
/// Where a bot with a phone stands, to the left of its bench.
constexpr float BenchAside = 0.7f;

/// Each beats the one before it.
constexpr std::array Hands = {"Búa", "Bao", "Kéo"};

constexpr std::array RackLines = {"Bộ này đẹp ghê", "Để dành tiền mua hoodie",
                                  "Áo khoác da ngầu quá", "Mua giày mới đi tập cho có động lực"};
constexpr std::array CounterLines = {"Cho ly cà phê sữa đá!", "Một chai nước suối nha",
                                     "Sữa protein vị socola", "BCAA vị chanh nha"};

// BotTick does nothing for a walking bot, so the arrival action has to give it its next state, or
// start something that does.
void Walk(Agent& b, Vec3 to, Action arrival) {
    b.state = AState::Walking;
    b.MoveTo(to, std::move(arrival));
}

void MaybeSay(Agent& b, float chance, const Config::Texts& lines) {
    if (Random::Chance(chance)) b.Say(World::Pick(lines));
}

// The span is kept until the bot arrives, so it must point at lines that live on, like the
// constant arrays above.
void Browse(Agent& b, Vec3 at, std::span<const char* const> lines) {
    Walk(b, at, [&b, lines] {
        b.Become(AState::Idle, 3);
        b.Say(World::Pick(lines));
    });
}

}  // namespace

void World::BotTick(Agent& b, float dt) {
    b.timer -= dt;
    // This comes before the timer check because a waiting bot is measured by `queueT` and has to
    // look at the machine on every tick.
    if (b.state == AState::Queue) return WaitForPlayer(b, dt);
    if (b.timer > 0) return;

    // In any other state the timer may run far below zero without effect; those states end through
    // their own callbacks.
    if (b.state == AState::Idle) {
        BotThink(b);
    } else if (b.state == AState::Using) {
        Leave(b);
        MaybeSay(b, 0.5f, Config::DoneLines);
        b.Become(AState::Idle, Random::Range(2, 5));
    }
}

// Needs `reqMachine`, which ChooseMachine sets before the bot sets out to ask.
void World::WaitForPlayer(Agent& b, float dt) {
    Machine& m = *b.reqMachine;
    b.queueT -= dt;
    const bool playerStays = m.occupant == player;
    if (playerStays && b.queueT > 0) return;

    // Patience has run out with the player still seated. If the player is idling and the trainer
    // is not busy, the bot complains instead of giving up, and its claim on the machine stays.
    if (playerStays && Idling(*player) && !pt->busy) {
        b.state = AState::WaitPT;
        CallPT(m, *player, &b);
        return;
    }

    m.requester = nullptr;
    // Reached at once when the player gets off, however much patience is left. If somebody else
    // has the seat by now, the bot goes idle without a word.
    if (!m.occupant && m.Running()) {
        SeatBot(b, m, WonTurnSeconds());
        b.Say("Tới lượt tui!");
        return;
    }
    if (playerStays) b.Say("Thôi, tui đi máy khác");
    b.Become(AState::Idle, 1);
}

void World::BotThink(Agent& b) {
    for (Studio* s : studios) {
        // Each open class gets its own draw, so with two of them a bot tries to join at least one
        // in 1 - 0.7 × 0.7 = 51 percent of cases. A failed join lets the loop go on to the next.
        if (s->CanJoin() && !s->Full() && Random::Chance(JoinClassChance) && JoinClass(b, *s))
            return;
    }

    const float draw = Random::Value();
    if (draw < DrawForMachine) return ChooseMachine(b);
    Wander(b, draw);
}

void World::ChooseMachine(Agent& b) {
    if (machines.empty()) return b.Become(AState::Idle, 2);

    // The other 35 percent of picks are from all machines, free ones included. With 4 of 10 free,
    // an even pick finds a free one in 0.65 + 0.35 × 0.4 = 79 percent of cases; the rest lead to
    // requests and duels.
    std::vector<Ref<Machine>> free = machines;
    std::erase_if(free, [](const Machine* m) { return !m->Free(); });
    const Ref<Machine> m =
        Pick(Random::Chance(PreferFreeChance) && !free.empty() ? free : machines);
    const Ref<Agent> holder = m->occupant;
    const float now = Time::Now();

    if (m->Free()) {
        // Claimed before the walk, so that ReachReserved can tell on arrival whether the machine
        // is still meant for this bot.
        m->reserved = &b;
        Walk(b, m->front->Position(), [this, &b, m] { ReachReserved(b, *m); });
    } else if (holder == player && !m->requester && now - sitAt > GraceSeconds &&
               !Ui().SheetOpen()) {
        // One bot at a time may come to the player; the claim made here keeps the others from
        // setting out too.
        m->requester = &b;
        b.reqMachine = m;
        Walk(b, m->BesideFront(WaitsAside), [this, &b, m] { AskPlayer(b, *m); });
    } else if (holder && holder->IsBot() && holder->state == AState::Using && !m->buddy &&
               now - lastDuel > SecondsBetweenDuels && Rule("rps")) {
        // Stamped when the bot sets out, not when the duel is settled, and shared by all bots. Two
        // of them can't head for a duel within the same 14 seconds.
        lastDuel = now;
        Walk(b, m->BesideFront(WaitsAside), [this, &b, m, holder] { Challenge(b, *m, holder); });
    } else {
        // The bot stays idle, so it thinks again when this short time is over.
        b.timer = Random::Range(1, 3);
    }
}

void World::ReachReserved(Agent& b, Machine& m) {
    if (m.occupant || m.reserved != &b) {
        // Lets go only of claims in this bot's own name; a reservation that has passed to another
        // bot stays.
        DropClaims(b);
        b.Become(AState::Idle, 1);
        b.Say("Ủa, ai lấy máy rồi?");
        return;
    }
    SeatBot(b, m, Random::Range(14, 26));
    // Must follow SeatBot: scrolling looks at `b.machine`, which is null until the bot is seated.
    if (Random::Chance(LazyChance)) StartScrolling(b);
}

void World::StartScrolling(Agent& b) {
    b.lazy = true;
    b.Say("Đang lướt TikTok...", ScrollingSeconds, Logged::No);
    if (b.machine->type != MType::Bench) return;

    // Somebody upright in the lifter's place would have the bench through their legs.
    b.object->SetPosition((b.Position() - b.object->Right() * BenchAside).Flat());
    // Getting on the bench had raised this to the height of the seat; beside the bench the bot
    // stands on the floor.
    b.baseY = 0;
}

void World::AskPlayer(Agent& b, Machine& m) {
    if (m.occupant != player) {
        m.requester = nullptr;
        return b.Become(AState::Idle, 1);
    }
    b.FaceTo(player->Position());
    b.Say("Cho xin lượt " + m.displayName + " với!");
    // With another sheet open the bot skips its question and waits as if told to. Its claim as
    // `requester` stays either way.
    if (Ui().SheetOpen()) return StartWaiting(b);
    RequestSheet(b, m);
}

void World::StartWaiting(Agent& b) {
    b.state = AState::Queue;
    b.queueT = PatienceSeconds;
}

void World::Challenge(Agent& b, Machine& m, Agent* holder) {
    if (!holder || m.occupant != holder) return b.Become(AState::Idle, 1);

    b.Say("Oẳn tù tì giành máy không?");
    b.Start(Later(HandsShownAfter, [this, &b, m = Ref(&m), holder = Ref(holder)] {
        // The bot stands still but is left in the Walking state until the hands are shown. If
        // something gave it another state or set it moving in those 1.2 seconds, the duel lapses.
        const bool stillThere = b.state == AState::Walking && !b.Moving();
        if (stillThere) SettleChallenge(b, *m, *holder);
    }));
}

void World::SettleChallenge(Agent& b, Machine& m, Agent& holder) {
    // The winner is drawn first and the holder's hand is fitted to it, so there is never a tie.
    // With hand 0, a win gives the holder (0 + 2) % 3 = 2, which 0 beats; a loss gives (0 + 1) % 3
    // = 1, which beats 0.
    const int hand = Random::Int(0, 3);
    const bool won = Random::Chance(0.5f);
    const int holderHand = (hand + (won ? 2 : 1)) % 3;
    Ui().Notice(Format("{} ra {}, {} ra {} → {} được {}", b.displayName, Hands[hand],
                       holder.displayName, Hands[holderHand], (won ? b : holder).displayName,
                       m.displayName));

    if (!won || m.occupant != &holder) {
        b.Say("Xui ghê");
        return b.Become(AState::Idle, 2);
    }
    // Occupy, called in here, takes the loser off the machine and lets it rest.
    SeatBot(b, m, WonTurnSeconds());
    holder.Say("Thua rồi, đi chỗ khác!");
}

void World::Wander(Agent& b, float draw) {
    // What the venue lacks passes its share on: a draw of 0.65 without a mirror goes to the
    // clothes if there are any, else to the drinks, else to roaming.
    if (draw < DrawForMirror && venue->HasMirror()) {
        Walk(b, RandomPoint(mirrorArea), [this, &b] {
            // Aims at a point five units along the mirror's direction from where the bot stands,
            // so bots in different places all face the same way.
            b.FaceTo(b.Position() + venue->mirrorDir * 5);
            b.Become(AState::Idle, 3);
            b.flexT = 2.6f;
            MaybeSay(b, 0.5f, Config::FlexSelf);
        });
    } else if (draw < DrawForClothes && venue->clothesPoint) {
        Browse(b, Around(*venue->clothesPoint), RackLines);
    } else if (draw < DrawForDrinks && shopPoint) {
        Browse(b, Around(*shopPoint), CounterLines);
    } else {
        Walk(b, RandomPoint(roamArea), [&b] {
            b.Become(AState::Idle, Random::Range(2, 6));
            MaybeSay(b, 0.3f, Config::IdleLines);
        });
    }
}
