#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/loopback.h"

/// A real HTTP server on loopback that answers as it is told and remembers what it was asked.
class HttpStub {
public:
    struct Answer {
        int status = 200;
        std::string body;
        std::string headers;  ///< Whole lines, each ending in "\r\n".
    };

    /// Is asked, on the stub's thread, about each request that finds the queue empty.
    using Responder = std::function<std::optional<Answer>(const std::string& request)>;

    explicit HttpStub(Responder responder = {});
    ~HttpStub();

    std::string Url(const std::string& path) const;

    /// One answer a request, in this order. A request that finds none is left waiting.
    void Queue(Answer answer);
    /// Each request whole, as it arrived.
    std::vector<std::string> Requests() const;

private:
    void Serve();
    std::optional<Answer> Take(std::string request);

    Responder responder;
    Socket listener = Socket::Listening();
    mutable std::mutex mutex;
    std::vector<Answer> answers;
    std::vector<std::string> requests;
    std::thread thread;
};
