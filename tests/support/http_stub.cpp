/*
 * Answers HTTP requests from a thread that takes one connection at a time: accept, read the whole
 * request, record it, reply. Queued answers are used up first, and after them the responder
 * decides. The mutex guards the queue and the record, which other threads use through Queue and
 * Requests.
 */
#include "support/http_stub.h"

#include <cstdlib>

#include "platform/core/text.h"

namespace {

bool IsWhole(const std::string& request) {
    constexpr std::string_view LengthHeader = "Content-Length:";
    const std::size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == request.npos) return false;

    const std::size_t at = request.find(LengthHeader);
    // Without the header, the search gives npos, which is not below headEnd, so the length is 0.
    const std::size_t length = at < headEnd ? std::atoi(&request[at + LengthHeader.size()]) : 0;
    return request.size() >= headEnd + 4 + length;
}

std::string ReadRequest(const Socket& client) {
    std::string request;
    while (!IsWhole(request)) {
        const std::string piece = client.Read();
        if (piece.empty()) break;
        request += piece;
    }
    return request;
}

}  // namespace

// The thread is the last member declared, so all that Serve uses exists before it starts.
HttpStub::HttpStub(Responder responder)
    : responder(std::move(responder)), thread([this] { Serve(); }) {}

HttpStub::~HttpStub() {
    // Makes the blocked Accept return nothing, which ends Serve; without it the join would wait
    // forever.
    listener.Shutdown();
    thread.join();
}

std::string HttpStub::Url(const std::string& path) const {
    return Format("http://127.0.0.1:{}{}", listener.Port(), path);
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
    // The responder runs with the mutex held, so it must not call Queue or Requests.
    if (answers.empty()) return responder ? responder(requests.back()) : std::nullopt;

    const Answer answer = answers.front();
    answers.erase(answers.begin());
    return answer;
}

void HttpStub::Serve() {
    // Sockets stay here until Serve ends, because dropping one would close the connection of a
    // client meant to wait.
    std::vector<Socket> clients;
    while (std::optional<Socket> accepted = listener.Accept()) {
        const Socket& client = clients.emplace_back(std::move(*accepted));
        if (const std::optional<Answer> answer = Take(ReadRequest(client))) {
            client.Write(
                Format("HTTP/1.1 {} Stub\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                       answer->status, answer->body.size(), answer->headers, answer->body));
        }
    }
}
