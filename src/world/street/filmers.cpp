/*
 * Puts a dancing filmer with a ring light on each marked spot of the street and lets the player
 * join one for a clip. The sheet's choice starts `DanceWith`, which runs over several seconds and
 * pays at its end. The day's claim sits in the save and is shared by all the filmers, so the sheet
 * reads it for its wording and the routine reads it again before paying.
 */
#include "character/chibi.h"
#include "platform/core/text.h"
#include "progress/game.h"
#include "world/close_then.h"
#include "world/fx.h"
#include "world/grid_nav.h"
#include "world/world.h"

namespace {

constexpr char ClipClaim[] = "tiktok";
constexpr float ClipSeconds = 6;
constexpr float DancesAside = 1.2f;
constexpr std::array FilmerShirts = {"#ff4fa3"_rgb, "#111214"_rgb, "#06d6a0"_rgb};

void RingLight(Object& filmer) {
    constexpr Vec3 Top{0, 1.75f, 0};
    Object* stand = Object::Create("Den quay TikTok", &filmer);
    stand->SetLocalPosition({0, 0, 1.6f});
    Chibi::Parts(stand, {{Shape::Cylinder, {0, 0.8f, 0}, {0.05f, 0.8f, 0.05f}, "#22252d"_rgb},
                         {Shape::Cube, Top, {0.14f, 0.26f, 0.02f}, {"#111214"_rgb, 0.9f}}});
    CastNoShadow(*CreateMeshObject("Vong den", stand, Fx::Ring(), Fx::Glow(Color::White, 2.4f),
                                   {Top, Vec3::One * 0.38f, {90, 0, 0}}));
}

bool ClipPaid() {
    return IsIn(Game::I->save.dayClaimed, ClipClaim);
}

}  // namespace

void World::SpawnFilmers(const Street& street) {
    for (int i = 0; i < Count(street.tiktok); ++i) {
        // An empty spot is passed over but still uses up its number, so names and shirts go by
        // spot: number 4 wears shirt 4 % 3 = 1 whether or not the ones before it were filled.
        if (!street.tiktok[i]) continue;

        Look look = StreetLook(i % 2 == 0);
        look.shirt = FilmerShirts[i % Count(FilmerShirts)];
        look.sleeves = true;
        Agent& filmer = Spawn({.name = Config::TikTokNames[i % Count(Config::TikTokNames)],
                               .look = look,
                               .muscle = 0.15f,
                               .speed = 2,
                               .role = &Agent::isStreet});
        filmer.StandOn(*street.tiktok[i]);
        filmer.HoldPose(Pose::Dance);
        RingLight(*filmer.object);
        tiktokers.push_back(&filmer);
    }
}

void World::TikTokSheet(Agent& filmer) {
    const auto join = [this](Agent& t) {
        // A clip still running is stopped first, so it ends without paying.
        dance.Stop();
        dance = Start(DanceWith(&t));
    };
    const std::string offer = ClipPaid()
                                  ? "hôm nay đã nhận thưởng rồi."
                                  : Format("nhận {} Whey (mỗi ngày 1 lần).", Config::TikTokWhey);
    Ui().Sheet(filmer.displayName, "Đang quay clip nhảy theo trend. Nhảy chung một clip, " + offer,
               {{.label = "Nhảy chung 1 clip",
                 .desc = ClipPaid() ? "Cho vui" : Format("+{} Whey", Config::TikTokWhey),
                 .act = CloseThen(filmer, join),
                 .accent = true},
                CloseOption("Để sau", OptWidth::Half)});
}

Routine World::DanceWith(Ref<Agent> filmer) {
    LeaveAll(*player);
    player->Stop();
    const Vec3 beside = filmer->Position() + filmer->object->Right() * DancesAside;
    player->object->SetPlace(Nav().NearestWalkable(beside), filmer->object->Rotation());
    player->flexPose = Pose::Dance;
    // The pose timer and the wait below share one length, or the dance would end before or after
    // the clip.
    player->flexT = ClipSeconds;
    filmer->Say("3, 2, 1... quay nè!", 3, Logged::No);
    co_await Wait{ClipSeconds};

    player->flexPose = WornPose();
    // Asked only after the wait: a second clip on the same day skips the block and earns just the
    // thanks.
    if (!ClipPaid()) {
        Game::I->save.dayClaimed.push_back(ClipClaim);
        Game::I->AddWhey(Config::TikTokWhey, "Quay TikTok với " + filmer->displayName);
        Fx::ForEffect("fx_confetti", player->Above(2));
        Ui().Toast(Format("Clip lên xu hướng! +{} Whey", Config::TikTokWhey));
    }
    filmer->Say("Lên xu hướng rồi! Cảm ơn nha!", 4);
}
