#include <gtest/gtest.h>

#include "platform/canvas/canvas.h"
#include "platform/core/lists.h"
#include "platform/device/device.h"
#include "platform/device/screen.h"
#include "play/player/played_game.h"
#include "ui/ui.h"
#include "world/world.h"

namespace {

constexpr char ChatHint[] = "Nói gì đó với cả phòng…";
constexpr char Regular[] = R"({"name":"Tèo","acc":{"registered":true,"verified":true,)"
                           R"("by":1990,"bm":1,"bd":1},"look":{"created":true}})";

class Shell : public testing::Test {
protected:
    Shell() {
        game.Enter();
        game.Wait(0.5);
        UI::I->CloseSheet();
    }

    // Matches the object's name and returns the first hit, or null. Hidden elements are searched
    // too, so a test can ask Shown() of a joystick that is off, and null means that the element is
    // gone rather than merely hidden.
    static Element* Find(std::string_view name) {
        for (Element* element : Canvas::I->object->AllInChildren<Element>(Inactive::Include)) {
            if (element->object->name == name) return element;
        }
        return nullptr;
    }

    // Seats the player directly, without a walk to the machine. The venue must have a bench, since
    // the search result is dereferenced unchecked; the short wait lets the HUD react.
    void TakeABench() {
        World& world = *World::I;
        const auto isBench = [](const Machine* m) { return m->type == MType::Bench; };
        world.Occupy(*world.player, **FindIn(world.machines, isBench));
        game.Wait(0.1);
    }

    LocalGame game{{.storage = {{Game::Key, Regular}}}};
};

TEST_F(Shell, TypedTextOpensNoTagAnywhere) {
    const std::string typed = "<size=300>x</size>";
    Agent& stranger = World::I->SpawnRemote(typed, World::I->player->Position(), {});
    stranger.Say(typed);
    UI::I->Toast(typed);
    UI::I->Sheet(typed, typed, {{.label = typed, .desc = typed}});
    game.Wait(0.1);

    // Counts texts, not occurrences: one that holds the string twice adds one. The typed angle
    // brackets must come back as ‹ and ›.
    int shown = 0;
    for (const std::string& text : game.Texts()) {
        EXPECT_FALSE(Contains(text, "<size=300>")) << text;
        shown += Contains(text, "‹size=300›x");
    }
    EXPECT_EQ(shown, 8);
}

TEST_F(Shell, TheHudRoundsItsFiguresDown) {
    Game::I->totalKg = 52'340'000;
    // Integer division gives the expected minutes on either side of a full one: 59 / 60 = 0 and 61
    // / 60 = 1.
    for (const int played : {59, 61}) {
        Game::I->save.playSec = static_cast<float>(played);
        game.Wait(0.3);
        EXPECT_TRUE(game.Shows("Cả phòng đã nâng 52.340 tấn"));
        EXPECT_TRUE(game.Shows(Format("Đã chơi {} phút hôm nay", played / 60)));
    }

    // Only 0.2 of a minute is left before 20:00, yet the text says 1: the time remaining is not
    // rounded down like the figures above.
    Game::I->gameMinutes = 19 * 60 + 59.8f;
    game.Wait(0.3);
    EXPECT_TRUE(game.Shows("Lớp tiếp: Dân vũ 20:00 · còn 1 phút"));
}

TEST_F(Shell, StaminaTurnsRedBelowAQuarter) {
    const Image* fill = nullptr;
    for (const Image* image : Find("SB")->object->AllInChildren<Image>(Inactive::Include)) {
        if (image->object->name == "Fill") fill = image;
    }
    ASSERT_TRUE(fill);
    // Exactly a quarter must still show the good colour and one point less the bad one, so the
    // comparison is strict.
    for (const float below : {0.0f, 1.0f}) {
        Game::I->stamina = Game::I->MaxStamina() / 4 - below;
        game.Wait(1.0 / 60);
        EXPECT_EQ(fill->color, below > 0 ? K::Bad : K::Good) << below;
    }
}

TEST_F(Shell, TheStickHidesWhileThePlayerTrainsOrIsInAClass) {
    game.Wait(0.1);
    EXPECT_TRUE(Find("Joystick")->Shown());
    TakeABench();
    EXPECT_FALSE(Find("Joystick")->Shown());

    game.Tap("Rời máy");
    game.Wait(0.1);
    EXPECT_TRUE(Find("Joystick")->Shown());
    // Only the pointer is set, without joining the class through World; that alone must hide the
    // stick.
    World::I->player->studio = World::I->studios.at(0);
    game.Wait(0.1);
    EXPECT_FALSE(Find("Joystick")->Shown());
    World::I->player->studio = nullptr;
}

TEST_F(Shell, ALongToastStaysOnTheScreenAndGoesInTime) {
    UI::I->Toast("Trước");
    game.Wait(2);
    UI::I->Toast("Sưu tầm 120 món: danh hiệu \"Huyền thoại tủ đồ\" + 500 Kim cương, và còn nữa");
    // The second toast starts at 2 s, must still show at 4.5 s and be gone at 4.7 s. It therefore
    // lasts about 2.5 s from its own start, and the first toast's timer must not cut it short.
    game.Wait(2.5);
    EXPECT_TRUE(game.Shows("Sưu tầm"));
    EXPECT_GT(Find("Toast")->ScreenRect().x, 0);

    game.Wait(0.2);
    EXPECT_FALSE(game.Shows("Sưu tầm"));
}

TEST_F(Shell, ChatIsSpokenSlowedDownAndKeptToSixLines) {
    game.Fill(ChatHint, "  Chào cả nhà ");
    EXPECT_TRUE(UI::I->TypingChat());
    game.Tap("Gửi");
    EXPECT_EQ(World::I->player->bubble, "Chào cả nhà");
    EXPECT_TRUE(game.Shows("Tèo: Chào cả nhà"));

    // Sent right after the first message, so it is refused; the typed words must stay in the field
    // instead of being lost.
    game.Fill(ChatHint, "Lần hai");
    game.Do("key Return");
    EXPECT_TRUE(game.Shows("Gửi chậm lại chút nha"));
    EXPECT_TRUE(IsIn(game.Texts(), "Lần hai"));

    // Seven notices, 0 to 6, meet a log of six lines: number 0 drops out and number 1 becomes the
    // oldest one left.
    for (int i = 0; i < 7; ++i) UI::I->Notice(Format("tin {}", i));
    EXPECT_FALSE(game.Shows("tin 0"));
    EXPECT_TRUE(game.Shows("Hệ thống: tin 1"));
}

TEST_F(Shell, TheChatRisesAboveAPhonesKeyboard) {
    Device::SetMobile(true);
    game.Fill(ChatHint, "a");
    game.Wait(2);
    EXPECT_NEAR(InputField::Focused()->ScreenRect().y, 0.42f * Screen::Height() + 12, 1);
}

// Never ends by itself, so a handle to it that turns false proves that something else stopped it.
Routine Forever() {
    while (true) co_await NextFrame{};
}

TEST_F(Shell, ASheetCoversTheHudScrollsAndEndsItsGameWhenReplaced) {
    std::vector<Opt> opts(30, {.label = "Khác", .wide = true});
    opts.push_back({.label = "Cuối", .act = [] { UI::I->Sheet("Sau", "", {}); }});
    UI::I->Sheet("Trước", "", opts);
    const RoutineHandle running = UI::I->mini = UI::I->Start(Forever());
    game.Wait(0.1);
    // Thirty-one options are taller than the sheet may grow, so the scroll area stops at its
    // limit, 0.58 * 1920 = 1113.6.
    EXPECT_NEAR(Find("Scroll")->Size().y, 0.58f * 1920, 1);
    EXPECT_FALSE(Find("Joystick")->Shown());
    EXPECT_NE(game.Try("tap Menu"), "");

    // The last option lies below the visible part. Its action opens a new sheet while the old one
    // is still up, and that replacement must stop the routine held in mini.
    game.Tap("Cuối");
    EXPECT_EQ(game.State().sheet, "Sau");
    EXPECT_FALSE(running);
}

TEST_F(Shell, ARepPaysByDrinksAndVenueAndEveryFifthInWhey) {
    TakeABench();
    Game& rules = *Game::I;
    const VenueDef& venue = World::I->venue->Def();
    for (const char* buff : {"bcaa", "creatine", "protein"}) rules.ExtendBuff(buff, 60);
    rules.AddVip(1);
    // Read after the buffs and VIP are in place, so that only the reps can account for the
    // difference checked below.
    const float whey = rules.save.whey;

    game.Tap("NÂNG!");
    EXPECT_TRUE(game.Shows("+90kg"));
    EXPECT_FLOAT_EQ(rules.stamina, rules.MaxStamina() - 1.8f);
    EXPECT_FLOAT_EQ(rules.save.co, venue.coMult * 2 * 1.25f);

    // Four more reps make five: 5 * 90 = 450 kg. The whey gained is a single payment for all five,
    // not one for each.
    for (int i = 0; i < 4; ++i) game.Tap("NÂNG!");
    EXPECT_TRUE(game.Shows("· 450 kg"));
    EXPECT_EQ(rules.save.weekKg, 450);
    EXPECT_EQ(rules.Today("rep"), 5);
    EXPECT_FLOAT_EQ(rules.save.whey, whey + venue.wheyMult * 1.1f);

    game.Tap("Rời máy");
    EXPECT_FALSE(game.Shows("NÂNG!"));
}

TEST_F(Shell, ARepWithoutStaminaCountsForNothingUnlessPreIsActive) {
    game.Wait(4);
    UI::I->CloseSheet();
    TakeABench();
    Game::I->stamina = 0;
    game.Tap("NÂNG!");
    EXPECT_TRUE(game.Shows("Hết sức!"));
    EXPECT_TRUE(game.Shows("Hết thể lực!"));
    EXPECT_EQ(Game::I->save.kg, 0);

    // The test leaves stamina unfilled, so it is the buff that lets this rep count, at 60 kg. The
    // second buff is added to show that it gets no label on the HUD, unlike the first.
    Game::I->ExtendBuff("pre", 60);
    Game::I->ExtendBuff("tired", 90);
    game.Tap("NÂNG!");
    game.Wait(1);
    EXPECT_EQ(Game::I->save.kg, 60);
    EXPECT_FALSE(game.Shows("Hết sức!"));
    EXPECT_TRUE(game.Shows(Config::BuffLabel("pre") + " · "));
    EXPECT_FALSE(game.Shows(Config::BuffLabel("tired") + " · "));
}

TEST_F(Shell, ATagShowsNearbyAndAheadAndGoesWithItsCharacter) {
    const Vec3 here = World::I->player->Position();
    Agent& stranger = World::I->SpawnRemote("Khách lạ", here, {});
    const auto showsAt = [&](float z) {
        stranger.object->SetPosition(here + Vec3::Forward * z);
        game.Wait(0.1);
        return game.Shows("Khách lạ");
    };
    // The limit ahead lies between 29 and 31. At -20 the stranger is near enough, so only being
    // behind hides the tag.
    EXPECT_FALSE(showsAt(31));
    EXPECT_FALSE(showsAt(-20));
    EXPECT_TRUE(showsAt(29));

    // The stranger must not be touched after this call. The tag is looked up with no wait in
    // between, so it has to go together with its character.
    World::I->DespawnRemote(&stranger);
    EXPECT_EQ(Find("Tag Khách lạ"), nullptr);
}

TEST_F(Shell, ATagBehindANearerOneFadesUnlessARealPersonSpeaks) {
    // Just 0.2 further along Forward than the player, so the two tags nearly coincide and the
    // nearer one wins.
    const Vec3 behind = World::I->player->Position() + Vec3::Forward * 0.2f;
    Agent& stranger = World::I->SpawnRemote("Khách lạ", behind, {});
    const Element* tag = Find("Tag Khách lạ");
    game.Wait(0.5);
    EXPECT_EQ(tag->groupAlpha, 0);

    stranger.Say("Chào", 4, Logged::No);
    game.Wait(0.5);
    EXPECT_EQ(tag->groupAlpha, 1);
    const std::vector<std::string> drawn = game.Texts();
    // Texts are compared by their place in the list: the stranger's name has to come before the
    // player's, even while the stranger speaks.
    EXPECT_LT(std::ranges::find(drawn, "Khách lạ"), std::ranges::find(drawn, "Tèo"));
}

}  // namespace
