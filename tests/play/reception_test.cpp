/*
 * Checks the sheets a gym's reception offers: venue, passes, timetable and class. The fixture
 * starts a veteran's game in the district gym; each test arranges world, save or clock, opens a
 * sheet directly through UI::I, waits a moment for it to be laid out, and then reads the texts and
 * buttons on screen.
 */
#include "platform/scene/scene.h"
#include "play/gym_visit.h"

namespace {

struct Reception : testing::Test, GymVisit {
    Reception() : GymVisit(Veteran("district")) {}

    // Learns the state from the refusal that a tap gets. An enabled button is therefore really
    // pressed, so ask this last or where the press does no harm.
    bool Disabled(std::string_view button) {
        return game.Try(Format("tap \"{}\"", button)).ends_with("is disabled");
    }

    int TextsWith(std::string_view part) {
        return static_cast<int>(std::ranges::count_if(
            game.Texts(), [&](const std::string& t) { return Contains(t, part); }));
    }

    // Finds rows by object name and exact colour, and leaves out those that are inactive or under
    // an inactive parent.
    static int HighlightedRows() {
        return static_cast<int>(std::ranges::count_if(Scene::All<Image>(), [](const Image* i) {
            return i->object->name == "Row" && i->color == K::Highlight &&
                   i->object->ActiveInScene();
        }));
    }
};

TEST_F(Reception, RenewsOnlyWherePassesAreSoldAndOffersTheOwnerTheRunning) {
    const struct {
        const char* venue;
        int share;
        bool renews;
        const char* stake;
    } cases[] = {
        {"park", 0, false, nullptr},
        {"district", 10, true, "Đầu tư"},
        {"district", 60, false, "Quản lý phòng"},
    };
    for (const auto& [venue, share, renews, stake] : cases) {
        World::I->Travel(*World::I->FindVenue(venue), Arrival::Teleport);
        // A holding outlives its case: the second district row overwrites 10 with 60, and the
        // park, with share 0, is never given one.
        if (share > 0) Game::I->HoldOrNew(venue).pct = share;
        UI::I->VenueSheet();
        game.Wait(0.1);
        EXPECT_EQ(game.Shows("Gia hạn thẻ"), renews) << venue << share;
        EXPECT_EQ(game.Shows("Đầu tư") || game.Shows("Quản lý phòng"), stake != nullptr) << venue;
        if (!stake) continue;

        EXPECT_TRUE(game.Shows(stake)) << venue << share;
        EXPECT_TRUE(game.Shows(Format("Bạn giữ {}% cổ phần", share))) << venue;
    }
}

TEST_F(Reception, AVipPaysLessForEveryPassAndIsToldSo) {
    Game::I->AddVip(30);
    Save().whey = 1000;
    UI::I->PassSheet(*World::I->venue);
    game.Wait(0.1);
    EXPECT_EQ(TextsWith(" · đã giảm 20% VIP"), 3);
    const int day = Game::I->PassPrice(World::I->venue->Def(), PassKind::Day);
    EXPECT_LT(day, World::I->venue->Def().dayPass);
    EXPECT_TRUE(game.Shows(Format("Thẻ ngày · {} Whey", day)));
}

TEST_F(Reception, TheTimetableShowsTheRunningClassAndThePlayersOwn) {
    Studio& zumba = StudioOf(ClassKind::Zumba);
    // Five minutes into the class with ten left on the sheet, so a class of fifteen minutes.
    SetClock(ClassKind::Zumba, 5);
    World::I->player->studio = &zumba;
    UI::I->ScheduleSheet();
    game.Wait(0.1);
    EXPECT_TRUE(game.Shows("Đang diễn ra · còn 10 phút"));
    EXPECT_EQ(HighlightedRows(), 1);
    EXPECT_TRUE(Disabled("Đang học"));
    World::I->player->studio = nullptr;
}

TEST_F(Reception, AClassOpensItsDoorFiveMinutesAhead) {
    Studio& spin = StudioOf(ClassKind::Spin);
    const struct {
        float before;
        const char* status;
        bool open;
    } cases[] = {
        {6, "Lớp tiếp theo lúc 20:20, cửa mở trước 5 phút.", false},
        {5, "Lớp sắp bắt đầu lúc 20:20.", true},
    };
    for (const auto& [before, status, open] : cases) {
        // A negative offset puts the clock ahead of the start: 6 gives six minutes before, when
        // the door is still shut, and 5 is the first whole minute at which it is open.
        SetClock(ClassKind::Spin, -before);
        UI::I->ClassSheet(spin);
        game.Wait(0.1);
        EXPECT_TRUE(game.Shows(status)) << before;
        // In the open case this does press the button, which is harmless because that case comes
        // last.
        EXPECT_EQ(Disabled("Vào lớp"), !open) << before;
    }
}

}  // namespace
