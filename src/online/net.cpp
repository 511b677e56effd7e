/*
 * Builds each request to the server, waits for its answer a frame at a time and hands the result
 * to one of two callbacks. The token in the save ties it together: requests carry it, and a
 * refusal clears it, after which `LoggedIn` is false.
 */
#include "online/net.h"

#include "online/net_runner.h"
#include "online/reply.h"
#include "online/room/multi.h"
#include "platform/net/http.h"
#include "platform/scene/object.h"
#include "progress/game.h"

namespace {

constexpr float TimeoutSeconds = 20;
constexpr int Unauthorized = 401;

std::string Token() {
    return Game::I ? Game::I->save.acc.token : "";
}

HttpRequest RequestFor(const std::string& method, const std::string& path,
                       const std::optional<std::string>& body) {
    HttpRequest request{
        .method = method, .url = Net::UrlOf(path), .body = body, .timeoutSeconds = TimeoutSeconds};
    if (body) request.headers.emplace_back("Content-Type", "application/json");
    if (!Token().empty()) request.headers.emplace_back("Authorization", "Bearer " + Token());
    return request;
}

// The server's own words are used only if a status came back and the body reads as a `NetErr` with
// text in it.
std::string ReasonIn(const HttpResponse& response) {
    const std::string reason = FromJson<NetErr>(response.body).value_or(NetErr{}).error;
    return response.status > 0 && !reason.empty() ? reason : Net::NoConnection;
}

/// A late refusal says nothing about the token of a login made since.
void Forget(const std::string& refusedToken) {
    if (!Game::I || Token() != refusedToken) return;

    Game::I->save.acc.token.clear();
    Game::I->Save();
}

template <class Runner>
void AddOnce(Object& object) {
    if (!object.Get<Runner>()) object.Add<Runner>();
}

}  // namespace

bool Net::Online() {
    return !ServerUrl.empty();
}

bool Net::LoggedIn() {
    return Online() && Game::I && !Game::I->save.acc.token.empty();
}

std::string Net::UrlOf(const std::string& path) {
    // Trailing slashes go, so "host//" and "/ws" make "host/ws". For an empty address `npos + 1`
    // wraps to 0, which leaves the path alone.
    return ServerUrl.substr(0, ServerUrl.find_last_not_of('/') + 1) + path;
}

void Net::Boot() {
    if (!Online() || !Game::I) return;

    AddOnce<NetRunner>(*Game::I->object);
    AddOnce<MultiRunner>(*Game::I->object);
}

Routine Net::Send(std::string method, std::string path, std::optional<std::string> body,
                  TextCallback ok, TextCallback fail) {
    // Kept from before the wait, because a login may replace the saved token meanwhile.
    const std::string token = Token();
    const HttpCall call(RequestFor(method, path, body));
    do {
        co_await NextFrame{};
    } while (!call.Done());

    const HttpResponse& response = call.Response();
    if (response.Ok()) co_return Tell(ok, response.body);

    // A 401 to a login is about the phone and password just sent, so the saved token stays.
    if (response.status == Unauthorized && path != "/api/login") Forget(token);
    Tell(fail, ReasonIn(response));
}

void Net::Run(Routine routine) {
    if (Game::I) Game::I->Start(std::move(routine));
}
