/*
 * Plays out contests for a machine between the local player and somebody else in the room. A
 * challenger starts with `SendDuel`; a holder is asked by `IncomingDuel` and gives way, refuses or
 * plays for it. A match runs from `RpsSheet` through `PlayHand` to `RpsResult`, while other
 * outcomes reach `OnDuelEnd`. `duelWith` and `rpsOpen` hold the state in between, and `EndDuel`
 * clears both.
 */
#include "online/room/multi.h"
#include "platform/core/text.h"
#include "progress/game.h"
#include "world/world.h"

namespace {

/// A little less than the server waits, so that an answer in time arrives in time.
constexpr float AnswerSeconds = 19;
constexpr float AskSeconds = 3;
constexpr int PoliteWhey = 3;
constexpr int WinWhey = 5;

void RewardPoliteness(const std::string& challenger) {
    Game& game = *Game::I;
    game.save.polite = SaturatingAdd(game.save.polite, 1);
    game.AddWhey(PoliteWhey, "Nhường máy cho " + challenger);
    Ui().Toast(Format("Bạn đã nhường máy. +{} Whey", PoliteWhey));
}

}  // namespace

void Multi::SendDuel(Agent& holder, Machine& m) {
    if (!Active()) return;

    Send(MDuel{m.NetId(), holder.netId});
    // Remembered so that the holder's leaving the room ends the duel.
    duelWith = holder.netId;
    Ui().Toast(Format("Đã thách {}. Chờ trả lời...", holder.displayName));
}

// Whatever the answer, the seat changes hands only when the server says so.
void Multi::IncomingDuel(int fromId, const std::string& machineId) {
    const Agent& player = *World::I->player;
    Agent* challenger = Remote(fromId);
    const Machine* m = FindMachine(machineId);
    // Answers "busy" without asking the player. `m` needs its own test: for an unknown machine and
    // a player on none, both pointers are null and would compare as equal.
    if (!challenger || !m || player.machine != m || Ui().SheetOpen()) {
        return Send(MAns{"busy", fromId});
    }

    answerUntil = Time::Unscaled() + AnswerSeconds;
    challenger->FaceTo(player.Position());
    challenger->Say(Format("Cho xin {} nha!", m->displayName), AskSeconds);

    // The challenger may leave while the sheet is open, so the answers capture a name and an id,
    // not the character.
    const std::string name = challenger->displayName;
    const auto give = [this, fromId, name] {
        // The reward depends on the answer having been sent; one given too late earns nothing.
        if (AnswerInTime("give", fromId)) RewardPoliteness(name);
    };
    const auto play = [this, fromId] { AnswerInTime("rps", fromId); };
    // Refusing skips the deadline check and is sent however late.
    const auto refuse = [this, fromId] { Send(MAns{"no", fromId}); };
    Ui().Sheet(
        name + " muốn giành máy",
        Format("{} (người chơi thật) muốn dùng {}. Bạn chọn cách nào?", name, m->displayName),
        {{.label = "Nhường máy",
          .desc = Format("+{} Whey, được tiếng lịch sự", PoliteWhey),
          .act = CloseAnd(give)},
         {.label = "Oẳn tù tì",
          .desc = "Hòa thì bạn giữ máy",
          .act = CloseAnd(play),
          .accent = true},
         {.label = "Từ chối", .desc = "Tập tiếp", .act = CloseAnd(refuse), .wide = true}});
}

bool Multi::AnswerInTime(const std::string& answer, int challenger) {
    // Asked at 100 seconds, the player may answer up to and including 119.
    if (Time::Unscaled() > answerUntil) {
        Ui().Toast("Hết giờ trả lời rồi");
        return false;
    }
    Send(MAns{answer, challenger});
    return true;
}

void Multi::RpsSheet(int foe) {
    duelWith = foe;
    // Tells `EndDuel` that the sheet now showing belongs to the match and is its to close.
    rpsOpen = true;

    std::vector<Opt> hands;
    for (int hand = 0; hand < Count(Hands); ++hand) {
        // Not wrapped in `CloseAnd`, since `PlayHand` puts up a waiting sheet next.
        const auto play = [this, hand, foe] { PlayHand(hand, foe); };
        hands.push_back({.label = Hands[hand], .act = play, .accent = true});
    }
    Ui().Sheet("Oẳn tù tì với " + NameOf(foe),
               "Chọn trong 15 giây. Không chọn thì máy chủ chọn giùm.", hands);
}

void Multi::PlayHand(int hand, int foe) {
    Send(MRps{hand});
    // Hiding this sheet clears `rpsOpen`; otherwise the result would close whichever sheet the
    // player had opened since.
    Ui().Sheet(Format("Bạn ra {}", Hands[hand]), Format("Đang chờ {} ra tay...", NameOf(foe)),
               {{.label = "Ẩn bảng này",
                 .desc = "Kết quả sẽ báo trong khung chat",
                 .act = CloseAnd([this] { rpsOpen = false; }),
                 .wide = true}});
}

void Multi::RpsResult(const NetIn& result) {
    EndDuel();
    // The hands come from the server, hence `ClampedAt` and not the plain index that `PlayHand`
    // uses for its own.
    Ui().Notice(Format("{} ra {}, {} ra {} → {} được máy", NameOf(result.p1),
                       ClampedAt(Hands, result.v1), NameOf(result.p2), ClampedAt(Hands, result.v2),
                       NameOf(result.win)));
    if (result.win != MyId()) return Ui().Toast("Thua rồi, thử máy khác nha");

    Game::I->Track("win");
    Game::I->AddWhey(WinWhey, "Thắng tranh máy");
    Ui().Toast(Format("Thắng! +{} Whey", WinWhey));
}

void Multi::OnDuelEnd(const std::string& why) {
    static constexpr std::pair<const char*, const char*> Endings[] = {
        {"no", "Người ta từ chối rồi"},           {"busy", "Người ta đang bận, thử lại sau"},
        {"timeout", "Không ai trả lời"},          {"gone", "Người đó không còn ở máy"},
        {"give", "Người ta nhường máy cho bạn!"},
    };

    EndDuel();
    // A machine given up freely is tracked as a win too, but Whey is paid only for a match won.
    if (why == "give") Game::I->Track("win");
    // A reason that is not in the table still ends the duel, just without a toast.
    for (const auto& [reason, toast] : Endings) {
        if (why == reason) Ui().Toast(toast);
    }
}

void Multi::EndDuel() {
    duelWith = 0;
    // Closes a sheet only if the match's own is up, so calling this with no duel under way leaves
    // other sheets alone.
    if (std::exchange(rpsOpen, false)) Ui().CloseSheet();
}
