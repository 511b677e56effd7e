/*
 * Carries out the player's flex: checks that it is allowed, starts the pose, tells the room, pays
 * the reward and lets onlookers react. A silent flex, used when posing with a bot, skips the
 * cooldown check, the plain toast and the share offer.
 */
#include "progress/game.h"
#include "world/fx.h"
#include "world/room.h"
#include "world/world.h"

namespace {

constexpr float RestSeconds = 6;
constexpr int FlexCo = 2;
constexpr int MirrorWhey = 2;
constexpr float SeenWithin = 8;
constexpr int Admirers = 3;

}  // namespace

void World::PlayerFlex(bool silent) {
    if (player->machine) return Ui().Toast("Rời máy rồi mới khoe được");
    if (player->studio) return Ui().Toast("Đang trong lớp, tập xong rồi khoe nha");
    if (!silent && Time::Now() < flexCd) return Ui().Toast("Nghỉ chút đã, cơ đang mỏi");

    // Set by a silent flex too, so an ordinary one must wait after it.
    flexCd = Time::Now() + RestSeconds;
    player->Stop();
    player->flexT = FlexSeconds;
    Game::I->Track("flex");
    TheRoom().SendEmote("flex");
    Fx::ForEffect(player->effect, player->Above(2));
    Fx::ForEffect(player->effect, player->Above(1.4f));

    Game::I->AddCo(FlexCo);
    if (venue->HasMirror() && mirrorArea.ContainsFlat(player->Position())) {
        // Only the direction matters; five units ahead is just a point to look at.
        player->FaceTo(player->Position() + venue->mirrorDir * 5);
        Game::I->AddWhey(MirrorWhey, "Khoe cơ trước gương");
        Ui().Toast("Khoe trước gương: +2 Cơ, +2 Whey");
    } else if (!silent) {
        Ui().Toast("+2 Cơ");
    }

    const std::vector<Agent*> near = Onlookers(SeenWithin);
    for (int i = 0; i < std::min(Count(near), Admirers); ++i) {
        // Remarks come at 0.5, 1.1 and 1.7 seconds.
        SayLater(*near[i], 0.5f + 0.6f * i, Pick(Config::React));
    }
    if (silent) return;

    if (near.empty()) {
        Start(Later(0.6f, [] { Ui().Toast("Không ai thấy hết. Lại gần mọi người rồi khoe"); }));
    }
    Start(Later(1.2f, [] { Ui().OfferShare(); }));
}
