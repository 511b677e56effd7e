/*
 * Celebrates the player's progress with effects, toasts, notices and remarks from people nearby.
 * OnLevelUp first lets Evolve swap the body if the new level brings another form, then shows the
 * level itself. OnStreakUp updates the streak shown on the player and celebrates more when the day
 * carries a reward.
 */
#include "character/chibi.h"
#include "platform/core/text.h"
#include "progress/game.h"
#include "world/fx.h"
#include "world/room.h"
#include "world/world.h"

namespace {

constexpr float EvolutionSeenWithin = 10;
constexpr float LevelSeenWithin = 9;
constexpr int Congratulators = 2;
constexpr float StarterOfferDelay = 3;

constexpr std::array EvolutionLines = {"Trời ơi khác hẳn luôn!", "Ủa ai đây?", "Đô quá trời!"};
constexpr std::array LevelLines = {"Ủa sao to ra vậy?", "Ăn gì mà lớn nhanh vậy",
                                   "Chúc mừng lên cấp!"};

}  // namespace

void World::OnLevelUp(int level) {
    const Game& game = *Game::I;
    // Comes first because Evolve replaces the figure; muscle and Pop applied earlier would be lost
    // with the old one.
    if (const int form = Config::FormOf(level); form != playerForm) Evolve(form);

    player->chibi->ApplyMuscle(Game::MuscleOf(game.save.co));
    player->chibi->Pop(1.3f);
    Fx::LevelUp(player->Above(2));
    player->Say("Lên cấp rồi!", 3, Logged::No);

    // Levels count from 0 in code but from 1 on screen and in levelReq. Level 4 is shown as 5 and
    // announces venues that require 5.
    const int shown = level + 1;
    const std::string& name = Config::LevelName[level];
    Ui().Toast(
        Format("Lên cấp {}: {}! Thể lực tối đa {}", shown, name, RoundToInt(game.MaxStamina())));
    Ui().Notice(Format("{} vừa lên cấp {} · {}", game.save.name, shown, name));
    for (const VenueDef& def : Config::Venues) {
        if (def.levelReq == shown) Ui().Notice("Đã mở khóa " + def.name + ". Mở Bản đồ để tới đó.");
    }
    TheRoom().SendLook();

    const std::vector<Agent*> near = Onlookers(LevelSeenWithin);
    for (int i = 0; i < std::min(Count(near), Congratulators); ++i) {
        // The two speakers follow one another, at 0.6 and 1.2 seconds.
        SayLater(*near[i], 0.6f * (i + 1), Pick(LevelLines));
    }
}

void World::Evolve(int form) {
    const Game& game = *Game::I;
    // Updated here so the next level-up is compared with the new form.
    playerForm = form;
    RebuildPlayer();
    Fx::LevelUp(player->Above(2));
    Fx::LevelUp(player->Above(1));

    const std::string& name = Game::FormNameOfPlayer(form);
    Ui().Toast("TIẾN HÓA! Dáng mới: " + name);
    if (!game.save.starterOfferShown && game.StarterAvailable()) {
        Start(Later(StarterOfferDelay, [] { Ui().StarterOfferSheet(); }));
    }
    Ui().Notice(game.save.name + " vừa tiến hóa thành dáng " + name + "!");
    for (Agent* b : Onlookers(EvolutionSeenWithin)) b->Say(Pick(EvolutionLines));
}

void World::OnStreakUp(int days) {
    player->streak = days;
    Ui().RefreshPlayerTag();

    const std::optional<::Reward> reward = Config::StreakReward(days);
    Ui().Toast(
        Format("Chuỗi tập {} ngày liên tiếp!{}", days, reward ? " Thưởng " + reward->Text() : ""));
    // Days without a reward get the toast alone.
    if (!reward) return;

    Fx::LevelUp(player->Above(2));
    Ui().Notice(Format("{} đã tập {} ngày liên tiếp!", Game::I->save.name, days));
}
