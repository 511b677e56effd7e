// Fills a real server with walking players over loopback, and measures how long a position takes
// from one player's socket to the others'.

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "bench/bench.h"
#include "catalog/config.h"
#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "server/json_object.h"
#include "server/rooms/gym_room.h"
#include "server/store/accounts.h"
#include "support/test_server.h"

namespace {

using Steady = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr int Players = 500;
constexpr int PositionsPerSecond = 5;
constexpr int Seconds = 10;
constexpr double BudgetMilliseconds = 20;

// 500 * 5 * 10 = 25,000 sent in all.
constexpr int Positions = Players * PositionsPerSecond * Seconds;
/// Every room is full, which is the most that this many players can cause.
constexpr int Relays = Positions * (GymRoom::Capacity - 1);
// One position every 400 microseconds from the crowd as a whole, so the load is even and not a
// burst five times a second.
constexpr std::chrono::microseconds Spacing(1'000'000 / (Players * PositionsPerSecond));
// How long relays may still arrive after the sending should have ended.
constexpr std::chrono::seconds Grace(5);

/// Straight into the database: hashing this many passwords at full cost would take a minute.
std::vector<std::string> RegisterPlayers(const std::string& dataDir) {
    Database database(dataDir + "/" + Database::FileName);
    Accounts accounts(database, Secrets::Cost::Cheap);
    std::vector<std::string> tokens;
    for (int i = 0; i < Players; ++i) {
        // The index padded to eight digits makes each login different: player 7 gets 0900000007.
        const Credentials credentials{Format("09{:08}", i), TestServer::Password};
        const Profile profile{.name = "Khách", .birthYear = 1990, .birthMonth = 1, .birthDay = 1};
        tokens.push_back(accounts.Register(credentials, profile).token);
    }
    return tokens;
}

// All the players in one thread. `sockets`, `watched` and `unread` are indexed by player, and
// `sentAt` by the serial number of a position, which is how an arrival finds its time of sending.
class Crowd {
public:
    Crowd(const TestServer& server, const std::vector<std::string>& tokens) : unread(Players) {
        for (int i = 0; i < Players; ++i) {
            const Socket& socket = sockets.emplace_back(server.OpenRoomSocket(tokens[i]));
            watched.push_back({.fd = socket.Descriptor(), .events = POLLIN});
            // Deals the players out to the gyms in turn, so that the numbers differ by one at
            // most.
            const VenueDef& venue = Config::Venues[i % Count(Config::Venues)];
            Send(i, Message("join").Add("venue", venue.id));
            // Kept and not thrown away, as it may end inside a frame that later bytes complete.
            unread[i] = socket.Read();
        }
    }

    /// The milliseconds that each relayed position took. Those that were lost are missing.
    std::vector<double> Walk() {
        const Steady::time_point start = Steady::now();
        // 25,000 * 400 us is 10 seconds, so with the grace it gives up after 15.
        const Steady::time_point end = start + Positions * Spacing + Grace;
        while (Count(delays) < Relays && Steady::now() < end) {
            // Due times count from the start and not from the last sending. After a slow round of
            // reading, the overdue positions go out together and the average rate holds.
            while (Count(sentAt) < Positions && Steady::now() >= start + Count(sentAt) * Spacing) {
                SendPosition();
            }
            ReadArrivals();
        }
        return delays;
    }

private:
    void Send(int player, const JsonObject& message) {
        sockets[player].Write(WsFrame{message.Text()}.FromClient());
    }

    /// The position spells its own serial number: z is the round and x the player.
    void SendPosition() {
        // Serial number 1234 is player 234 in round 2. Both are worked out before `sentAt` grows,
        // which would change them.
        const int player = Count(sentAt) % Players;
        const int round = Count(sentAt) / Players;
        // Noted before the write, so the delay includes the time spent sending.
        sentAt.push_back(Steady::now());
        Send(player, Message("pos").Add("x", player).Add("z", round).Add("ry", 123.456f));
    }

    void ReadArrivals() {
        // Waits a millisecond at most, so that the next positions are not held up when nothing
        // arrives.
        poll(watched.data(), watched.size(), 1);
        for (int i = 0; i < Players; ++i) {
            if (!watched[i].revents) continue;
            // TCP keeps no message boundaries: one read may bring several frames or part of one,
            // and the rest waits here for the next.
            unread[i] += sockets[i].Read();
            while (const auto frame = WsFrame::Take(unread[i])) Arrived(i, *frame);
        }
    }

    void Arrived(int player, const WsFrame& frame) {
        if (frame.opcode == WsFrame::Ping) {
            // WebSocket asks for a pong with the ping's own payload.
            sockets[player].Write(WsFrame{frame.payload, WsFrame::Pong}.FromClient());
        }
        int sender = 0;
        int round = 0;
        // Skips the id and reads the serial number's two parts. It depends on the order of the
        // fields and on there being no spaces; a message that does not yield both numbers is
        // ignored.
        const char* pattern = R"({"t":"pos","id":%*d,"x":%d,"z":%d)";
        if (std::sscanf(frame.payload.c_str(), pattern, &sender, &round) != 2) return;
        // Puts the serial number together again: round 2 of player 234 is 2 * 500 + 234 = 1234.
        delays.push_back(Milliseconds(Steady::now() - sentAt.at(round * Players + sender)).count());
    }

    std::vector<Socket> sockets;
    std::vector<pollfd> watched;
    std::vector<std::string> unread;
    std::vector<Steady::time_point> sentAt;
    std::vector<double> delays;
};

void MeasureRelay() {
    TestServer server;
    // The server is down while the accounts are written straight to its database, and finds them
    // there when it starts.
    server.Kill();
    const std::vector<std::string> tokens = RegisterPlayers(server.DataDir());
    server.Start();

    std::vector<double> delays = Crowd(server, tokens).Walk();
    // What has not arrived by the deadline counts as lost, as do relays that a room short of
    // players would not cause.
    Report("Positions lost", Relays - Count(delays), "", 0);
    // The percentiles below need at least one value.
    if (delays.empty()) return;

    std::sort(delays.begin(), delays.end());
    Report("Relay time, median", delays[delays.size() / 2], "ms");
    Report("Relay time, 99th percentile", delays[delays.size() * 99 / 100], "ms",
           BudgetMilliseconds);
}

const Topic relay("Rooms: 500 players, five positions a second each", MeasureRelay);

}  // namespace
