#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/child_process.h"
#include "support/loopback.h"
#include "support/temp_data.h"

struct ServerReply {
    int status = 0;
    std::string body;

    /// The text under that key of a JSON body; empty when there is none.
    std::string Text(std::string_view key) const;
};

/// The real `ironvale-server`, on a free loopback port with a data folder of its own. It listens
/// once constructed, keeps its port and data across restarts, and ends with the test.
class TestServer {
public:
    static constexpr char Password[] = "mật khẩu 123";

    explicit TestServer(std::vector<std::string> options = {"--sandbox-payments"});

    /// As a crash would: the server gets no chance to save anything.
    void Kill() { process.reset(); }
    /// Asks it to end, and gives its exit status.
    int Stop();
    /// Returns once it listens again.
    void Start();
    /// Restarts it without its accounts, so that every token gets a 401.
    void Wipe();

    /// "http://127.0.0.1:PORT"
    std::string Url() const;
    const std::string& DataDir() const { return data.Path(); }

    /// One request that blocks until answered. The address is a path, or begins with `Url`.
    ServerReply Call(std::string_view method, std::string_view address, std::string_view token = "",
                     std::string_view body = "") const;
    /// Sends the bytes as they are, and reads until the server hangs up.
    ServerReply Exchange(std::string_view request) const;
    /// Registers an adult with `Password`, and gives the token.
    std::string Register(std::string_view phone, std::string_view name) const;
    /// A room socket past its handshake, to speak `WsFrame` on. Throws when it is refused.
    Socket OpenRoomSocket(std::string_view token) const;

private:
    std::vector<std::string> options;
    TempFolder data;
    /// Keeps other tests off the port while the server is down.
    Socket reservation = Socket::Bound();
    std::optional<ChildProcess> process;
};
