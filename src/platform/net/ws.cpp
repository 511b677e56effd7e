#include "platform/net/ws.h"

#include <netdb.h>

#include <atomic>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using namespace std::chrono_literals;
using asio::awaitable;
using asio::use_awaitable;
using asio::ip::tcp;
using Endpoints = std::vector<tcp::endpoint>;
using PlainSocket = websocket::stream<beast::tcp_stream, false>;
using SecureSocket = websocket::stream<beast::ssl_stream<beast::tcp_stream>, false>;

constexpr auto ConnectTimeout = 20s;
/// The silence after which the server is pinged. As much again without an answer closes.
constexpr auto KeepAlive = 20s;
constexpr std::size_t ReceiveBufferBytes = 16384;

// A connection may still be at work while the program exits, so OpenSSL must not tear itself down.
// Only the first call into it can ask for that, hence before main.
[[maybe_unused]] const int OpenSslStays = OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);

struct Address {
    bool secure = false;
    /// The host and the port as the address has them.
    std::string authority;
    std::string host;
    std::string port;
    std::string target;
};

Address ParseAddress(std::string_view url) {
    Address address{.secure = url.starts_with("wss://")};
    if (!address.secure && !url.starts_with("ws://")) throw std::invalid_argument("no ws address");

    url.remove_prefix(url.find("//") + 2);
    address.authority = url.substr(0, url.find_first_of("/?"));
    address.target = url.substr(address.authority.size());
    if (!address.target.starts_with('/')) address.target.insert(0, "/");

    std::string_view host = address.authority;
    address.port = address.secure ? "443" : "80";
    if (const auto colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
        address.port = host.substr(colon + 1);
        host = host.substr(0, colon);
    }
    address.host = host.starts_with('[') ? host.substr(1, host.size() - 2) : host;
    return address;
}

Endpoints AskNameService(const Address& address) {
    const addrinfo wanted{.ai_flags = AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* list = nullptr;
    if (getaddrinfo(address.host.c_str(), address.port.c_str(), &wanted, &list) != 0) return {};

    Endpoints endpoints;
    for (const addrinfo* entry = list; entry; entry = entry->ai_next) {
        std::memcpy(endpoints.emplace_back().data(), entry->ai_addr, entry->ai_addrlen);
    }
    freeaddrinfo(list);
    return endpoints;
}

/// The system's look-up cannot be interrupted, so it gets a thread that nobody has to wait for.
/// Empty when the name is unknown or the stop came first.
Endpoints Resolve(const Address& address, std::stop_token stop) {
    struct Lookup {
        std::mutex mutex;
        std::condition_variable_any finished;
        std::optional<Endpoints> result;
    };
    const auto lookup = std::make_shared<Lookup>();
    std::thread([lookup, address] {
        Endpoints endpoints = AskNameService(address);
        const std::lock_guard lock(lookup->mutex);
        lookup->result = std::move(endpoints);
        lookup->finished.notify_one();
    }).detach();

    std::unique_lock lock(lookup->mutex);
    lookup->finished.wait(lock, stop, [&] { return lookup->result.has_value(); });
    return lookup->result.value_or(Endpoints());
}

/// Has the handshake fail unless the certificate is trusted and was issued for that host.
void ExpectHost(SSL* tls, const std::string& host) {
    SSL_set_verify(tls, SSL_VERIFY_PEER, nullptr);
    if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(tls), host.c_str())) return;
    if (!SSL_set1_host(tls, host.c_str()) || !SSL_set_tlsext_host_name(tls, host.c_str())) {
        throw std::invalid_argument("no host name");
    }
}

}  // namespace

/// The threads meet at `state`, at the inbox and at what is posted to `io`. All else is the
/// connection thread's own.
class NativeWs::Connection {
public:
    explicit Connection(std::string url)
        : thread([this, url = std::move(url)](std::stop_token stop) { Run(url, stop); }) {}

    WsState State() const { return state; }

    void Send(std::string message) {
        if (state != WsState::Open) return;

        asio::post(io, [this, message = std::move(message)]() mutable {
            outbox.push_back(std::move(message));
            signal.cancel();
        });
    }

    bool TryRecv(std::string& message) {
        const std::lock_guard lock(inboxMutex);
        if (inbox.empty()) return false;

        message = std::move(inbox.front());
        inbox.pop_front();
        return true;
    }

    void Close() {
        state = WsState::Closed;
        thread.request_stop();
    }

private:
    void Run(const std::string& url, std::stop_token stop) {
        const std::stop_callback interrupt(stop, [this] { io.stop(); });
        try {
            const Address address = ParseAddress(url);
            const Endpoints endpoints = Resolve(address, stop);
            if (!endpoints.empty()) RunSocket(address, endpoints);
        } catch (const std::exception&) {
            // The state tells all there is to tell.
        }
        state = WsState::Closed;
    }

    void RunSocket(const Address& address, const Endpoints& endpoints) {
        if (!address.secure) {
            PlainSocket ws(io);
            return Drive(ws, address, endpoints);
        }

        asio::ssl::context tls(asio::ssl::context::tls_client);
        SSL_CTX_set_min_proto_version(tls.native_handle(), TLS1_2_VERSION);
        tls.set_default_verify_paths();
        SecureSocket ws(io, tls);
        ExpectHost(ws.next_layer().native_handle(), address.host);
        Drive(ws, address, endpoints);
    }

    template <class Socket>
    void Drive(Socket& ws, const Address& address, const Endpoints& endpoints) {
        Start(Converse(ws, address, endpoints));
        io.run();
        beast::get_lowest_layer(ws).close();  // An abandoned operation would keep it open.
    }

    /// The connection ends with the first of its loops that does.
    void Start(awaitable<void> loop) {
        asio::co_spawn(io, std::move(loop), [this](std::exception_ptr) { io.stop(); });
    }

    template <class Socket>
    awaitable<void> Converse(Socket& ws, const Address& address, const Endpoints& endpoints) {
        beast::tcp_stream& stream = beast::get_lowest_layer(ws);
        stream.expires_after(ConnectTimeout);
        co_await stream.async_connect(endpoints, use_awaitable);
        stream.socket().set_option(tcp::no_delay(true));
        if constexpr (std::is_same_v<Socket, SecureSocket>) {
            co_await ws.next_layer().async_handshake(asio::ssl::stream_base::client, use_awaitable);
        }
        stream.expires_never();

        ws.set_option(websocket::stream_base::timeout{.handshake_timeout = ConnectTimeout,
                                                      .idle_timeout = 2 * KeepAlive,
                                                      .keep_alive_pings = true});
        ws.auto_fragment(false);
        co_await ws.async_handshake(address.authority, address.target, use_awaitable);

        WsState expected = WsState::Connecting;
        if (!state.compare_exchange_strong(expected, WsState::Open)) co_return;
        Start(SendLoop(ws));
        co_await ReceiveLoop(ws);
    }

    // Left to itself, the socket would answer a close frame or an overlong message by waiting for
    // the server to hang up.
    template <class Socket>
    awaitable<void> ReceiveLoop(Socket& ws) {
        ws.read_message_max(0);
        ws.control_callback([this](websocket::frame_type frame, beast::string_view) {
            if (frame == websocket::frame_type::close) state = WsState::Closed;
        });

        beast::flat_buffer buffer;
        while (true) {
            co_await ws.async_read_some(buffer, ReceiveBufferBytes, use_awaitable);
            if (buffer.size() > MaxMessageBytes) co_return;
            if (!ws.is_message_done()) continue;

            Deliver(beast::buffers_to_string(buffer.data()));
            buffer.clear();
        }
    }

    void Deliver(std::string message) {
        const std::lock_guard lock(inboxMutex);
        inbox.push_back(std::move(message));
    }

    template <class Socket>
    awaitable<void> SendLoop(Socket& ws) {
        while (true) {
            for (; !outbox.empty(); outbox.pop_front()) {
                co_await ws.async_write(asio::buffer(outbox.front()), use_awaitable);
            }
            beast::error_code woken;
            co_await signal.async_wait(asio::redirect_error(use_awaitable, woken));
        }
    }

    std::atomic<WsState> state = WsState::Connecting;
    std::mutex inboxMutex;
    std::deque<std::string> inbox;
    std::deque<std::string> outbox;
    asio::io_context io;
    /// Wakes the send loop: it never expires, and each message queued cancels its wait.
    asio::steady_timer signal{io, asio::steady_timer::time_point::max()};
    /// Last, so that it is stopped and joined first. It waits for nothing that a stop does not end.
    std::jthread thread;
};

NativeWs::NativeWs(std::string url) : connection(std::make_unique<Connection>(std::move(url))) {}

NativeWs::~NativeWs() = default;

WsState NativeWs::State() const {
    return connection->State();
}

void NativeWs::Send(std::string message) {
    connection->Send(std::move(message));
}

bool NativeWs::TryRecv(std::string& message) {
    return connection->TryRecv(message);
}

void NativeWs::Close() {
    connection->Close();
}
