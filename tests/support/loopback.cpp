/*
 * Wraps blocking TCP sockets on the loopback address, and packs and unpacks websocket frames.
 * Creating, binding, listening and connecting throw on failure, while Accept and Read answer it
 * with an empty result and Write ignores it. A Socket owns its descriptor and hands it over when
 * moved. FromServer and FromClient share one header writer, and Take cuts frames back out of a
 * buffer that the caller fills.
 */
#include "support/loopback.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <system_error>
#include <thread>
#include <utility>

namespace {

constexpr std::chrono::seconds Patience(60);
constexpr int On = 1;

// A frame's second byte: the mask flag, and the length or the size of the field that holds it.
constexpr int Masked = 0x80;
constexpr std::size_t TwoByteLength = 126;
constexpr std::size_t EightByteLength = 127;
constexpr std::size_t MaskBytes = 4;

int Checked(int result) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), "socket");
    return result;
}

int NewDescriptor() {
    return Checked(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
}

sockaddr_in AddressOf(int port) {
    return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

std::size_t LengthBytes(std::size_t code) {
    if (code < TwoByteLength) return 0;
    return code == TwoByteLength ? 2 : 8;
}

// A payload of 5 bytes has code 5 and no length field. One of 300 has code 126 and the two bytes 1
// and 44, highest first, and one of 70000 has code 127 and eight bytes.
std::string Header(const WsFrame& frame, int maskFlag) {
    const std::size_t size = frame.payload.size();
    const std::size_t code = size > UINT16_MAX ? EightByteLength : std::min(size, TwoByteLength);
    std::string header;
    header += static_cast<char>((frame.last ? 0x80 : 0) | frame.opcode);
    header += static_cast<char>(maskFlag | code);
    for (std::size_t i = LengthBytes(code); i-- > 0;) header += static_cast<char>(size >> (8 * i));
    return header;
}

}  // namespace

Socket::Socket(int descriptor) : descriptor(descriptor) {
    // Sends small writes at once instead of holding them back to join them with later ones.
    setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &On, sizeof On);
}

// The source is left with -1, so that its destructor does not close the descriptor that now
// belongs here.
Socket::Socket(Socket&& other) noexcept : descriptor(std::exchange(other.descriptor, -1)) {}

Socket::~Socket() {
    if (descriptor >= 0) close(descriptor);
}

Socket Socket::Bound() {
    Socket bound(NewDescriptor());
    // Port 0 lets the system choose a free one, which Port reads back.
    const sockaddr_in address = AddressOf(0);
    Checked(bind(bound.descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    setsockopt(bound.descriptor, SOL_SOCKET, SO_REUSEADDR, &On, sizeof On);
    return bound;
}

Socket Socket::Listening() {
    Socket listener = Bound();
    Checked(listen(listener.descriptor, SOMAXCONN));
    return listener;
}

Socket Socket::ConnectedTo(int port) {
    Socket client(NewDescriptor());
    const sockaddr_in address = AddressOf(port);
    const timeval timeout{.tv_sec = Patience.count()};
    // Only sockets made here have this limit; reads on accepted ones wait as long as it takes.
    setsockopt(client.descriptor, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    Checked(
        connect(client.descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address));
    return client;
}

int Socket::Port() const {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    Checked(getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size));
    return ntohs(address.sin_port);
}

std::optional<Socket> Socket::Accept() const {
    const int accepted = accept4(descriptor, nullptr, nullptr, SOCK_CLOEXEC);
    if (accepted < 0) return std::nullopt;
    return Socket(accepted);
}

void Socket::Shutdown() const {
    shutdown(descriptor, SHUT_RDWR);
}

void Socket::Write(std::string_view bytes) const {
    send(descriptor, bytes.data(), bytes.size(), MSG_NOSIGNAL);
}

std::string Socket::Read() const {
    char bytes[16384];
    const ssize_t count = recv(descriptor, bytes, sizeof bytes, 0);
    // A timeout or an error gives -1, which becomes no bytes, so callers cannot tell either from a
    // peer that closed.
    return {bytes, bytes + std::max<ssize_t>(count, 0)};
}

std::string Socket::ReadToEnd() const {
    std::string all;
    for (std::string piece = Read(); !piece.empty(); piece = Read()) all += piece;
    return all;
}

std::string WsFrame::FromServer() const {
    return Header(*this, 0) + payload;
}

std::string WsFrame::FromClient() const {
    return Header(*this, Masked) + std::string(MaskBytes, '\0') + payload;
}

// Leaves the bytes alone until a frame is complete, so a caller can append more and try again. In
// a masked frame of 5 bytes the mask begins at 2 and the payload at 6, and 11 bytes are removed.
std::optional<WsFrame> WsFrame::Take(std::string& bytes) {
    if (bytes.size() < 2) return std::nullopt;
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const bool masked = at(1) & Masked;
    const std::size_t code = at(1) & ~Masked;
    const std::size_t mask = 2 + LengthBytes(code);
    const std::size_t start = mask + (masked ? MaskBytes : 0);
    if (bytes.size() < start) return std::nullopt;

    std::size_t size = code < TwoByteLength ? code : 0;
    for (std::size_t i = 2; i < mask; ++i) size = size << 8 | at(i);
    // Subtracting cannot wrap, as start was checked above; adding a huge announced size to it
    // could.
    if (bytes.size() - start < size) return std::nullopt;

    WsFrame frame{bytes.substr(start, size), at(0) & 0x0f, (at(0) & 0x80) != 0};
    for (std::size_t i = 0; masked && i < size; ++i)
        frame.payload[i] ^= bytes[mask + i % MaskBytes];
    // Has to follow the unmasking, which still reads the mask from these bytes.
    bytes.erase(0, start + size);
    return frame;
}

bool Eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    // The condition is tried before the clock, so one that already holds returns without a sleep.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
