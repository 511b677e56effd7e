/*
 * Runs the server program as a child process and speaks raw HTTP to it on a loopback port. Each
 * start uses the port of the same reservation, so the address survives a restart. Start returns
 * only once the server has printed a line, which the calls rely on. An HTTP call opens its own
 * connection and asks for it to be closed, so the reply ends where the connection does.
 */
#include "support/test_server.h"

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "platform/core/json.h"
#include "platform/core/text.h"

namespace {

constexpr std::string_view EndOfHeaders = "\r\n\r\n";

}  // namespace

std::string ServerReply::Text(std::string_view key) const {
    std::string text;
    Json::Parse(body).value_or(Json())[key].Read(text);
    return text;
}

TestServer::TestServer(std::vector<std::string> options) : options(std::move(options)) {
    Start();
}

void TestServer::Start() {
    std::vector<std::string> command = {BuiltProgram("ironvale-server"), "--data-dir", DataDir(),
                                        "--listen", Format("127.0.0.1:{}", reservation.Port())};
    command.insert(command.end(), options.begin(), options.end());
    process.emplace(ChildProcess::Launch{.command = command});
    // A server that exits without printing ends its output, and so fails here instead of hanging.
    if (!process->ReadLine()) throw std::runtime_error("the server did not start");
}

int TestServer::Stop() {
    process->Signal(SIGTERM);
    return process->Wait();
}

void TestServer::Wipe() {
    // The server has to be gone first, or it could still write to the folder while it is removed.
    Kill();
    std::filesystem::remove_all(DataDir());
    Start();
}

std::string TestServer::Url() const {
    return Format("http://127.0.0.1:{}", reservation.Port());
}

// The address may be a path or start with this server's Url, which is cut off.
ServerReply TestServer::Call(std::string_view method, std::string_view address,
                             std::string_view token, std::string_view body) const {
    return Exchange(
        Format("{} {} HTTP/1.1\r\nHost: localhost\r\nConnection: close\r\n"
               "Authorization: Bearer {}\r\nContent-Length: {}\r\n\r\n{}",
               method, Replace(address, Url(), ""), token, body.size(), body));
}

ServerReply TestServer::Exchange(std::string_view request) const {
    const Socket socket = Socket::ConnectedTo(reservation.Port());
    socket.Write(request);
    const std::string reply = socket.ReadToEnd();
    const std::size_t end = reply.find(EndOfHeaders);
    // A connection that closes before the headers are complete gives a default reply instead of
    // throwing.
    if (end == std::string::npos) return {};
    // The status is the second word, as in "HTTP/1.1 200 OK".
    return {ParseInt(Split(reply, ' ').at(1)).value(), reply.substr(end + EndOfHeaders.size())};
}

std::string TestServer::Register(std::string_view phone, std::string_view name) const {
    // Doubled braces print as single ones. Phone and name go in unescaped, so they must hold no
    // quote or backslash.
    const std::string form =
        Format(R"({{"phone":"{}","password":"{}","name":"{}","by":1990,"bm":1,"bd":1}})", phone,
               Password, name);
    const ServerReply reply = Call("POST", "/api/register", "", form);
    if (reply.status != 200) throw std::runtime_error("not registered: " + reply.body);
    return reply.Text("token");
}

Socket TestServer::OpenRoomSocket(std::string_view token) const {
    Socket socket = Socket::ConnectedTo(reservation.Port());
    socket.Write(
        Format("GET /ws?token={} HTTP/1.1\r\nHost: localhost\r\nConnection: Upgrade\r\n"
               "Upgrade: websocket\r\nSec-WebSocket-Version: 13\r\n"
               "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\n\r\n",
               token));
    const std::string reply = socket.Read();
    // Status 101 means the protocol was switched, and from here on the socket carries websocket
    // frames.
    if (!reply.starts_with("HTTP/1.1 101")) throw std::runtime_error(reply);
    return socket;
}
