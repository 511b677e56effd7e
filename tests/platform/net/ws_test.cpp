/*
 * Drives a websocket client against scripted servers on this machine, from the handshake to
 * destruction at awkward moments. The client works in the background, so the tests poll its state,
 * and use atomics or Peer::Finish to keep in step with the server's thread. Refusals, broken
 * addresses and oversized messages all show as the Closed state. A replacement for the system's
 * name look-up, at the end, makes one host hang on demand.
 */
#include "platform/net/ws.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <netdb.h>

#include <atomic>

#include "platform/core/text.h"
#include "platform/net/peer.h"

namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr std::string_view HangingHost = "hangs.invalid";
std::atomic<bool> lookupHangs = false;

// State changes happen on another thread, so this keeps asking instead of checking once.
bool Reaches(const IWs& ws, WsState state) {
    return Eventually([&] { return ws.State() == state; });
}

std::vector<std::string> Received(IWs& ws) {
    std::vector<std::string> messages;
    // Takes messages until none is waiting; it does not wait for later ones.
    for (std::string message; ws.TryRecv(message);) messages.push_back(message);
    return messages;
}

// Waits for the client to leave after the close frame, so the server does not drop the connection
// first.
void Greet(Wire& wire) {
    wire.Upgrade();
    wire.Write(WsFrame{"hello"});
    wire.Write(WsFrame{.opcode = WsFrame::Close});
    wire.AwaitHangup();
}

TEST(NativeWs, SendsInOrderAndOnlyWhileOpen) {
    std::atomic<bool> mayOpen = false;
    std::string request;
    // At 100,000 bytes this message is over the 65,535 that a frame's 16-bit length can express,
    // so the long form is covered too.
    std::vector<std::string> sent = {std::string(100'000, 'x')};
    std::vector<std::string> arrived;
    for (int i = 0; i < 500; ++i) sent.push_back(Format("lần {}", i));
    Peer peer([&](Wire& wire) {
        // Holds back the handshake until the test has seen Connecting and tried to send.
        mayOpen.wait(false);
        request = wire.Upgrade();
        while (arrived.size() < sent.size()) arrived.push_back(wire.ReadFrame().payload);
    });

    NativeWs ws(peer.Url() + "/ws?token=a%2Bb");
    EXPECT_EQ(ws.State(), WsState::Connecting);
    // Dropped and not queued: the comparison of arrived with sent would fail if it turned up
    // later.
    ws.Send("too early");
    mayOpen = true;
    mayOpen.notify_one();
    ASSERT_TRUE(Reaches(ws, WsState::Open));
    for (const std::string& message : sent) ws.Send(message);

    // Joins the script's thread, which makes request and arrived ready to be read.
    peer.Finish();
    EXPECT_THAT(request, StartsWith("GET /ws?token=a%2Bb HTTP/1.1"));
    EXPECT_TRUE(arrived == sent);
    EXPECT_TRUE(Reaches(ws, WsState::Closed));
}

TEST(NativeWs, AssemblesFragmentsAnswersPingsAndKeepsWhatCameBeforeTheClose) {
    const std::string half(20'000, 'a');
    WsFrame answer;
    Peer peer([&](Wire& wire) {
        wire.Upgrade();
        wire.Write(WsFrame{.payload = half, .last = false});
        // A control frame may come between the parts of a message, and must neither end it nor
        // become part of it.
        wire.Write(WsFrame{"there?", WsFrame::Ping});
        wire.Write(WsFrame{half, WsFrame::Continuation});
        wire.Write(WsFrame{"Xin chào", WsFrame::Binary});
        answer = wire.ReadFrame();
        wire.Write(WsFrame{.opcode = WsFrame::Close});
        wire.AwaitHangup();
    });

    NativeWs ws(peer.Url());
    ASSERT_TRUE(Reaches(ws, WsState::Closed));
    // Two messages of three data frames: the halves joined to 40,000 characters, then the binary
    // one. Both remain readable after the connection has closed.
    EXPECT_THAT(Received(ws), ElementsAre(half + half, "Xin chào"));
    // Comes before Finish, because the script being joined waits for the client to hang up.
    ws.Close();
    peer.Finish();
    EXPECT_EQ(answer.opcode, WsFrame::Pong);
}

TEST(NativeWs, AMessageOverTheLimitClosesTheConnection) {
    const std::string longest(NativeWs::MaxMessageBytes, 'a');
    const Peer peer([&](Wire& wire) {
        wire.Upgrade();
        wire.Write(WsFrame{longest});
        // The first message is exactly at the limit and gets through. This one reaches the limit
        // with its first part and passes it by one byte with the second, so the limit must count
        // the assembled message and not the single frame.
        wire.Write(WsFrame{.payload = longest, .last = false});
        wire.Write(WsFrame{"a", WsFrame::Continuation});
        wire.AwaitHangup();
    });

    NativeWs ws(peer.Url());
    ASSERT_TRUE(Reaches(ws, WsState::Closed));
    EXPECT_TRUE(Received(ws) == std::vector{longest});
}

TEST(NativeWs, EveryFailureToConnectEndsClosed) {
    const Socket deadPort = Socket::Bound();
    // Gives a proper HTTP answer that is not the switch to websocket.
    const Peer refusing([](Wire& wire) {
        wire.ReadRequest();
        wire.Write("HTTP/1.1 401 Unauthorized\r\nContent-Length: 0\r\n\r\n");
        wire.AwaitHangup();
    });
    const std::string urls[] = {"",
                                "ws://",
                                "ws://[",
                                "http://127.0.0.1",
                                "ws://127.0.0.1:port",
                                Format("ws://127.0.0.1:{}", deadPort.Port()),
                                refusing.Url()};
    for (const std::string& url : urls) EXPECT_TRUE(Reaches(NativeWs(url), WsState::Closed)) << url;
}

TEST(NativeWs, CloseCutsAHandshakeThatIsNeverAnswered) {
    std::atomic<bool> asked = false;
    Peer peer([&](Wire& wire) {
        wire.ReadRequest();
        asked = true;
        wire.AwaitHangup();
    });

    NativeWs ws(peer.Url());
    // Makes sure that the client has sent its request and is waiting for the reply when Close is
    // called.
    ASSERT_TRUE(Eventually([&] { return asked.load(); }));
    ws.Close();
    // Checked without polling: Close has to take effect before it returns.
    EXPECT_EQ(ws.State(), WsState::Closed);
    peer.Finish();
}

TEST(NativeWs, DoesNotWaitForANameThatNeverResolves) {
    const NativeWs ws(Format("wss://{}", HangingHost));
    // From here the look-up is stuck for good, so the test can end only if destroying the client
    // does not wait for it.
    ASSERT_TRUE(Eventually([] { return lookupHangs.load(); }));
    EXPECT_EQ(ws.State(), WsState::Connecting);
}

TEST(NativeWs, CanBeDestroyedAtAnyMoment) {
    const Certificate certificate("IP:127.0.0.1");
    certificate.Trust();
    const auto chatter = [](Wire& wire) {
        wire.Upgrade();
        while (wire.ReadFrame().opcode != WsFrame::Close) wire.Write(WsFrame{"echo"});
    };
    // Each round sends one message more, with a pause after each, so destruction moves from right
    // after construction to at least 99 * 20 = 1,980 microseconds later. Odd rounds use TLS. The
    // client is declared last and so goes before its server.
    for (int round = 0; round < 100; ++round) {
        const bool secure = round % 2;
        const Peer peer(chatter, secure ? &certificate : nullptr);
        NativeWs ws(peer.Url(secure ? "wss://127.0.0.1" : "ws://127.0.0.1"));
        for (int i = 0; i < round; ++i) {
            ws.Send("ping");
            usleep(20);
        }
    }
}

TEST(NativeWsDeathTest, TheProgramMayExitInTheMiddleOfAConnection) {
    // Runs the death test in a freshly started process instead of forking one that may have
    // threads running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto connectAndExit = [] {
        // Static objects are destroyed during exit, so the client is torn down then, after the
        // listener that was made later.
        static std::unique_ptr<IWs> ws;
        static const Socket listener = Socket::Listening();
        ws = std::make_unique<NativeWs>(Format("wss://127.0.0.1:{}", listener.Port()));
        // Waits for the client's first bytes and never answers them, which leaves it in the middle
        // of the TLS handshake.
        listener.Accept()->Read();
        std::exit(0);
    };
    EXPECT_EXIT(connectAndExit(), testing::ExitedWithCode(0), "");
}

TEST(NativeWs, NeedsATrustedCertificateForTheHost) {
    const struct {
        const char *issuedFor, *address;
        bool trusted, accepted;
    } cases[] = {
        {"DNS:localhost", "wss://localhost", true, true},
        {"IP:127.0.0.1", "wss://127.0.0.1", true, true},
        {"DNS:localhost", "wss://localhost", false, false},
        {"DNS:other.example", "wss://localhost", true, false},
        {"IP:127.0.0.2", "wss://127.0.0.1", true, false},
    };
    for (const auto& [issuedFor, address, trusted, accepted] : cases) {
        const Certificate certificate(issuedFor);
        const Certificate another(issuedFor);
        (trusted ? certificate : another).Trust();
        const Peer peer(Greet, &certificate);

        NativeWs ws(peer.Url(address));
        ASSERT_TRUE(Reaches(ws, WsState::Closed));
        // Accepted and refused connections both end Closed; the greeting is what tells them apart.
        EXPECT_EQ(Received(ws).size(), accepted ? 1 : 0) << issuedFor;
    }
}

}  // namespace

/// Stands in for the system's look-up in this program, to have one name that never resolves.
extern "C" int getaddrinfo(const char* host, const char* port, const addrinfo* wanted,
                           addrinfo** result) {
    // A signal handler makes pause return, so the loop goes back to waiting and the call never
    // completes.
    while (host && host == HangingHost) {
        lookupHangs = true;
        pause();
    }
    // RTLD_NEXT passes over this definition and finds the system's own, once, for all other hosts.
    static const auto real = reinterpret_cast<decltype(&getaddrinfo)>(dlsym(RTLD_NEXT, __func__));
    return real(host, port, wanted, result);
}
