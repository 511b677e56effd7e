#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// A blocking TCP socket on 127.0.0.1, for saying what no well-behaved client or server would.
class Socket {
public:
    /// Holds a free port. Connections to it are refused until somebody listens there.
    static Socket Bound();
    static Socket Listening();
    static Socket ConnectedTo(int port);

    Socket(Socket&& other) noexcept;
    ~Socket();

    int Port() const;
    int Descriptor() const { return descriptor; }
    /// Nothing once `Shutdown` was called.
    std::optional<Socket> Accept() const;
    /// Ends the calls that other threads are blocked in.
    void Shutdown() const;

    void Write(std::string_view bytes) const;
    /// The next bytes to arrive; none when the peer has gone, or is a server silent for a minute.
    std::string Read() const;
    std::string ReadToEnd() const;

private:
    explicit Socket(int descriptor);

    int descriptor;
};

/// One websocket frame as it is on the wire.
struct WsFrame {
    enum Opcode { Continuation = 0, Text = 1, Binary = 2, Close = 8, Ping = 9, Pong = 10 };

    std::string payload;
    int opcode = Text;
    bool last = true;

    std::string FromServer() const;
    std::string FromClient() const;
    /// Removes the first frame from the bytes, once all of it is there.
    static std::optional<WsFrame> Take(std::string& bytes);
};

/// Polls in real time, for what another thread or process does. False after a minute.
[[nodiscard]] bool Eventually(const std::function<bool()>& condition);
