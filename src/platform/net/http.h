#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct HttpRequest {
    std::string method = "GET";
    std::string url;  ///< http or https.
    std::vector<std::pair<std::string, std::string>> headers;
    std::optional<std::string> body;
    float timeoutSeconds = 20;  ///< For the whole exchange.
};

struct HttpResponse {
    int status = 0;  ///< 0 when no whole answer arrived.
    std::string body;

    bool Ok() const { return status > 0 && status < 400; }
};

/// One request, under way from its construction. It runs on a thread of its own, so nothing here
/// blocks, and it goes on while the game is paused. Certificates and host names are verified, and
/// only a GET follows redirects. Destroying it abandons the request. Main thread only.
///
///     const HttpCall call(request);
///     while (!call.Done()) co_await NextFrame{};
///     if (call.Response().Ok()) Use(call.Response().body);
class HttpCall {
public:
    explicit HttpCall(HttpRequest request);
    ~HttpCall();

    HttpCall(const HttpCall&) = delete;
    HttpCall& operator=(const HttpCall&) = delete;

    bool Done() const;
    /// Only once it is done.
    const HttpResponse& Response() const;

    struct Transfer;

private:
    std::shared_ptr<Transfer> transfer;
};
