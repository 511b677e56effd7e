/*
 * Plays the server's side of an online room. The tests feed raw JSON to the game through Hear,
 * which also runs a frame, then read its replies with Sent or look at the world and the screen.
 * Sent empties the record, so an expectation covers just the messages since the last call. The
 * first join is still in the record when a test begins, which is why some tests look at one
 * message and not at the whole list.
 */
#include "online/room_fixture.h"

namespace {

using testing::_;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;

constexpr char Challenge[] = R"({"t":"duel","id":2,"m":"$M"})";

// The token "a+b/c=" has to be percent-encoded, since a bare "+" in a query is commonly read as a
// space. Travelling sends a new join, and the old room's number and people go at once, before any
// new welcome.
TEST_F(RoomTest, JoinsTheVenueWithItsLookAndMeetsWhoeverIsThere) {
    EXPECT_THAT(room.dialled, ElementsAre(EndsWith("/ws?token=a%2Bb%2Fc%3D")));
    EXPECT_THAT(Sent().at(0),
                StartsWith(R"({"t":"join","venue":"district","look":"{\"gender\":0,)"));
    EXPECT_TRUE(game.Shows("số 3: 2 người chơi thật đang có mặt."));
    EXPECT_EQ(TheRoom().RoomNo(), 3);
    EXPECT_THAT(Others(), SizeIs(1));

    World::I->Travel(*World::I->FindVenue("park"), Arrival::Teleport);
    EXPECT_THAT(Sent(), ElementsAre(StartsWith(R"({"t":"join","venue":"park")")));
    EXPECT_EQ(TheRoom().RoomNo(), std::nullopt);
    EXPECT_THAT(Others(), IsEmpty());

    // The scheme turns into wss, the port stays and the final slash is not doubled. "é" becomes
    // its two UTF-8 bytes, while "~" needs no encoding.
    Net::ServerUrl = "https://gym.example:8443/";
    EXPECT_EQ(Multi::SocketUrl("é~"), "wss://gym.example:8443/ws?token=%C3%A9~");
}

// Player 2 is known from the welcome, so a second "add" must leave one of them, not two. An x of
// 9000 and an unreadable look still give a player, who stands at the spawn point. The count of
// bots is taken with that player present, so one more bot is expected after the "del".
TEST_F(RoomTest, ArrivalsReplaceTheirOldSelvesAndBotsMakeRoomForThem) {
    const int bots = Count(World::I->bots);
    Hear(R"({"t":"add","id":2,"x":9000,"look":"junk"})");
    ASSERT_THAT(Others(), SizeIs(1));
    EXPECT_TRUE(game.Shows("Người chơi vừa vào phòng"));
    EXPECT_LT(FlatDistance(Others()[0]->Position(), World::I->venue->spawn->Position()), 0.01f);

    Hear(R"({"t":"del","id":2})");
    EXPECT_TRUE(game.Shows("Người chơi đã rời phòng"));
    EXPECT_THAT(Others(), IsEmpty());
    EXPECT_THAT(World::I->bots, SizeIs(bots + 1));
}

TEST_F(RoomTest, WhatOthersHaveTypedIsFilteredAndOpensNoTag) {
    const std::string word = Config::BannedWords.front();
    // One star for each character, not for each byte, which matters for accented words.
    const std::string stars(CharCount(word), '*');
    Hear(Format(R"({{"t":"add","id":5,"name":"<b>x {}"}})", word));
    Hear(Format(R"({{"t":"chat","id":5,"text":"<size=900>y {}"}})", word));

    EXPECT_TRUE(game.Shows(K::Esc(Format("<b>x {} vừa vào phòng", stars))));
    EXPECT_TRUE(game.Shows(K::Esc(Format("<b>x {0}: <size=900>y {0}", stars))));
}

// 1e39 is finite as a double but too large for a float, and 1e999 is too large for both. A refused
// "add" must not create player 7 either.
TEST_F(RoomTest, AMessageWithoutAFinitePlaceIsIgnored) {
    const Vec3 before = Others()[0]->Position();
    for (const char* number : {"1e39", "-1e300", "1e999", "NaN", "\"3\""}) {
        for (const char* key : {"x", "z", "ry"}) {
            Hear(Format(R"({{"t":"pos","id":2,"{}":{}}})", key, number));
            Hear(Format(R"({{"t":"add","id":7,"{}":{}}})", key, number));
        }
    }
    ASSERT_THAT(Others(), SizeIs(1));
    EXPECT_EQ(Distance(Others()[0]->Position(), before), 0);
}

TEST_F(RoomTest, AFloodOfMessagesIsSpreadOverFrames) {
    // One frame handles 200 messages, so 50 of the 250 are left.
    room.toGame.assign(250, "{}");
    game->RunFrame();
    EXPECT_THAT(room.toGame, SizeIs(50));
}

TEST_F(RoomTest, OnlyMovesThatShowAreSentAndNoneFromAMachine) {
    const auto nudge = [&](float metres, float degrees) {
        Sent();
        Me().object->SetPlace(Me().Position() + Vec3::Right * metres,
                              Me().object->Rotation() * Quat::Yaw(degrees));
        game.Wait(0.5);
        return Sent();
    };
    EXPECT_THAT(nudge(0.5f, 0), ElementsAre(StartsWith(R"({"t":"pos","x":)")));
    // Too little to send, but not forgotten: the next 1.1 degrees make 4.1 since the last message,
    // and that is enough.
    EXPECT_THAT(nudge(0.04f, 3), IsEmpty());
    EXPECT_THAT(nudge(0, 1.1f), SizeIs(1));

    // Each turn of 5 degrees would be worth sending, yet 60 frames give about five messages, so
    // time limits the rate too.
    for (int frame = 0; frame < 60; ++frame) {
        Me().object->SetRotation(Quat::Yaw(5 * frame));
        game->RunFrame();
    }
    EXPECT_THAT(Sent(), SizeIs(testing::AllOf(testing::Ge(4), testing::Le(6))));

    World::I->Occupy(Me(), Bench());
    game.Wait(1);
    World::I->Leave(Me());
    EXPECT_THAT(Sent(), ElementsAre(R"({"t":"sit","m":"$M"})", R"({"t":"stand"})"));
}

// The server's word overrides local seating: a "sit" clears both the occupant and the buddy, and a
// "pos" cannot move someone who holds a machine. A "sit" with the player's own id seats the
// player, and "sitno" takes back a seat that was taken locally before the server had agreed.
TEST_F(RoomTest, TheServerSaysWhoHoldsAMachine) {
    Agent& bot = *World::I->bots.front();
    Agent& other = *Others()[0];
    World::I->Occupy(bot, Bench());
    World::I->Occupy(Me(), Bench(), Seat::Buddy);
    Hear(R"({"t":"sit","id":2,"m":"$M"})");
    Hear(R"({"t":"pos","id":2,"x":50,"ry":90})");
    EXPECT_EQ(Bench().occupant, &other);
    EXPECT_EQ(Bench().buddy, nullptr);
    EXPECT_EQ(bot.bubble, "Ồ, mời bạn dùng");
    EXPECT_LT(FlatDistance(other.Position(), Bench().spot->Position()), 0.01f);

    Hear(R"({"t":"sit","id":1,"m":"$M"})");
    EXPECT_EQ(Me().machine, &Bench());
    EXPECT_EQ(other.machine, nullptr);

    Hear(R"({"t":"sit","id":2,"m":"$M"})");
    EXPECT_TRUE(game.Shows("Tí đã lấy " + Bench().displayName));
    Hear(R"({"t":"stand","id":2})");
    EXPECT_EQ(Bench().occupant, nullptr);

    World::I->Occupy(Me(), Bench());
    Hear(R"({"t":"sitno","m":"$M"})");
    EXPECT_TRUE(game.Shows("Người khác vừa lấy " + Bench().displayName));
    EXPECT_EQ(Me().machine, nullptr);
}

// Without a machine the answer is "busy". With one, the first challenge waits for the player, so
// only the second is refused. After 19.1 seconds the button can still be tapped, but nothing is
// sent and no politeness is earned.
TEST_F(RoomTest, AChallengeThatCannotBeAnsweredIsTurnedDownAndALateAnswerEarnsNothing) {
    constexpr char Busy[] = R"({"t":"duelans","a":"busy","target":2})";
    Hear(Challenge);
    EXPECT_EQ(Sent().back(), Busy);

    World::I->Occupy(Me(), Bench());
    Hear(Challenge);
    Hear(Challenge);
    EXPECT_THAT(Sent(), ElementsAre(HasSubstr("sit"), Busy));

    game.Wait(19.1);
    game.Tap("Nhường máy");
    EXPECT_TRUE(game.Shows("Hết giờ trả lời rồi"));
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_EQ(Game::I->save.polite, 0);
}

TEST_F(RoomTest, AMatchThatEndsClosesItsOwnSheetAndNoOther) {
    Hear(R"({"t":"rpsgo","foe":2})");
    game.Tap("Kéo");
    EXPECT_EQ(Sent().back(), R"({"t":"rps","val":2})");
    game.Tap("Ẩn bảng này");
    game.Tap("Menu");
    // Throws out of range still get a name: 9 shows as Kéo, which was sent as 2 above, and -4 as
    // Búa. The menu now covers the hidden match and must stay open.
    Hear(R"({"t":"rpsres","p1":2,"p2":1,"v1":-4,"v2":9,"win":2})");
    EXPECT_TRUE(game.Shows("Tí ra Búa, Tèo ra Kéo → Tí được máy"));
    EXPECT_TRUE(UI::I->SheetOpen());

    Hear(R"({"t":"rpsgo","foe":2})");
    Hear(R"({"t":"del","id":2})");
    EXPECT_FALSE(UI::I->SheetOpen());
}

// The wait doubles from 2 seconds and stops growing at 30. The limit of 40 leaves room for the
// longest wait.
TEST_F(RoomTest, ReconnectsEverMoreSlowlyUntilItGetsThrough) {
    const auto secondsToNextTry = [&] {
        const float start = Time::Unscaled();
        room.dialled.clear();
        game.Until([&] { return !room.dialled.empty(); }, 40);
        return RoundToInt(Time::Unscaled() - start);
    };
    room.state = WsState::Closed;
    for (const int seconds : {2, 4, 8, 16, 30, 30}) EXPECT_EQ(secondsToNextTry(), seconds);
    EXPECT_THAT(Others(), IsEmpty());

    room.state = WsState::Open;
    // The game needs a frame to notice the open socket, which sets the wait back to 2 seconds.
    game->RunFrame();
    room.state = WsState::Closed;
    EXPECT_EQ(secondsToNextTry(), 2);
}

TEST_F(RoomTest, AKickHoldsUntilTheSceneIsReloaded) {
    Hear(R"({"t":"kick"})");
    EXPECT_TRUE(game.Shows("Bạn đã bị ngắt kết nối."));
    // Longer than the 2 seconds after which a lost connection would be tried again.
    game.Wait(5);
    EXPECT_THAT(room.dialled, ElementsAre(_));

    Game::I->Save();
    Scene::Reload();
    game.Until([&] { return Count(room.dialled) == 2; });
}

}  // namespace
