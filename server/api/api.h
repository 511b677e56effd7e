#pragma once

#include <string>
#include <string_view>

#include "server/refusal.h"
#include "server/store/accounts.h"
#include "server/store/orders.h"

struct ApiRequest {
    std::string method;
    /// The path and the query, as they were sent.
    std::string target;
    std::string authorization;
    std::string body;

    std::string_view Path() const;
    /// The query's value under that key, or nothing. No value that we issue needs unescaping.
    std::string Query(std::string_view key) const;
};

struct ApiReply {
    Status status = Status::Ok;
    std::string body = "{}";
    std::string_view contentType = "application/json; charset=utf-8";

    static ApiReply Of(const Refusal& refusal);
};

struct ApiOptions {
    /// The address at which players reach the server, which checkout addresses begin with.
    std::string publicUrl;
    /// Read for every request, so that it can be edited while the server runs. Empty for none.
    std::string liveContentFile;
    bool sandboxPayments = false;
};

/// Answers every HTTP request, without knowing of sockets. Any thread may call. Calls wait for the
/// disk, so they do not belong on the thread that serves the rooms.
class Api {
public:
    Api(Accounts& accounts, Orders& orders, ApiOptions options);

    /// Never throws: whatever goes wrong is a reply with an `error` for the player.
    ApiReply Handle(const ApiRequest& request);
    static bool HashesPassword(const ApiRequest& request);

private:
    ApiReply Route(const ApiRequest& request);
    Identity Caller(const ApiRequest& request);

    ApiReply Register(const ApiRequest& request);
    ApiReply LogIn(const ApiRequest& request);
    ApiReply Save(const ApiRequest& request);
    ApiReply Me(const ApiRequest& request);
    ApiReply CreateOrder(const ApiRequest& request);
    ApiReply CheckOrder(const ApiRequest& request);
    ApiReply Acknowledge(const ApiRequest& request);
    ApiReply Checkout(const ApiRequest& request);
    ApiReply LiveDocument(const ApiRequest& request);

    Accounts& accounts;
    Orders& orders;
    ApiOptions options;
};
