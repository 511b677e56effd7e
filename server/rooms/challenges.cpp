/*
 * Carries a challenge for an occupied machine from request to outcome. Ask records it, and the
 * holder's Answer ends it, gives the machine away or starts a game, for which Pick collects the
 * hands. Decide and CallOff are its two endings, and both take the entry out of the list before
 * anything else; Expire picks one of them once the deadline has passed. Entries point to guests,
 * so a guest who leaves must have the challenge called off first.
 */
#include "platform/core/lists.h"
#include "server/rooms/gym_room.h"
#include "server/store/secrets.h"

namespace {

/// Rock, paper, scissors: each hand beats the one before it.
constexpr int HandCount = 3;

bool Beats(int hand, int other) {
    // With hands 0 to 2, 1 beats 0, 2 beats 1 and 0 beats 2, as (2 + 1) % 3 is 0. Equal hands do
    // not beat each other.
    return hand == (other + 1) % HandCount;
}

JsonObject Ended(std::string_view why) {
    return Message("duelend").Add("why", why);
}

}  // namespace

GymRoom::Challenge* GymRoom::ChallengeOf(const Guest& guest) {
    return FindIn(challenges, [&](const Challenge& challenge) {
        return challenge.challenger == &guest || challenge.holder == &guest;
    });
}

void GymRoom::Ask(Guest& challenger, const GuestMessage& message, double now) {
    Guest* holder = HolderOf(message.machine);
    if (holder == &challenger) return;
    // The challenger names the holder it means. If the machine has changed hands since, the new
    // holder is not bothered.
    if (!holder || holder->id != message.target) return challenger.Send(Ended("gone"));
    if (ChallengeOf(challenger) || ChallengeOf(*holder)) return challenger.Send(Ended("busy"));

    challenges.push_back({&challenger, holder, now + AnswerSeconds});
    holder->Send(Message("duel").Add("id", challenger.id).Add("m", holder->machine));
}

void GymRoom::Answer(Guest& holder, const GuestMessage& message, double now) {
    Challenge* challenge = ChallengeOf(holder);
    if (!challenge || challenge->holder != &holder || challenge->playing) return;
    Guest& challenger = *challenge->challenger;
    // Keeps a late answer to one challenger from deciding the next one's challenge.
    if (challenger.id != message.target) return;

    const std::string& answer = message.action;
    if (answer == "no" || answer == "busy") {
        CallOff(*challenge, answer);
    } else if (answer == "give") {
        // Called off first, because HandOver makes the holder stand, which would end a challenge
        // still in the list as "gone".
        CallOff(*challenge, answer);
        HandOver(holder, challenger, now);
    } else if (answer == "rps") {
        challenge->playing = true;
        // The time for picking starts afresh: asked at 100 and accepted at 110, the deadline moves
        // from 120 to 125.
        challenge->deadline = now + PickSeconds;
        challenger.Send(Message("rpsgo").Add("foe", holder.id));
        holder.Send(Message("rpsgo").Add("foe", challenger.id));
    }
}

void GymRoom::Pick(Guest& guest, int hand, double now) {
    Challenge* match = ChallengeOf(guest);
    if (!match || !match->playing || hand < 0 || hand >= HandCount) return;

    std::optional<int>& picked =
        match->holder == &guest ? match->holderHand : match->challengerHand;
    if (!picked) picked = hand;
    if (match->holderHand && match->challengerHand) Decide(*match, now);
}

void GymRoom::Expire(double now) {
    const auto isDue = [&](const Challenge& challenge) { return now >= challenge.deadline; };
    // Both branches remove the entry found, so each round searches anew and the loop comes to an
    // end.
    while (Challenge* due = FindIn(challenges, isDue)) {
        if (due->playing) {
            Decide(*due, now);
        } else {
            CallOff(*due, "timeout");
        }
    }
}

void GymRoom::Decide(Challenge& challenge, double now) {
    const Challenge match = Remove(challenge);
    // A hand not picked in time is drawn at random. A tie leaves the machine with the holder.
    const int attack = match.challengerHand.value_or(Secrets::RandomBelow(HandCount));
    const int defence = match.holderHand.value_or(Secrets::RandomBelow(HandCount));
    const bool taken = Beats(attack, defence);

    JsonObject result = Message("rpsres");
    result.Add("p1", match.challenger->id).Add("p2", match.holder->id);
    result.Add("v1", attack).Add("v2", defence);
    result.Add("win", taken ? match.challenger->id : match.holder->id);
    match.challenger->Send(result);
    match.holder->Send(result);
    if (taken) HandOver(*match.holder, *match.challenger, now);
}

void GymRoom::CallOff(Challenge& challenge, std::string_view why) {
    const Challenge ended = Remove(challenge);
    ended.challenger->Send(Ended(why));
    // A holder who has not accepted the game gets no message.
    if (ended.playing) ended.holder->Send(Ended(why));
}

// Returns a copy because the reference dies with the list entry.
GymRoom::Challenge GymRoom::Remove(Challenge& challenge) {
    const Challenge removed = challenge;
    challenges.remove_if([&](const Challenge& other) { return &other == &challenge; });
    return removed;
}
