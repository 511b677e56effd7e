// The sockets. One thread runs every connection and the rooms; whatever waits for the disk or
// hashes a password is handed to a worker.

#include "server/serve.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <optional>

#include "platform/core/text.h"
#include "server/rooms/lobby.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using Steady = std::chrono::steady_clock;
using Incoming = http::request<http::string_body>;

constexpr std::size_t MaxBodyBytes = 1 << 20;
constexpr auto RequestTimeout = 30s;
constexpr auto GoodbyeTimeout = 2s;
constexpr int HashThreads = 2;
// Counts the hashes being worked on as well, so with two threads busy at most 62 wait in line.
constexpr int MaxWaitingHashes = 64;

constexpr std::size_t MaxMessageBytes = 16 << 10;
/// A game sends about five. What comes faster waits, so that nobody can flood a room.
constexpr int MaxMessagesPerSecond = 200;
/// A player who has this much unread, beyond the socket's own buffer, has stopped reading.
constexpr std::size_t MaxBacklogBytes = 256 << 10;
constexpr int SocketBufferBytes = 64 << 10;
/// A silent player is pinged after half of this.
constexpr auto SilenceTimeout = 40s;
constexpr auto Heartbeat = 100ms;

// Steady, as Lobby needs a clock that does not run backwards.
double Now() {
    return std::chrono::duration<double>(Steady::now().time_since_epoch()).count();
}

awaitable<void> SleepUntil(Steady::time_point time) {
    // A time already past ends the wait at once, which Read relies on after a slow batch.
    asio::steady_timer timer(co_await asio::this_coro::executor, time);
    co_await timer.async_wait(use_awaitable);
}

/// Runs the job on a worker, and the caller on as soon as that job is done, whatever else waits for
/// the worker. What the job throws, the caller does.
template <class Job, class Result = std::invoke_result_t<Job>>
awaitable<Result> OnWorker(asio::thread_pool& workers, Job job) {
    const auto start = [&workers](auto caller, Job job) {
        asio::post(workers, [caller = std::move(caller), job = std::move(job)]() mutable {
            std::exception_ptr error;
            std::optional<Result> result;
            try {
                result = job();
            } catch (...) {
                error = std::current_exception();
            }
            // The executor of the waiting coroutine. Posting there brings it back to the thread of
            // the sockets, so the code after a co_await on OnWorker may touch the lobby and the
            // counter without a lock.
            const auto home = asio::get_associated_executor(caller);
            asio::post(home, [caller = std::move(caller), error, result = std::move(result),
                              work = asio::make_work_guard(home)]() mutable {
                // The handler takes a result even beside an error, so Result must be
                // default-constructible.
                std::move(caller)(error, result ? std::move(*result) : Result{});
            });
        });
    };
    // With an exception_ptr first in this signature, use_awaitable rethrows one that is not null
    // and otherwise makes the co_await yield the Result.
    return asio::async_initiate<const asio::use_awaitable_t<>, void(std::exception_ptr, Result)>(
        start, use_awaitable, std::move(job));
}

/// One player's room socket.
class RoomSocket final : public Link, public std::enable_shared_from_this<RoomSocket> {
public:
    RoomSocket(tcp::socket socket, Identity account)
        : ws(std::move(socket)), guest{.link = *this, .account = std::move(account)} {
        ws.next_layer().set_option(tcp::socket::send_buffer_size(SocketBufferBytes));
        ws.set_option(websocket::stream_base::timeout{.handshake_timeout = RequestTimeout,
                                                      .idle_timeout = SilenceTimeout,
                                                      .keep_alive_pings = true});
        ws.read_message_max(MaxMessageBytes);
        ws.auto_fragment(false);
    }

    /// Lasts as long as the connection.
    awaitable<void> Run(const Incoming& upgrade, Lobby& lobby) {
        // Outside the try: until the handshake is done no message has been read, so the guest is
        // in no room and needs no Leave.
        co_await ws.async_accept(upgrade, use_awaitable);
        try {
            // Read loops for ever, so the end of the connection arrives as an exception.
            co_await Read(lobby);
        } catch (const std::exception&) {
            Drop();
        }
        // The rooms hold plain pointers to guest, so they must let go of it while this object
        // still exists.
        lobby.Leave(guest);
    }

    void Send(const std::string& message) override {
        // Rooms may go on sending to a guest whose socket has been dropped but whose pending read
        // has not failed yet.
        if (!ws.next_layer().is_open()) return;
        backlogBytes += message.size();
        if (backlogBytes > MaxBacklogBytes) return Drop();

        outbox.push_back(message);
        // Only one write may be under way at a time. A queue of one means that none was; otherwise
        // Written will get to this message.
        if (outbox.size() == 1) WriteNext();
    }

private:
    awaitable<void> Read(Lobby& lobby) {
        beast::flat_buffer buffer;
        while (true) {
            // Taken before the batch, so the pause lasts only for what is left of the second: 200
            // messages in 0.3 s are followed by a wait of 0.7 s.
            const Steady::time_point nextSecond = Steady::now() + 1s;
            for (int i = 0; i < MaxMessagesPerSecond; ++i) {
                co_await ws.async_read(buffer, use_awaitable);
                lobby.Receive(guest, beast::buffers_to_string(buffer.data()), Now());
                // async_read appends, so without this the next message would follow the last in
                // one text.
                buffer.clear();
            }
            co_await SleepUntil(nextSecond);
        }
    }

    void WriteNext() {
        // The text has to stay in place until Written: appending to a deque leaves its elements
        // where they are. The shared pointer keeps this object alive for the same time.
        ws.async_write(asio::buffer(outbox.front()),
                       beast::bind_front_handler(&RoomSocket::Written, shared_from_this()));
    }

    void Written(beast::error_code error, std::size_t) {
        if (error) return Drop();

        backlogBytes -= outbox.front().size();
        outbox.pop_front();
        if (!outbox.empty()) WriteNext();
    }

    /// The pending read then fails, which takes the player out of the room.
    void Drop() {
        beast::error_code ignored;
        ws.next_layer().close(ignored);
    }

    websocket::stream<tcp::socket, false> ws;
    Guest guest;
    /// The front is being written.
    std::deque<std::string> outbox;
    std::size_t backlogBytes = 0;
};

// Moves the body out but leaves the headers, which AnswerRequests still reads for the upgrade and
// for keep-alive.
ApiRequest ToApi(Incoming& request) {
    return {.method = std::string(request.method_string()),
            .target = std::string(request.target()),
            .authorization = std::string(request[http::field::authorization]),
            .body = std::move(request.body())};
}

/// The next request; nothing when the peer has left. Throws a `Refusal` at what is not HTTP.
awaitable<std::optional<Incoming>> ReadRequest(beast::tcp_stream& stream,
                                               beast::flat_buffer& buffer) {
    // A parser serves one message. Bytes that came after it stay in buffer for the next call.
    http::request_parser<http::string_body> parser;
    parser.body_limit(MaxBodyBytes);
    beast::error_code error;
    stream.expires_after(RequestTimeout);
    co_await http::async_read(stream, buffer, parser, asio::redirect_error(use_awaitable, error));

    if (!error) co_return parser.release();
    // No byte of a request arrived: the peer closed or stayed idle past the timeout, and there is
    // nothing to reply to.
    if (!parser.got_some()) co_return std::nullopt;
    if (error == http::error::body_limit || error == http::error::header_limit) {
        throw Refusal{Status::TooLarge, "Dữ liệu gửi lên quá lớn."};
    }
    throw Refusal{Status::BadRequest, "Yêu cầu không hợp lệ."};
}

awaitable<void> WriteReply(beast::tcp_stream& stream, ApiReply reply, bool keepAlive) {
    http::response<http::string_body> response;
    response.result(static_cast<unsigned>(reply.status));
    response.set(http::field::content_type, std::string(reply.contentType));
    // Keeps a cache from answering with an old reply, such as the status of an order paid since.
    response.set(http::field::cache_control, "no-store");
    response.keep_alive(keepAlive);
    response.body() = std::move(reply.body);
    // Sets the content length from the body, so it comes after the body is in place.
    response.prepare_payload();
    stream.expires_after(RequestTimeout);
    co_await http::async_write(stream, response, use_awaitable);
}

/// Closing a socket with unread data resets it, and the peer would never see its refusal.
awaitable<void> DiscardUnread(beast::tcp_stream& stream) {
    stream.socket().shutdown(tcp::socket::shutdown_send);
    // Set once for all the reads below, which therefore end by an exception after two seconds at
    // the latest; that also ends the connection's coroutine.
    stream.expires_after(GoodbyeTimeout);
    std::array<char, 4096> unread;
    while (true) co_await stream.async_read_some(asio::buffer(unread), use_awaitable);
}

tcp::endpoint EndpointOf(const std::string& listen) {
    // The last colon, because an IPv6 address has its own: "[::1]:8080" gives ::1 and 8080.
    const std::size_t colon = listen.rfind(':');
    const std::string host = Replace(Replace(listen.substr(0, colon), "[", ""), "]", "");
    const int port = ParseInt(listen.substr(colon + 1)).value_or(-1);
    beast::error_code error;
    const asio::ip::address address = asio::ip::make_address(host, error);
    // Host names fail here too, as make_address takes numeric addresses only. Port 0 is let
    // through, and LocalUrl then shows the port that the system chose.
    if (error || port < 0 || port > UINT16_MAX) {
        throw std::runtime_error("--listen takes an address and a port, such as 127.0.0.1:8080");
    }
    return {address, static_cast<std::uint16_t>(port)};
}

/// A failed socket throws, which ends the routine of its connection and nothing else.
class Server {
public:
    // Members are built in the order of their declaration. The acceptor is bound before api is
    // made, so WithPublicUrl can already ask it for the real port.
    explicit Server(const ServerOptions& options)
        : database(options.dataDir + "/" + Database::FileName),
          acceptor(io, EndpointOf(options.listen)),
          api(accounts, orders, WithPublicUrl(options.api)) {}

    void Run() {
        asio::signal_set signals(io, SIGINT, SIGTERM);
        // Makes run return without waiting for open connections.
        signals.async_wait([this](beast::error_code, int) { io.stop(); });
        asio::co_spawn(io, Accept(), asio::detached);
        asio::co_spawn(io, KeepTime(), asio::detached);

        std::printf("Listening on %s\n", LocalUrl().c_str());
        std::fflush(stdout);
        // The calling thread alone runs io, so the lobby, the sockets and waitingHashes need no
        // lock.
        io.run();
    }

private:
    std::string LocalUrl() const {
        const tcp::endpoint local = acceptor.local_endpoint();
        const std::string host = local.address().to_string();
        return Format("http://{}:{}", local.address().is_v6() ? "[" + host + "]" : host,
                      local.port());
    }

    ApiOptions WithPublicUrl(ApiOptions options) const {
        if (options.publicUrl.empty()) options.publicUrl = LocalUrl();
        return options;
    }

    awaitable<void> KeepTime() {
        while (true) {
            co_await SleepUntil(Steady::now() + Heartbeat);
            lobby.Expire(Now());
        }
    }

    awaitable<void> Accept() {
        while (true) {
            beast::error_code error;
            // An error is taken as a value, since a throw would end this loop and with it all new
            // connections.
            tcp::socket socket =
                co_await acceptor.async_accept(asio::redirect_error(use_awaitable, error));
            if (error) {
                co_await SleepUntil(Steady::now() + Heartbeat);  // Out of sockets, most likely.
            } else {
                asio::co_spawn(io, Converse(std::move(socket)), asio::detached);
            }
        }
    }

    awaitable<void> Converse(tcp::socket socket) {
        socket.set_option(tcp::no_delay(true));
        beast::tcp_stream stream(std::move(socket));
        // Carries the refusal out of the handler, where co_await is not allowed.
        ApiReply lastWord;
        try {
            co_return co_await AnswerRequests(stream);
        } catch (const Refusal& refusal) {
            lastWord = ApiReply::Of(refusal);
        }
        co_await WriteReply(stream, lastWord, false);
        co_await DiscardUnread(stream);
    }

    awaitable<void> AnswerRequests(beast::tcp_stream& stream) {
        // Outlives the single request, because it may already hold the start of the next.
        beast::flat_buffer buffer;
        while (true) {
            std::optional<Incoming> incoming = co_await ReadRequest(stream, buffer);
            if (!incoming) co_return;

            const ApiRequest request = ToApi(*incoming);
            if (request.Path() == "/ws" && websocket::is_upgrade(*incoming)) {
                // Comes before the upgrade is accepted, so a refusal thrown here still reaches the
                // peer as a plain HTTP reply.
                const Identity account = co_await OnWorker(
                    store, [&] { return accounts.Identify(request.Query("token")); });
                // Shared, because a write under way may outlast Run.
                const auto player = std::make_shared<RoomSocket>(stream.release_socket(), account);
                co_return co_await player->Run(*incoming, lobby);
            }

            const ApiReply reply = co_await Answer(request);
            co_await WriteReply(stream, reply, incoming->keep_alive());
            if (!incoming->keep_alive()) co_return;
        }
    }

    awaitable<ApiReply> Answer(const ApiRequest& request) {
        const auto handle = [&] { return api.Handle(request); };
        if (!Api::HashesPassword(request)) co_return co_await OnWorker(store, handle);
        if (waitingHashes >= MaxWaitingHashes) {
            throw Refusal{Status::TooManyRequests, "Máy chủ đang đông. Thử lại sau ít phút nhé."};
        }
        ++waitingHashes;
        ApiReply reply = co_await OnWorker(hashers, handle);
        // Reached after errors too, since Handle turns them into replies.
        --waitingHashes;
        co_return reply;
    }

    // The workers come last, so that they have stopped before anything that they use goes away.
    Database database;
    Accounts accounts{database};
    Orders orders{database};
    Lobby lobby;
    asio::io_context io;
    tcp::acceptor acceptor;
    Api api;
    int waitingHashes = 0;
    asio::thread_pool store{1};
    // Registering and logging in run here beside the store, so Api and Accounts can be in use on
    // three threads at once.
    asio::thread_pool hashers{HashThreads};
};

}  // namespace

void Serve(const ServerOptions& options) {
    // Stays outside the try, whose handler puts the listening address in front of the message.
    std::filesystem::create_directories(options.dataDir);
    try {
        Server(options).Run();
    } catch (const beast::system_error& error) {
        throw std::runtime_error(Format("{}: {}", options.listen, error.code().message()));
    }
}
