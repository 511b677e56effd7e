#pragma once

#include <memory>
#include <string>

enum class WsState { Connecting = 0, Open = 1, Closed = 3 };

/// One websocket connection, polled from the main thread. No call waits for the network.
class IWs {
public:
    virtual ~IWs() = default;

    /// Every failure shows as `Closed`, which is final.
    virtual WsState State() const = 0;
    /// Queues one text message. Dropped unless the state is `Open`.
    virtual void Send(std::string message) = 0;
    /// Takes the oldest whole message received, also after the peer has closed; false for none.
    virtual bool TryRecv(std::string& message) = 0;
    /// Ends the connection at once, without a close handshake. Unsent messages are lost.
    virtual void Close() = 0;
};

/// Connects on a thread of its own, from construction on; one object serves one attempt. A "wss://"
/// server needs a certificate for its host name that the system trusts. Destroying it closes it.
class NativeWs final : public IWs {
public:
    /// A longer message closes the connection.
    static constexpr std::size_t MaxMessageBytes = 1 << 20;

    explicit NativeWs(std::string url);
    ~NativeWs() override;

    WsState State() const override;
    void Send(std::string message) override;
    bool TryRecv(std::string& message) override;
    void Close() override;

private:
    class Connection;

    std::unique_ptr<Connection> connection;
};
