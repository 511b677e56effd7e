/*
 * Decides what happens when the player approaches another character. AgentSheet picks a sheet or a
 * spoken line by the character's role, and the sheets offer options whose actions run when tapped.
 * Spotting, coaching and the squat race are small games: the option starts the game, and an End
 * function later gets the result, pays or charges the player and lets the other person speak.
 */
#include "platform/core/text.h"
#include "progress/game.h"
#include "world/close_then.h"
#include "world/room.h"
#include "world/world.h"

namespace {

/// Good presses, of three, that make a success of spotting or coaching.
constexpr int HitsNeeded = 2;
constexpr int SpotWhey = 4;
constexpr int SpotCo = 2;
constexpr int SquatStake = 10;
constexpr int SquatCo = 3;
constexpr float SquatSeconds = 6;
constexpr float SecondsBetweenLessons = 90;

constexpr std::array Greetings = {"Chào bạn mới!", "Hello, tập tuần mấy buổi?",
                                  "Chào nha, nay tập gì?"};

// Shared by the sheets of bots and real players.
Opt ReportOption(Agent& person) {
    return {.label = "Báo cáo",
            .desc = "Nói tục, quấy rối, gian lận",
            .act = CloseThen(person, [](Agent& b) { Ui().ReportSheet(b); })};
}

void EndSpotting(Agent& b, int hits) {
    // Two or three hits count as success. With fewer, nothing is paid and the spot isn't tracked.
    if (hits < HitsNeeded) {
        b.Say("Suýt rớt tạ vô mặt tui!");
        return Ui().Toast("Spot hụt. Lần sau tập trung hơn nha");
    }
    Game::I->Track("spot");
    Game::I->AddWhey(SpotWhey, "Spot tạ");
    Game::I->AddCo(SpotCo);
    b.Say("Cảm ơn nha, đỡ chuẩn luôn!");
    Ui().Toast("Spot thành công: +4 Whey");
}

bool NeedsSpotter(const Agent& b) {
    // A lazy bot is on the machine without lifting, so there is nothing to spot.
    return b.machine && !b.lazy &&
           (b.machine->type == MType::Bench || b.machine->type == MType::Squat);
}

Opt SpotOption(Agent& lifter) {
    // Two steps are wrapped here: the outer CloseThen starts the game when the option is tapped,
    // the inner one hands the number of hits to EndSpotting when the game ends.
    return {.label = "Spot tạ",
            .desc = "Đỡ tạ giúp, +4 Whey",
            .act = CloseThen(lifter, [](Agent& b) { Ui().Spot(b, CloseThen(b, EndSpotting), {}); }),
            .accent = true};
}

void EndSquats(Agent& b, bool won) {
    if (!won) {
        // The stake is taken only now, as a negative gain; nothing is charged when the race
        // starts. The player therefore ends 10 Whey up or 10 down.
        Game::I->AddWhey(-SquatStake, "Thua thách đấu");
        b.Say("Về tập thêm đi bạn ơi");
        return Ui().Toast("Thua: -10 Whey");
    }
    Game::I->AddWhey(SquatStake, "Thắng thách đấu");
    Game::I->AddCo(SquatCo);
    b.Say("Chịu thua, chân bạn khỏe ghê");
    Ui().Toast("Thắng thách đấu: +10 Whey");
}

Opt SquatOption(Agent& rival) {
    const auto race = [](Agent& b) {
        Ui().TapRace("Thách squat với " + b.displayName, SquatSeconds, World::TapRate(), b,
                     CloseThen(b, EndSquats));
    };
    // Disabled below 10 Whey, so that a player who starts the race had enough to cover a loss when
    // the sheet was built.
    return {.label = "Thách squat 6 giây",
            .desc = "Cược 10 Whey",
            .act = CloseThen(rival, race),
            .accent = true,
            .disabled = Game::I->save.whey < SquatStake};
}

void EndLesson(Agent& b, int hits, int fee) {
    // Uses the same pass mark as spotting. A failed lesson pays no fee and isn't tracked.
    if (hits < HitsNeeded) {
        b.Say("Em vẫn chưa hiểu lắm...");
        return Ui().Toast("Buổi dạy chưa tốt, học viên không trả tiền");
    }
    Game::I->Track("coach");
    Game::I->AddWhey(fee, "Dạy kèm " + b.displayName);
    b.Say("Cảm ơn thầy, dễ hiểu ghê!");
    Ui().Toast(Format("Dạy kèm xong: +{} Whey", fee));
}

void TrainerSheet(Agent& trainer) {
    Ui().Sheet(
        trainer.displayName, "Huấn luyện viên của phòng. Ai chiếm máy ngồi không là PT mời ra.",
        {{.label = "Xin mẹo tập",
          .desc = "PT chỉ một bài",
          .act = CloseThen(trainer, [](Agent& pt) { pt.Say(World::Pick(Config::Tips), 5); })},
         CloseOption("Đóng", OptWidth::Half)});
}

}  // namespace

std::string World::Doing(const Agent& a) {
    // A machine takes precedence over a class, and whoever has neither is described as strolling.
    if (a.machine) {
        const char* how = a.lazy ? " đang ngồi lướt điện thoại trên " : " đang tập ";
        return a.displayName + how + a.machine->displayName + ".";
    }
    if (a.studio) return a.displayName + " đang ở lớp " + a.studio->Title() + ".";
    return a.displayName + " đang đi dạo trong phòng.";
}

void World::AgentSheet(Agent& b) {
    // The role flags are tested in turn, and whoever has none of them is an ordinary gym-goer. A
    // new role needs its own line above the last call, or its characters would be offered a
    // gym-goer's options.
    if (b.isRemote) return RemoteSheet(b);
    if (b.isShopkeeper) return TalkKeeper(b);
    if (b.isStreet) return IsIn(tiktokers, &b) ? TikTokSheet(b) : PassingWord(b);
    if (b.isPT) return TrainerSheet(b);
    if (b.isInstructor) return InstructorSheet(b);
    GymGoerSheet(b);
}

void World::TalkKeeper(Agent& keeper) {
    Ui().HidePrompt();
    // Stopped first, so that walking on doesn't undo the turn toward the keeper.
    player->Stop();
    player->FaceTo(keeper.Position());
    keeper.FaceTo(player->Position());
    keeper.Say(Pick(Config::KeeperTalk), 4);
    Ui().CosShopSheet(0);
}

void World::PassingWord(Agent& b) {
    // A street character with a parent object is taken to be riding it. Riders aren't turned
    // toward the player, as they would twist round on their vehicle.
    const bool riding = b.object->Parent() != nullptr;
    if (!riding) b.FaceTo(player->Position());

    const Config::Texts& usual = riding ? Config::RiderHonk : Config::WalkerLines;
    // An aura of 2 or more earns praise from riders and walkers alike, in place of their usual
    // lines.
    b.Say(Pick(player->aura >= 2 ? Config::OutfitPraise : usual), 3.5f, Logged::No);
}

// The instructor of another gym can be seen across a wall, but that class cannot be joined.
void World::InstructorSheet(Agent& b) {
    // The search result is dereferenced unchecked, which relies on SpawnStaff having given each
    // instructor a studio in allStudios.
    const Ref<Studio> s =
        *FindIn(allStudios, [&](const Studio* own) { return own->instructor == &b; });
    Ui().Sheet(b.displayName,
               Format("Huấn luyện viên lớp {}. Lớp tiếp theo lúc {}.", s->Title(), s->StartText()),
               {{.label = "Vào lớp",
                 .desc = s->CanJoin() ? "Lớp đang mở cửa" : "Chưa tới giờ",
                 .act = CloseAnd([this, s] { PlayerJoin(*s); }),
                 .accent = true,
                 .disabled = !s->CanJoin() || !IsIn(studios, s)},
                CloseOption("Đóng", OptWidth::Half)});
}

void World::GymGoerSheet(Agent& bot) {
    const auto greet = [this](Agent& b) {
        player->Say("Chào " + b.displayName + "!");
        SayLater(b, 0.9f, Pick(Greetings));
    };
    const auto flexTogether = [this](Agent& b) {
        // The bot poses for the same FlexSeconds as the player, so the two poses run together.
        b.flexT = FlexSeconds;
        b.FaceTo(player->Position());
        // Silent, so the player's cooldown can't refuse a pose the bot has already begun.
        PlayerFlex(true);
        SayLater(b, 0.7f, Pick(Config::React));
    };

    std::vector<Opt> options;
    // The list depends on what the bot is doing: spotting needs a bot working on a bench or squat
    // machine, while squats and coaching need one that isn't training.
    if (NeedsSpotter(bot)) options.push_back(SpotOption(bot));
    if (!bot.Training()) options.push_back(SquatOption(bot));
    options.push_back({.label = "Chào hỏi", .desc = "Làm quen", .act = CloseThen(bot, greet)});
    options.push_back({.label = "Rủ khoe cơ",
                       .desc = "Hai người cùng tạo dáng",
                       .act = CloseThen(bot, flexTogether),
                       .disabled = bot.Training()});
    if (Game::I->save.trainer && !bot.Training()) options.push_back(CoachingOption(bot));
    options.push_back(ReportOption(bot));
    options.push_back(CloseOption("Đóng"));
    Ui().Sheet(bot.displayName, Doing(bot), options);
}

Opt World::CoachingOption(Agent& pupil) {
    // Worked out once and captured by the end callback, so the fee paid is the one the option
    // promised. A base of 20 at a venue multiplier of 1.5 would give 30.
    const int fee = RoundToInt(Config::CoachReward * venue->Def().wheyMult);
    // coachCd holds the time from which a pupil can be taught again, keyed by object id.
    const bool resting = coachCd[pupil.object->Id()] > Time::Now();
    const auto end = [this, fee](Agent& b, int hits) {
        // Set before the hits are judged, so a failed lesson also starts the 90-second rest.
        coachCd[b.object->Id()] = Time::Now() + SecondsBetweenLessons;
        EndLesson(b, hits, fee);
    };
    // Copies end, because this runs on a later tap, when CoachingOption has already returned.
    const auto teach = [end](Agent& b) {
        Ui().Spot(b, CloseThen(b, end),
                  {.title = "Dạy kèm " + b.displayName,
                   .text = "Chỉnh tư thế cho học viên: bấm ĐÚNG khi vạch đen nằm trong vùng xanh.",
                   .button = "ĐÚNG!"});
    };
    return {.label = "Dạy kèm 1 buổi",
            .desc = resting ? "Vừa dạy xong, chờ chút" : Format("Học viên trả {} Whey", fee),
            .act = CloseThen(pupil, teach),
            .accent = true,
            .disabled = resting};
}

void World::RemoteSheet(Agent& other) {
    const auto callOut = [&](std::string words, std::string emote) {
        // The outer lambda runs only while the sheet is being built and may capture by reference.
        // This inner one runs on a later tap, so it keeps its own copies of the words and the
        // emote.
        return CloseThen(other, [this, words, emote](Agent& b) {
            player->Say(words + b.displayName + "!");
            TheRoom().SendEmote(emote);
        });
    };
    const auto flex = [this](Agent& b) {
        player->FaceTo(b.Position());
        // Not silent, unlike the flex with a bot: the cooldown, toasts and share offer apply. The
        // other player isn't made to pose here.
        PlayerFlex();
    };
    Ui().Sheet(other.displayName, Doing(other) + "\nĐây là người chơi thật.",
               {{.label = "Chào hỏi", .desc = "Vẫy tay chào", .act = callOut("Chào ", "wave")},
                {.label = "Rủ khoe cơ",
                 .desc = "Tạo dáng cho cả phòng xem",
                 .act = CloseThen(other, flex),
                 .disabled = player->Training()},
                {.label = "Cổ vũ", .desc = "Hô \"Cố lên!\"", .act = callOut("Cố lên ", "cheer")},
                ReportOption(other),
                CloseOption("Đóng")});
}
