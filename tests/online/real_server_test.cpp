// Whole games against the real server. Their frames keep to real time.

#include "online/net_runner.h"
#include "online/room_fixture.h"
#include "support/test_server.h"
#include "ui/registration_steps.h"

namespace {

using testing::HasSubstr;
using testing::Not;

constexpr char Phone[] = "0912345678";
constexpr char NoGrants[] = R"("grants":[])";
/// Seconds, for whatever the server or a timer of the game has to do first.
constexpr double Patience = 120;

// Runs the game against a server started for each test. A game is pointed either straight at the
// server or at the relay, which a test uses when it must see the uploads or lose the
// acknowledgements.
struct RealServer : testing::Test {
    /// A player who has an account on the server and is logged in to it.
    GameSetup Member(const char* name = "Tèo", const char* phone = Phone) {
        SaveData save = Regular();
        save.name = name;
        save.acc.phone = phone;
        // Registers without any game, so the player starts with a token the server already knows.
        // The fixture keeps a copy for calls that a test makes itself.
        save.acc.token = token = server.Register(phone, name);
        return {.save = save, .serverUrl = server.Url()};
    }

    /// Passes the API's calls on to the server, but for acknowledgements, which it loses.
    std::optional<HttpStub::Answer> Relay(const std::string& request) const {
        if (!Contains(request, " /api/") || Contains(request, "/grants/ack")) return std::nullopt;

        // Adds one header by replacing the blank line that ends the request's head. Connection:
        // close tells the server to end the connection after this one reply.
        const ServerReply reply =
            server.Exchange(Replace(request, "\r\n\r\n", "\r\nConnection: close\r\n\r\n"));
        return HttpStub::Answer{reply.status, reply.body};
    }

    /// The saves that have reached the server by way of the relay.
    std::vector<std::string> Uploads() const {
        std::vector<std::string> saves;
        for (const std::string& request : relay.Requests()) {
            if (!request.starts_with("POST /api/save")) continue;
            // The head of these requests holds no brace, so the first one starts the body. A body
            // that is not a SaveReq makes value() throw and the test fail.
            saves.push_back(FromJson<SaveReq>(request.substr(request.find('{'))).value().save);
        }
        return saves;
    }

    static void LogIn(PlayedGame& game, const char* password) {
        game.Fill("Số điện thoại", Phone);
        game.Fill("Mật khẩu", password);
        game.Tap("Đăng nhập");
    }

    /// Returns the address of the checkout page.
    static std::string OrderDiamonds(PlayedGame& game) {
        game.Play("tap Menu\ntap \"Nạp Kim cương\"\ntap 20.000đ\ntap \"Thanh toán\"");
        game.Until("Đang chờ thanh toán", Patience);
        return game.State().opened.back();
    }

    TestServer server;
    // Declared after the server, so it is destroyed first and cannot pass a request on to a server
    // that is already gone.
    HttpStub relay{[this](const std::string& request) { return Relay(request); }};
    /// Of the newest member.
    std::string token;
};

TEST_F(RealServer, ProgressMadeOnOneDeviceIsThereAfterALoginOnAnother) {
    ChildGame first({.serverUrl = relay.Url("")});
    first.Enter();
    FillRegistration(first, "1995");
    // Four letters, but six bytes in UTF-8, so the form has to count characters to turn it down.
    first.Fill("Mật khẩu", "ngắn");
    first.Tap("Đăng ký");
    EXPECT_TRUE(first.Shows("Mật khẩu cần ít nhất 6 ký tự."));
    first.Fill("Mật khẩu", TestServer::Password);
    first.Tap("Đăng ký");
    FinishArrival(first);

    // The very first copy is one that another device could go on from.
    ASSERT_TRUE(Eventually([&] { return !Uploads().empty(); }));
    EXPECT_THAT(Uploads()[0], HasSubstr(R"("registered":true)"));

    first.Tap("Khoe cơ");
    first.Do("pause");
    const SaveData played = *first.State().save;
    // With nothing earned, the comparison on the second device would prove little.
    ASSERT_GT(played.co, 0);
    // Pausing uploads the save. The second device may log in only once the newest upload equals
    // what was played, or it would fetch an older copy.
    ASSERT_TRUE(Eventually([&] { return Uploads().back() == played.Document(); }));

    ChildGame second({.serverUrl = server.Url()});
    second.Enter();
    second.Tap("Đã có tài khoản? Đăng nhập");
    LogIn(second, TestServer::Password);
    second.Until("Chào mừng trở lại, Tèo!", Patience);
    EXPECT_EQ(second.State().save->co, played.co);
    EXPECT_EQ(ToJson(second.State().save->acc), ToJson(played.acc));
}

TEST_F(RealServer, ASecondDeviceTakesTheAccountsPlaceInTheRoom) {
    // Both games start from this one setup and so share the account and its token. The first must
    // be in the room before the second starts, or it would be open which of them has to leave.
    const GameSetup account = Member();
    ChildGame first(account);
    first.Until("người chơi thật đang có mặt", Patience);
    ChildGame second(account);
    second.Until("người chơi thật đang có mặt", Patience);
    first.Until("Đã thoát chơi chung", Patience);
}

TEST_F(RealServer, APaymentIsDeliveredOnceThoughItsAcknowledgementIsLostAndTheGameRestarts) {
    // The folder outlives the first game, and the second one gets no save of its own, so it has to
    // go on from what the first had stored.
    TempFolder folder;
    ChildGame before({.dataDir = folder.Path(), .save = Member().save, .serverUrl = relay.Url("")});
    before.Enter();

    const std::string checkout = OrderDiamonds(before);
    before.Tap("Tôi đã trả xong, kiểm tra");
    before.Until("Chưa thấy tiền vào.", Patience);
    server.Call("POST", checkout + "/pay");
    // Coming back to the game makes it sync, which fetches the grant for the payment made just
    // above.
    before.Play("pause\nresume");
    before.Until("Thanh toán thành công: 60 Kim cương.", Patience);
    EXPECT_EQ(before.State().sheet, "Nạp Kim cương");
    before.Kill();
    // Makes sure of the starting point: the relay lost the acknowledgement, so the server still
    // lists the grant.
    ASSERT_THAT(server.Call("GET", "/api/me", token).body, Not(HasSubstr(NoGrants)));

    // Goes straight to the server this time, so the acknowledgement can get through.
    ChildGame after({.dataDir = folder.Path(), .serverUrl = server.Url()});
    after.Enter();
    for (int waited = 0; !Contains(server.Call("GET", "/api/me", token).body, NoGrants); ++waited) {
        ASSERT_LT(waited, Patience) << "the grant was never acknowledged";
        after.Wait(1);
    }
    // The grant was offered to both games, but the amount is that of a single kim_20 delivery.
    EXPECT_EQ(after.State().save->kim, 120);
    EXPECT_FALSE(after.Shows("Thanh toán thành công"));
}

TEST_F(RealServer, ACancelledOrderAndAServerThatIsDownAreBothSaidSo) {
    LocalGame game(Member());
    game.Enter();
    const std::string checkout = OrderDiamonds(game);
    game.Tap("Mở lại trang thanh toán");
    // Opening the page again uses the address of the same order instead of creating another.
    EXPECT_THAT(game->opened, testing::ElementsAre(checkout, checkout));

    // Or the runner might hear of the cancellation first.
    Game::I->object->Get<NetRunner>()->SetEnabled(false);
    server.Call("POST", checkout + "/cancel");
    // The order is cancelled before the server goes down. The failed check must leave the order
    // waiting, so that the same button can learn of the cancellation after the restart.
    server.Kill();
    game.Tap("Tôi đã trả xong, kiểm tra");
    game.Until("Không kết nối được máy chủ, thử lại.", Patience);
    server.Start();
    game.Tap("Tôi đã trả xong, kiểm tra");
    game.Until("Đơn đã hủy.", Patience);
    EXPECT_EQ(Game::I->save.kim, 0);
}

TEST_F(RealServer, ARefusedTokenLogsOutAndThePurchaseGateLeadsBackIn) {
    LocalGame game(Member());
    game.Enter();
    game.Until([] { return Multi::I().Active(); }, Patience);
    // The server now knows neither the account nor its token, so the sync that follows the resume
    // is refused and logs the game out.
    server.Wipe();
    game.Play("pause\nresume");
    game.Until([] { return !Net::LoggedIn(); }, Patience);

    game.Play("tap Menu\ntap \"Nạp Kim cương\"\ntap 20.000đ");
    EXPECT_TRUE(game.Shows("Cần đăng nhập tài khoản online để mua"));
    LogIn(game, "không phải đâu");
    // Waits for the login to end, whatever its result; the wrong password must leave the game
    // logged out.
    game.Until([&] { return !game.Shows("Đang đăng nhập..."); }, Patience);
    EXPECT_FALSE(Net::LoggedIn());

    game.Fill("Mật khẩu mới (ít nhất 6 ký tự)", TestServer::Password);
    game.Tap("Tạo và lưu lên mạng");
    game.Until("Đã lưu tài khoản lên mạng", Patience);
    game.Until([] { return Multi::I().Active(); }, Patience);
    game.Play("tap Menu\ntap \"Tài khoản\"");
    EXPECT_TRUE(game.Shows("Tài khoản online: đã kết nối"));
}

TEST_F(RealServer, ReloadingAndQuittingWithRequestsInFlightIsSafe) {
    LocalGame game(Member());
    const auto askForEverything = [] {
        // Each callback tests the Game it was started under, not the one that a reload has since
        // put in its place.
        const auto tooLate = [scene = Game::I](auto&&...) { EXPECT_TRUE(scene); };
        Net::Sync();
        Net::UploadSave();
        Net::Pay("vip", tooLate, tooLate);
        Net::Login({Phone, "không phải đâu"}, tooLate, tooLate);
    };
    game.Enter();
    // Running one to four frames after a reload varies the moment at which old replies meet the
    // new scene.
    for (int frames = 1; frames <= 4; ++frames) {
        askForEverything();
        Scene::Reload();
        for (int i = 0; i < frames; ++i) game->RunFrame();
    }
    game.Until([] { return Multi::I().Active() && !Net::busySync; }, Patience);
    // These requests are still open when the test ends, which covers quitting; the reloads above
    // cover the rest.
    askForEverything();
}

/// Tèo plays in the test's own process, Tí in another.
struct TwoPlayers : RealServer {
    TwoPlayers() {
        teo.Enter();
        StillTheCrowd();
        ti.Enter();
        Until([&] { return Sees(teo, "Tí") && Sees(ti, "Tèo"); });
    }

    /// Runs both games side by side.
    void Until(const std::function<bool()>& done) {
        constexpr double Turn = 0.1;
        // Short turns keep the two games in step. Each gets up to 60 seconds, and as they run one
        // after the other this adds up to the full Patience of 120.
        for (double played = 0; played < Patience / 2; played += Turn) {
            if (done()) return;
            teo.Wait(Turn);
            ti.Wait(Turn);
        }
        Fail("Tèo sees: {}\nTí sees: {}", Join(teo.Texts(), " | "), Join(ti.Texts(), " | "));
    }

    void UntilShown(PlayedGame& game, const std::string& text) {
        Until([&] { return game.Shows(text); });
    }

    static std::optional<GameState::Person> Sees(PlayedGame& game, const std::string& name) {
        for (const GameState::Person& person : game.State().people) {
            // Skips the people whom the game itself plays, even if one has the same name.
            if (person.remote && person.name == name) return person;
        }
        return std::nullopt;
    }

    // Has to be the machine that UntilBothSeeOnTheBench reads as number 0.
    static Machine& Bench() { return *World::I->machines.front(); }

    void UntilBothSeeOnTheBench(const std::string& name) {
        const auto holder = [](PlayedGame& game) { return game.State().machines.at(0).occupant; };
        Until([&] { return holder(teo) == name && holder(ti) == name; });
    }

    /// Tèo sits down, and Tí walks up and asks for the machine.
    void Challenge() {
        // After a refusal or a tie Tèo still sits there, so a repeated challenge must not seat him
        // again.
        if (!World::I->player->machine) World::I->Occupy(*World::I->player, Bench());
        // Tí's game has to know that the bench is taken before he walks up, or he would not be
        // offered to ask for it.
        UntilBothSeeOnTheBench("Tèo");
        ti.Do("machine " + Bench().NetId());
        UntilShown(ti, "Xin lượt");
        ti.Tap("Xin lượt");
        UntilShown(teo, "Tí muốn giành máy");
    }

    void PlayHands(const char* holders, const char* challengers) {
        Challenge();
        teo.Tap("Oẳn tù tì");
        UntilShown(teo, "Oẳn tù tì với Tí");
        teo.Tap(holders);
        UntilShown(ti, "Oẳn tù tì với Tèo");
        ti.Tap(challengers);
    }

    LocalGame teo{Member("Tèo", "0911111111")};
    ChildGame ti{Member("Tí", "0922222222")};
};

TEST_F(TwoPlayers, SeeEachOtherMoveChatEmoteAndChangeLooks) {
    const GameState::Avatar start = *ti.State().player;
    ti.Do("key W 0.7");
    const GameState::Avatar end = *ti.State().player;
    // Without a real move, the comparison of positions below could pass although nothing was sent.
    ASSERT_GT(std::hypot(end.x - start.x, end.z - start.z), 1);
    Until([&] { return std::hypot(Sees(teo, "Tí")->x - end.x, Sees(teo, "Tí")->z - end.z) < 0.3; });

    teo.Fill("Nói gì đó với cả phòng…", "Tập chung không?");
    teo.Tap("Gửi");
    UntilShown(ti, "Tèo: Tập chung không?");

    ti.Do("person Tèo");
    UntilShown(ti, "Đây là người chơi thật.");
    ti.Tap("Chào hỏi");
    UntilShown(teo, "Tí: Xin chào!");

    const Agent& other = *RoomTest::Others().at(0);
    ti.Tap("Khoe cơ");
    // Tí flexes only for a while, so Tèo's picture of him is watched until the movement shows.
    Until([&] { return other.flexT > 0; });

    Game::I->save.trainStreak = 12;
    Game::I->save.trainLast = "2026-12-26";
    // Rebuilding the player carries the changed streak into his look, which Tí's game then has to
    // receive.
    World::I->RebuildPlayer();
    UntilShown(ti, "12 ngày");
}

TEST_F(TwoPlayers, SettleAMachineByRefusingAndThenByGivingWay) {
    Challenge();
    teo.Tap("Từ chối");
    UntilShown(ti, "Người ta từ chối rồi");

    // The refusal left Tèo on the bench, so the same challenge can be made again; this time the
    // one who gives way is rewarded.
    Challenge();
    teo.Tap("Nhường máy");
    UntilShown(ti, "Người ta nhường máy cho bạn!");
    UntilBothSeeOnTheBench("Tí");
    EXPECT_EQ(Game::I->save.polite, 1);
    EXPECT_EQ(Game::I->save.whey, Regular().whey + 3);
}

TEST_F(TwoPlayers, SettleAMachineByRockPaperScissorsWhereATieKeepsIt) {
    // Two rocks are a tie, and Tèo holds the bench, so he keeps it and Tí is told that he lost.
    PlayHands("Búa", "Búa");
    UntilShown(ti, "Thua rồi, thử máy khác nha");
    UntilShown(teo, "Tí ra Búa, Tèo ra Búa → Tèo được máy");

    PlayHands("Búa", "Bao");
    UntilShown(ti, "Thắng! +5 Whey");
    UntilBothSeeOnTheBench("Tí");
    EXPECT_EQ(teo.State().sheet, std::nullopt);
    // Counted from the whey Tí started with, so the lost first game must have cost him nothing.
    EXPECT_EQ(ti.State().save->whey, Regular().whey + 5);
}

TEST_F(TwoPlayers, ComeBackByThemselvesAfterTheServerWasKilled) {
    World::I->Occupy(*World::I->player, Bench());
    server.Kill();
    // Both must have lost sight of each other before the server returns, or the next wait would
    // pass at once on the old state.
    Until([&] { return !Sees(teo, "Tí") && !Sees(ti, "Tèo"); });

    server.Start();
    Until([&] { return Sees(teo, "Tí") && Sees(ti, "Tèo"); });
    // Nobody sits down again in this test, so Tèo's place on the bench has to come back together
    // with the connection.
    UntilBothSeeOnTheBench("Tèo");
}

}  // namespace
