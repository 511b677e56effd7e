/*
 * Walks the trainer around the gym and has them move idle people off machines. PTTick either picks
 * a lazy bot to confront or sends the trainer to a random point. CallPT starts the walk to a
 * machine and holds pt->busy until arrival, which keeps both PTTick and further calls out. Judge
 * then rules on what it finds at the machine, not on what was true when the call was made.
 */
#include "progress/game.h"
#include "world/world.h"

namespace {

constexpr float IdleAfterSeconds = 8;
/// To the left of the point in front of a machine, across from any bot that waits there.
constexpr float StandsAside = -1.2f;

constexpr float StrictRoundChance = 0.5f;
constexpr float RoundChance = 0.22f;
constexpr float RemarkChance = 0.35f;

}  // namespace

void World::PTTick(float dt) {
    pt->timer -= dt;
    if (pt->busy || pt->Moving() || pt->timer > 0) return;

    pt->timer = Random::Range(5, 9);
    std::vector<Ref<Agent>> lazy = bots;
    std::erase_if(lazy,
                  [](Agent* b) { return !b->machine || !b->lazy || b->state != AState::Using; });
    // The dice are rolled only when a lazy bot exists: 50% under the strict rule, 22% otherwise. A
    // failed roll falls through to the stroll.
    if (!lazy.empty() && Random::Chance(Rule("strict") ? StrictRoundChance : RoundChance)) {
        Agent& caught = *Pick(lazy);
        CallPT(*caught.machine, caught, nullptr);
        return;
    }

    pt->MoveTo(RandomPoint(roamArea), [this] {
        if (Random::Chance(RemarkChance)) pt->Say(Pick(Config::PTLines));
    });
}

bool World::CallPT(Machine& m, Agent& victim, Agent* caller) {
    if (pt->busy) return false;

    pt->busy = true;
    if (caller) caller->Say("PT ơi, có người chiếm " + m.displayName + "!");
    pt->MoveTo(m.BesideFront(StandsAside),
               [this, m = Ref(&m), victim = Ref(&victim), caller = Ref(caller)] {
                   pt->busy = false;
                   pt->timer = 4;
                   pt->FaceTo(m->spot->Position());
                   Judge(*m, victim, caller && StillWaiting(*caller) ? caller.Get() : nullptr);
               });
    return true;
}

// Whoever called the trainer may have left, or begun something else, in the meantime.
bool World::StillWaiting(const Agent& caller) const {
    return caller.isPlayer ? !caller.studio && !InLeisure() : caller.state == AState::WaitPT;
}

bool World::Idling(const Agent& a) const {
    return a.isPlayer ? Time::Now() - lastTap > IdleAfterSeconds : a.lazy;
}

void World::Judge(Machine& m, Agent* victim, Agent* caller) {
    Agent* bot = caller && caller->IsBot() ? caller : nullptr;
    // Freed before any verdict, so no early return below can leave the bot stuck in WaitPT.
    if (bot) bot->state = AState::Idle;

    if (!victim || m.occupant != victim) {
        pt->Say("Đâu có ai chiếm đâu?");
        if (bot) DropClaims(*bot);
        return;
    }

    // The request is settled whichever way the verdict goes.
    m.requester = nullptr;
    if (!Idling(*victim)) {
        pt->Say("Người ta đang tập thật mà, xếp hàng đi nha");
        if (bot) bot->timer = 1;
        return;
    }

    if (victim->isPlayer) {
        pt->Say(Game::I->save.name + " ơi, ngồi không thì nhường máy nha!");
        Ui().Toast("PT mời bạn rời máy vì ngồi không quá lâu");
    } else {
        pt->Say(victim->displayName + " ơi, cất điện thoại nhường máy nha!");
    }
    Evict(*victim);
    // The caller takes over only if the machine is empty once the eviction is done.
    if (!caller || m.occupant) return;

    if (bot) return SeatBot(*bot, m, WonTurnSeconds());
    Occupy(*caller, m);
}
