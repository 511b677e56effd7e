/*
 * Sends real requests to small servers on this machine and checks both what the caller gets back
 * and what the servers saw. Each HttpCall works in the background from its construction, and Fetch
 * waits for it. Failures to get an answer are reported as status 0 with an empty body, never as an
 * exception.
 */
#include "platform/net/http.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/net/peer.h"
#include "support/http_stub.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Polls every millisecond with no limit of its own, so a server that stays silent needs a timeout
// in the request.
HttpResponse Fetch(HttpRequest request) {
    const HttpCall call(std::move(request));
    while (!call.Done()) usleep(1000);
    return call.Response();
}

TEST(Http, SendsWhatItIsGivenAndHandsBackEvenAnErrorsBody) {
    HttpStub server;
    server.Queue({.status = 401, .body = "Sai mật khẩu"});

    // The Token value contains a line break that would start a second header, so none of its text
    // may appear in what the server receives.
    const HttpResponse response =
        Fetch({.method = "POST",
               .url = server.Url("/api/login"),
               .headers = {{"Content-Type", "application/json"}, {"Token", "a\r\nForged: 1"}},
               .body = R"({"name":"Tèo"})"});

    EXPECT_EQ(response.status, 401);
    EXPECT_EQ(response.body, "Sai mật khẩu");
    EXPECT_FALSE(response.Ok());
    EXPECT_THAT(server.Requests(),
                ElementsAre(AllOf(StartsWith("POST /api/login "), Not(HasSubstr("Forged")),
                                  HasSubstr("Content-Type: application/json\r\n"),
                                  EndsWith(R"({"name":"Tèo"})"))));
}

TEST(Http, AGetFollowsARedirectButKeepsItsCredentialFromAnotherServer) {
    HttpStub first, second;
    // The two servers differ only in port, which is enough to count as another server for the
    // Authorization header.
    first.Queue({.status = 302, .headers = "Location: " + second.Url("/moved") + "\r\n"});
    second.Queue({.body = "here"});

    const HttpResponse response =
        Fetch({.url = first.Url("/"), .headers = {{"Authorization", "Bearer secret"}}});

    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.body, "here");
    EXPECT_THAT(first.Requests(), ElementsAre(HasSubstr("secret")));
    EXPECT_THAT(second.Requests(), ElementsAre(Not(HasSubstr("secret"))));
}

TEST(Http, WithoutAnAnswerTheStatusIsZero) {
    const HttpStub silent;
    // The temporary stub is gone at the end of this statement, which leaves an address where
    // nobody listens. The silent one has no reply queued, so that case has to run into the 0.2
    // second timeout.
    const std::string closed = HttpStub().Url("/");

    for (const std::string& url : {silent.Url("/"), closed, std::string("file:///proc/version")}) {
        const HttpResponse response = Fetch({.url = url, .timeoutSeconds = 0.2f});
        EXPECT_EQ(response.status, 0) << url;
        EXPECT_EQ(response.body, "") << url;
        EXPECT_FALSE(response.Ok()) << url;
    }
}

TEST(Http, AServerWithAnUntrustedCertificateIsToldNothing) {
    const Certificate certificate("DNS:localhost");
    std::string request;
    const auto eavesdrop = [&](Wire& wire) {
        request = wire.ReadRequest();
        wire.Write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    };
    Peer impostor(eavesdrop, &certificate);

    // The certificate does name localhost, so the refusal comes from the missing trust and not
    // from the host.
    EXPECT_EQ(Fetch({.url = impostor.Url("https://localhost")}).status, 0);
    // Joins the server's thread, which writes the request, before it is read here.
    impostor.Finish();
    EXPECT_EQ(request, "");
}

TEST(Http, ACallThatHangsHoldsUpNeitherItsOwnerNorOtherCalls) {
    HttpStub silent, lively;
    lively.Queue({});

    // With an hour to go, the test can end promptly only if destroying the call abandons it.
    const HttpCall hanging({.url = silent.Url("/"), .timeoutSeconds = 3600});

    EXPECT_TRUE(Fetch({.url = lively.Url("/")}).Ok());
    EXPECT_FALSE(hanging.Done());
}

}  // namespace
