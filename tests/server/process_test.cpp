// The real server, over loopback.

#include <gmock/gmock.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/core/text.h"
#include "platform/net/ws.h"
#include "support/test_server.h"

namespace {

using testing::HasSubstr;

constexpr char JoinPark[] = R"({"t":"join","venue":"park"})";
/// A registration form, for a phone number ending in the number and a password.
constexpr char Newcomer[] = R"({{"phone":"091000{:04}","password":"{}","name":"Khách",)"
                            R"("by":1990,"bm":1,"bd":1}})";

/// The next message that holds the piece, or nothing; those before it are skipped.
std::string Await(IWs& ws, std::string_view piece) {
    // Skipped messages are gone for later calls too, so tests must wait for messages in the order
    // they arrive.
    std::string message;
    const bool found = Eventually([&] {
        while (ws.TryRecv(message)) {
            if (Contains(message, piece)) return true;
        }
        return false;
    });
    return found ? message : "";
}

struct ServerProcess : testing::Test {
    // Waits for the welcome, so the player is in the room before the next one enters. That fixes
    // the ids: the first to enter is 1, the second 2.
    std::unique_ptr<IWs> Enter(const std::string& token) {
        auto ws =
            std::make_unique<NativeWs>(Replace(server.Url(), "http", "ws") + "/ws?token=" + token);
        EXPECT_TRUE(Eventually([&] { return ws->State() != WsState::Connecting; }));
        ws->Send(JoinPark);
        EXPECT_NE(Await(*ws, "welcome"), "");
        return ws;
    }

    std::string StoredBytes() const {
        std::string bytes;
        // Takes in each file of the folder, so text left in a side file of the database counts as
        // well.
        for (const auto& entry : std::filesystem::directory_iterator(server.DataDir())) {
            std::ifstream file(entry.path(), std::ios::binary);
            bytes.append(std::istreambuf_iterator<char>(file), {});
        }
        return bytes;
    }

    // Declared first because the registrations below need it running.
    TestServer server;
    std::string an = server.Register("0900000001", "An");
    std::string binh = server.Register("0900000002", "Bình");
};

TEST_F(ServerProcess, WhatWasAnsweredSurvivesAKillAndNoSecretIsStored) {
    server.Call("POST", "/api/save", an, R"({"save":"{\"co\":42}"})");
    const std::string checkout =
        server.Call("POST", "/api/pay/create", an, R"({"product":"vip"})").Text("checkoutUrl");
    EXPECT_EQ(server.Call("POST", checkout + "/pay").status, 200);
    server.Kill();

    const std::string stored = StoredBytes();
    // Finding the hash first proves that the right bytes were read; without it the three checks
    // below could pass on an empty folder.
    EXPECT_TRUE(Contains(stored, "$argon2id$v=19$m=65536"));
    EXPECT_FALSE(Contains(stored, an));
    EXPECT_FALSE(Contains(stored, TestServer::Password));
    // With the last part of the address one can pay without a token, so it must not be stored as
    // it is, like the login token.
    EXPECT_FALSE(Contains(stored, Split(checkout, '/').back()));

    server.Start();
    const std::string login =
        Format(R"({{"phone":"0900000001","password":"{}"}})", TestServer::Password);
    EXPECT_EQ(server.Call("POST", "/api/login", "", login).Text("save"), R"({"co":42})");
    // The old token must still work after the restart, and the grant must still wait with id 1.
    EXPECT_THAT(server.Call("GET", "/api/me", an).body, HasSubstr(R"({"id":1,"product":"vip"})"));

    server.Call("POST", "/api/grants/ack", an, R"({"ids":[1]})");
    server.Kill();
    server.Start();
    EXPECT_THAT(server.Call("GET", "/api/me", an).body, HasSubstr(R"("grants":[])"));

    server.Wipe();
    EXPECT_EQ(server.Call("GET", "/api/me", an).status, 401);
}

TEST_F(ServerProcess, PlayersMeetAndAKickedOneGetsToReadWhy) {
    const auto first = Enter(an);
    auto other = Enter(binh);
    EXPECT_THAT(Await(*first, "add"), HasSubstr(R"("name":"Bình")"));
    first->Send(R"({"t":"chat","text":"Chào!"})");
    EXPECT_EQ(Await(*other, "chat"), R"({"t":"chat","id":1,"text":"Chào!"})");

    const auto second = Enter(an);
    EXPECT_NE(Await(*first, "kick"), "");
    other.reset();
    EXPECT_EQ(Await(*second, "del"), R"({"t":"del","id":2})");
    // A kick does not cut the connection at once, or the reason could be lost before it is read.
    EXPECT_EQ(first->State(), WsState::Open);

    EXPECT_EQ(server.Stop(), 0);
    EXPECT_TRUE(Eventually([&] { return second->State() == WsState::Closed; }));
}

// Each registration hashes its password for a tenth of a second or more, two at a time. None waits
// for those behind it, and the rooms wait for none.
TEST_F(ServerProcess, EachPasswordIsAnsweredOnceHashedAndHoldsUpNoRoom) {
    constexpr int Registrations = 16;
    const auto player = Enter(an);
    const auto other = Enter(binh);
    std::atomic<int> answered = 0;
    // Declared after the counter, so the threads are joined before it goes away, also when the
    // assertion below returns early.
    std::vector<std::jthread> registering;
    for (int i = 0; i < Registrations; ++i) {
        registering.emplace_back([&, i] {
            const std::string form = Format(Newcomer, i, TestServer::Password);
            EXPECT_EQ(server.Call("POST", "/api/register", "", form).status, 200);
            ++answered;
        });
    }
    ASSERT_TRUE(Eventually([&] { return answered > 0; }));

    other->Send(R"({"t":"chat","text":"Chào!"})");
    EXPECT_NE(Await(*player, "Chào!"), "");
    // Sixteen hashes of a tenth of a second, two at a time, take 0.8 seconds or more. The chat
    // must be through before half of them are answered.
    EXPECT_LT(answered, Registrations / 2);
}

TEST_F(ServerProcess, RubbishIsRefusedAndDisturbsNobody) {
    const auto player = Enter(an);
    // The entries run in order as the array is filled. Broken requests get 400, a body of 3 MiB or
    // a path of 20,000 characters 413, and a plain GET for the socket address 404.
    const std::pair<ServerReply, int> cases[] = {
        {server.Exchange("\x16\x03\x01 not HTTP\r\n\r\n"), 400},
        {server.Exchange("POST /api/save HTTP/1.1\r\nContent-Length: -1\r\n\r\n"), 400},
        {server.Call("POST", "/api/save", an, std::string(3 << 20, ' ')), 413},
        {server.Call("GET", "/" + std::string(20'000, 'a')), 413},
        {server.Call("GET", "/ws?token=" + an), 404},
    };
    for (const auto& [reply, status] : cases) {
        EXPECT_EQ(reply.status, status);
        EXPECT_NE(reply.Text("error"), "");
    }
    EXPECT_THAT([&] { server.OpenRoomSocket("guess"); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("HTTP/1.1 401")));

    const auto rude = Enter(binh);
    rude->Send("}{");
    // This arrives only if the broken message before it did not end the connection.
    rude->Send(R"({"t":"emote","a":"wave"})");
    EXPECT_NE(Await(*player, "wave"), "");
    // One message of 100,000 bytes does end it, for the sender alone.
    rude->Send(std::string(100'000, ' '));
    EXPECT_NE(Await(*player, "del"), "");
    EXPECT_EQ(player->State(), WsState::Open);
}

TEST_F(ServerProcess, APlayerWhoStopsReadingIsDropped) {
    const auto talker = Enter(an);
    // A bare socket that is never read after joining, so what the server sends piles up.
    const Socket deaf = server.OpenRoomSocket(binh);
    deaf.Write(WsFrame{JoinPark}.FromClient());
    ASSERT_NE(Await(*talker, "add"), "");

    // Long enough to fill the buffers soon, yet below the 2,000 characters at which the rooms
    // ignore a look.
    const std::string look = Format(R"({{"t":"look","look":"{}"}})", std::string(1000, 'x'));
    std::string heard;
    ASSERT_TRUE(Eventually([&] {
        talker->Send(look);
        deaf.Write(WsFrame{.opcode = WsFrame::Pong}.FromClient());  // Alive, only not reading.
        return talker->TryRecv(heard);
    }));
    EXPECT_EQ(heard, R"({"t":"del","id":2})");
    EXPECT_EQ(talker->State(), WsState::Open);
}

}  // namespace
