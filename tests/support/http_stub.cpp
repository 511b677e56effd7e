#include "support/http_stub.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/core/text.h"

namespace {

bool IsWhole(const std::string& request) {
    constexpr std::string_view LengthHeader = "Content-Length:";
    const std::size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == request.npos) return false;

    const std::size_t at = request.find(LengthHeader);
    const std::size_t length = at < headEnd ? std::atoi(&request[at + LengthHeader.size()]) : 0;
    return request.size() >= headEnd + 4 + length;
}

std::string ReadRequest(int client) {
    std::string request;
    char block[4096];
    while (!IsWhole(request)) {
        const ssize_t count = recv(client, block, sizeof block, 0);
        if (count <= 0) break;
        request.append(block, count);
    }
    return request;
}

}  // namespace

HttpStub::HttpStub() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* const generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) || listen(listener, SOMAXCONN) ||
        getsockname(listener, generic, &size)) {
        throw std::runtime_error("Cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] { Serve(); });
}

HttpStub::~HttpStub() {
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

std::string HttpStub::Url(const std::string& path) const {
    return Format("http://127.0.0.1:{}{}", port, path);
}

void HttpStub::Queue(Answer answer) {
    const std::lock_guard lock(mutex);
    answers.push_back(std::move(answer));
}

std::vector<std::string> HttpStub::Requests() const {
    const std::lock_guard lock(mutex);
    return requests;
}

std::optional<HttpStub::Answer> HttpStub::Take(std::string request) {
    const std::lock_guard lock(mutex);
    requests.push_back(std::move(request));
    if (answers.empty()) return std::nullopt;

    const Answer answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

void HttpStub::Serve() {
    std::vector<int> clients;
    for (int client; (client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        clients.push_back(client);
        if (const std::optional<Answer> answer = Take(ReadRequest(client))) {
            const std::string text =
                Format("HTTP/1.1 {} Stub\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                       answer->status, answer->body.size(), answer->headers, answer->body);
            send(client, text.data(), text.size(), MSG_NOSIGNAL);
        }
    }
    for (const int client : clients) close(client);
}
