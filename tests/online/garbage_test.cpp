// Whatever a server says, the game goes on: no crash, and no error in the engine's log.
// IRONVALE_GARBAGE_ROUNDS makes the runs longer.

#include <cstdlib>

#include "online/room_fixture.h"
#include "support/mutator.h"

namespace {

// Multiplies the usual count: with the variable at 10, 1500 becomes 15000. If it is unset or not a
// number, the factor is 1.
int Rounds(int usual) {
    const char* factor = std::getenv("IRONVALE_GARBAGE_ROUNDS");
    return usual * ParseInt(factor ? factor : "").value_or(1);
}

TEST_F(RoomTest, SpoiledRoomMessagesDoNoHarm) {
    // Encoded twice on purpose: a message carries the look as a JSON string whose text is itself
    // JSON, so the inner quotes have to be escaped.
    const std::string look = ToJson(ToJson(NetLook{.items = {"shirt_rookie", "nothing"}}));
    const Vec3 here = Me().Position();
    const std::string place = Format(R"("x":{},"z":{},"ry":90)", here.x, here.z);
    // Has no braces of its own, so the same fields fit into the player list of a welcome and
    // straight into an "add" message.
    const std::string person = Format(R"("name":"Tí","look":{},"m":"$M",{},"id":2)", look, place);
    const std::vector<std::string> messages = {
        R"({"t":"welcome","id":1,"room":1,"players":[{)" + person + "}]}",
        R"({"t":"add",)" + person + "}",
        R"({"t":"add","id":3,)" + place + "}",
        R"({"t":"pos","id":2,)" + place + "}",
        R"({"t":"pos","id":3,)" + place + "}",
        R"({"t":"look","id":2,"look":)" + look + "}",
        R"({"t":"del","id":3})",
        R"({"t":"sit","id":1,"m":"$M"})",
        R"({"t":"sit","id":2,"m":"$M"})",
        R"({"t":"sitno","m":"$M"})",
        R"({"t":"stand","id":2})",
        R"({"t":"emote","id":2,"a":"flex"})",
        R"({"t":"chat","id":2,"text":"Chào cả phòng, hôm nay tập gì?"})",
        R"({"t":"duel","id":2,"m":"$M"})",
        R"({"t":"rpsgo","foe":2})",
        R"({"t":"rpsres","p1":1,"p2":2,"v1":0,"v2":2,"win":1})",
        R"({"t":"duelend","why":"give"})",
    };

    Mutator mutator(7);
    World::I->SetEnabled(true);
    for (int left = Rounds(1500); left > 0; --left) {
        Hear(mutator.Any(messages));
        // The messages can open sheets for duels and requests. Tapping their buttons now and then
        // takes the game into the states behind them, where the next messages hit it.
        for (const char* button : {"Nhường máy", "Oẳn tù tì", "Bao"}) {
            if (UI::I->SheetOpen() && mutator.OneIn(6)) game.Try(Format("tap \"{}\"", button));
        }
        if (mutator.OneIn(500)) game->Draw();
    }

    // One whole message at the end shows that the game still listens. It lists no players, so
    // anyone left over from the spoiled messages has to go.
    Hear(R"({"t":"welcome","id":1,"room":8})");
    EXPECT_EQ(TheRoom().RoomNo(), 8);
    EXPECT_THAT(Others(), testing::IsEmpty());
}

TEST_F(RoomTest, SpoiledRepliesDoNoHarmAndEveryCallEnds) {
    const std::string account = R"({"token":"t","name":"Tí","by":2012,"bm":1,"bd":2})";
    // The second reply brings a complete save, so logins take both ways: filling in the local
    // account or restoring a save.
    const std::vector<std::string> logins = {
        account, ToJson(AuthRes{.token = "t", .save = Regular().Document()})};

    Mutator mutator(7);
    for (int left = Rounds(40); left > 0; --left) {
        const int status = mutator.OneIn(8) ? 401 : 200;
        api.Answer("/api/register", mutator.Spoiled(account));
        api.Answer("/api/login", mutator.Any(logins));
        api.Answer("/api/save", mutator.Spoiled(R"({"error":"Lỗi"})"), status);
        api.Answer("/api/grants/ack", "");
        api.Answer("/api/me", mutator.Spoiled(R"({"grants":[{"id":1,"product":"starter"}]})"));
        api.Answer("/api/pay/create", mutator.Spoiled(R"({"orderCode":1,"checkoutUrl":"x"})"));
        api.Answer("/api/pay/status", mutator.Spoiled(R"({"status":"PAID"})"));

        int ended = 0;
        // Takes any arguments, so one counter serves the success and failure callbacks of all four
        // calls.
        const auto end = [&ended](auto&&...) { ++ended; };
        const auto untilEnded = [&](int calls) {
            return Eventually([&] {
                game->RunFrame();
                // The count has to match exactly: a call that reports both success and failure
                // overshoots it and fails the wait, just as a silent one does. Waiting also keeps
                // the callbacks from outliving the counter.
                return ended == calls && !Net::busySync;
            });
        };
        Net::Register({}, end, end);
        Net::Pay("vip", end, end);
        Net::CheckOrder(end);
        ASSERT_TRUE(untilEnded(3));
        // Sent only after the other three have ended, because a login can replace the save beneath
        // them.
        Net::Login({}, end, end);
        ASSERT_TRUE(untilEnded(4));

        game.Wait(0.3);
        // Opens the account sheet on whatever the spoiled login left behind.
        UI::I->AccountSheet();
    }
}

}  // namespace
