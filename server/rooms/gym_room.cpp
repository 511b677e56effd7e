/*
 * Keeps the guests of one room in step: Receive sorts a message by type, the method chosen updates
 * the sender, and Tell sends the change to the room. A machine has no record of its own; who holds
 * it is read from the guests' machine fields. Seats are therefore taken through Claim and
 * HandOver, which keep one holder to a machine. Standing up or leaving also calls off a challenge
 * for the machine held.
 */
#include "server/rooms/gym_room.h"

#include "platform/core/lists.h"
#include "platform/core/text.h"

namespace {

constexpr int MaxChatLength = 80;
constexpr std::string_view Emotes[] = {"flex", "wave", "cheer"};

/// Two whole numbers joined by "_".
bool IsMachineId(std::string_view id) {
    constexpr std::size_t Longest = 16;
    const std::vector<std::string> parts = Split(id, '_');
    return id.size() <= Longest && parts.size() == 2 && ParseInt(parts[0]) && ParseInt(parts[1]);
}

JsonObject About(const Guest& guest, std::string_view type) {
    return Message(type).Add("id", guest.id);
}

}  // namespace

bool GymRoom::IsFull() const {
    return Count(guests) >= Capacity;
}

void GymRoom::Enter(Guest& guest) {
    std::vector<Guest> others;
    for (const Guest* other : guests) others.push_back(*other);
    // Sent before the guest joins the list: the newcomer hears of the others and they of the
    // newcomer, but nobody of themselves.
    guest.Send(About(guest, "welcome").Add("room", number).Add("players", others));
    Tell(Message("add").AddFields(guest));

    guests.push_back(&guest);
    guest.room = this;
}

void GymRoom::Leave(Guest& guest) {
    // The challenge points to this guest, who may be gone once Leave returns, so it has to end
    // first.
    if (Challenge* challenge = ChallengeOf(guest)) CallOff(*challenge, "gone");

    std::erase(guests, &guest);
    guest.room = nullptr;
    guest.machine.clear();
    Tell(About(guest, "del"));
}

void GymRoom::Receive(Guest& sender, const GuestMessage& message, double now) {
    const std::string& type = message.type;
    if (type == "pos") return Move(sender, message, now);
    if (type == "look") return ChangeLook(sender, message.look);
    if (type == "emote") return Emote(sender, message.action);
    if (type == "chat") return Chat(sender, message.text);
    if (type == "sit") return Claim(sender, message.machine, now);
    if (type == "stand") return Stand(sender);
    if (type == "duel") return Ask(sender, message, now);
    if (type == "duelans") return Answer(sender, message, now);
    if (type == "rps") return Pick(sender, message.hand, now);
}

void GymRoom::Tell(const JsonObject& message, const Guest* except) const {
    const std::string text = message.Text();
    for (const Guest* guest : guests) {
        if (guest != except) guest->link.Send(text);
    }
}

// Positions sent within RoundTripSeconds of taking a machine do not cost the seat: seated at 50,
// one at 52 keeps it and one at 54 gives it up.
void GymRoom::Move(Guest& guest, const GuestMessage& message, double now) {
    // A seated player sends no positions. This one never took the machine that it was handed, as
    // happens to a winner who has joined a class meanwhile.
    if (now > guest.seatedAt + RoundTripSeconds) Stand(guest);

    guest.x = message.x;
    guest.z = message.z;
    guest.yaw = message.yaw;
    Tell(About(guest, "pos").Add("x", guest.x).Add("z", guest.z).Add("ry", guest.yaw), &guest);
}

void GymRoom::ChangeLook(Guest& guest, const std::string& look) {
    guest.look = look;
    Tell(About(guest, "look").Add("look", look), &guest);
}

void GymRoom::Emote(const Guest& guest, const std::string& emote) const {
    if (IsIn(Emotes, emote)) Tell(About(guest, "emote").Add("a", emote), &guest);
}

void GymRoom::Chat(const Guest& guest, const std::string& text) const {
    // Line breaks become spaces before trimming, so a text of nothing but breaks comes out empty
    // and is not sent.
    const std::string line = FirstChars(Trim(Replace(text, "\n", " ")), MaxChatLength);
    if (!line.empty()) Tell(About(guest, "chat").Add("text", line), &guest);
}

Guest* GymRoom::HolderOf(const std::string& machine) const {
    const auto holder = FindIn(guests, [&](const Guest* g) { return g->machine == machine; });
    // Guests without a machine have an empty id, so a search for an empty one would find one of
    // them.
    return holder && !machine.empty() ? *holder : nullptr;
}

void GymRoom::Claim(Guest& guest, const std::string& machine, double now) {
    // A repeated claim of the machine already held ends here, which is how the echo of a "sit"
    // dies out.
    if (!IsMachineId(machine) || guest.machine == machine) return;

    // The old machine is given up even if the new one turns out to be taken.
    Stand(guest);
    if (HolderOf(machine)) return guest.Send(Message("sitno").Add("m", machine));

    // A game obeys a "sit" about itself, and claims that machine anew. With two of them under way
    // it would hop between both machines for ever, so a quick second claim is not confirmed.
    const bool hopping = now < guest.seatedAt + RoundTripSeconds;
    guest.machine = machine;
    guest.seatedAt = now;
    Tell(About(guest, "sit").Add("m", machine), hopping ? &guest : nullptr);
}

void GymRoom::Stand(Guest& guest) {
    if (guest.machine.empty()) return;

    Challenge* challenge = ChallengeOf(guest);
    // Only a challenge for the machine held ends; one that this guest has made to another holder
    // goes on.
    if (challenge && challenge->holder == &guest) CallOff(*challenge, "gone");
    guest.machine.clear();
    Tell(About(guest, "stand"), &guest);
}

void GymRoom::HandOver(Guest& holder, Guest& winner, double now) {
    // Copied, because Stand clears it.
    const std::string machine = holder.machine;
    Stand(holder);
    Stand(winner);
    winner.machine = machine;
    winner.seatedAt = now;
    // Goes to the winner too, whose game learns of the seat this way.
    Tell(About(winner, "sit").Add("m", machine));
}
