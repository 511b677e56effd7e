#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <thread>

#include "support/loopback.h"
#include "support/temp_data.h"

struct ssl_st;

/// A new self-signed certificate.
class Certificate {
public:
    /// Issued for "DNS:localhost" or "IP:127.0.0.1", say.
    explicit Certificate(const std::string& subject);

    /// Makes it this process's trusted root, by OpenSSL's environment variable.
    void Trust() const;
    /// Holds the certificate and its key.
    std::string File() const { return folder.Path() + "/certificate.pem"; }

private:
    TempFolder folder;
};

/// The server's end of one connection.
class Wire {
public:
    Wire(const Socket& socket, ssl_st* tls) : socket(socket), tls(tls) {}

    /// The request line and headers; empty when the client left first.
    std::string ReadRequest();
    /// Reads the request, answers it with the websocket handshake, and gives it.
    std::string Upgrade();
    /// A close frame when the client has left.
    WsFrame ReadFrame();
    void Write(std::string_view bytes);
    void Write(const WsFrame& frame) { Write(frame.FromServer()); }
    void AwaitHangup();

private:
    bool ReadMore();

    const Socket& socket;
    ssl_st* tls;
    std::string unread;
};

/// A server that runs a script, on its own thread, for the first client that gets through.
class Peer {
public:
    explicit Peer(std::function<void(Wire&)> script, const Certificate* certificate = nullptr);
    ~Peer() { listener.Shutdown(); }

    /// `Url("wss://localhost")` adds the port.
    std::string Url(std::string_view schemeAndHost = "ws://127.0.0.1") const;
    /// Waits for the script to end, after which what it wrote may be read.
    void Finish() { thread.join(); }

private:
    Socket listener = Socket::Listening();
    std::jthread thread;
};
