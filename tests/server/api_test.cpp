/*
 * Feeds requests straight to Api::Handle, without a network, over an in-memory database and a
 * clock set by hand. Tests that need an account register a phone number, keep the token from the
 * reply and pass it to later calls; refusals are checked by status and often by error text.
 * Payments go from Buy to the checkout page, whose path is taken from the order's reply, and the
 * resulting grant is read from /api/me until it is acknowledged. Each test gets a new fixture, so
 * accounts, orders and ids start afresh.
 */
#include "server/api/api.h"

#include <gmock/gmock.h>

#include <fstream>

#include "catalog/config.h"
#include "platform/core/clock.h"
#include "platform/core/json.h"
#include "platform/core/text.h"
#include "support/temp_data.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr char PublicUrl[] = "https://gym.example";
// A form that is accepted as it stands; the tests swap pieces of its text, so the spelling and
// order of the fields matter to them.
constexpr char Form[] = R"({"phone":"0912345678","password":"bí mật 1","name":"Tèo Lém",)"
                        R"("parentPhone":"","by":1990,"bm":5,"bd":17})";

template <class T = std::string>
T Field(const ApiReply& reply, std::string_view key) {
    T value{};
    Json::Parse(reply.body).value()[key].Read(value);
    return value;
}

struct ServerApi : testing::Test {
    // Ages and waiting times are reckoned from this moment, so the birthday cases below depend on
    // the date.
    ServerApi() { Clock::Set(*DateTime::Parse("2026-06-15T03:00:00Z")); }

    ApiReply Get(std::string target, std::string token = "") {
        return api.Handle({"GET", target, "Bearer " + token});
    }

    ApiReply Post(std::string target, std::string body = "", std::string token = "") {
        return api.Handle({"POST", target, "Bearer " + token, body});
    }

    std::string Register(std::string phone = "0912345678") {
        return Field(Post("/api/register", Replace(Form, "0912345678", phone)), "token");
    }

    ApiReply LogIn(std::string password = "bí mật 1", std::string phone = "0912345678") {
        return Post("/api/login", ToJson(Credentials{phone, password}));
    }

    ApiReply Buy(std::string product, std::string token) {
        return Post("/api/pay/create", Format(R"({{"product":"{}"}})", product), token);
    }

    // Cuts the address down to its path, the form in which Handle takes a target.
    static std::string Checkout(const ApiReply& order) {
        return Replace(Field(order, "checkoutUrl"), PublicUrl, "");
    }

    ApiReply CheckOrder(const ApiReply& order, std::string token) {
        return Get(Format("/api/pay/status?order={}", Field<int>(order, "orderCode")), token);
    }

    // Members are built in this order: accounts and orders refer to the database, and api to both.
    Database database{":memory:"};
    Accounts accounts{database, Secrets::Cost::Cheap};
    Orders orders{database};
    // The public address ends in a slash here, yet checkout addresses must come out with a single
    // one before checkout.
    Api api{accounts, orders, {.publicUrl = Format("{}/", PublicUrl), .sandboxPayments = true}};
};

TEST_F(ServerApi, LoginBringsTheProfileAndOnlyTheOwnLatestSave) {
    const std::string token = Register();
    const std::string stranger = Register("0987654321");
    EXPECT_EQ(Field(LogIn(), "save"), "");

    Post("/api/save", R"({"save":"{\"co\":1}"})", token);
    // Text that looks like SQL must come back unchanged as plain data.
    Post("/api/save", R"({"save":"{\"name\":\"'); DROP TABLE accounts;--\"}"})", token);
    Post("/api/save", R"({"save":"{\"co\":3}"})", stranger);
    // The request is valid JSON but the save inside it is cut short. It is refused and the earlier
    // save stays.
    EXPECT_EQ(Post("/api/save", R"({"save":"{\"cut"})", token).status, Status::BadRequest);

    const ApiReply login = LogIn("bí mật 1", "+84912345678");
    EXPECT_EQ(Field(login, "save"), R"({"name":"'); DROP TABLE accounts;--"})");
    EXPECT_THAT(login.body,
                HasSubstr(R"("name":"Tèo Lém","parentPhone":"","by":1990,"bm":5,"bd":17})"));
    EXPECT_EQ(Get("/api/me", Field(login, "token")).body,
              R"({"name":"Tèo Lém","phone":"0912345678","grants":[],"starterBought":false})");
}

TEST_F(ServerApi, RegistrationChecksTheForm) {
    // Each case replaces one piece of the form. The clock stands at 15 June 2026, so someone born
    // on 16 June 2010 is still 15 and needs a parent's phone, while the 2015 birth year passes
    // once a parent's number is given. That number may not be the child's own, even written with
    // +84. A name of 15 characters is too long. The accepted case must come before the last one,
    // which finds its number taken.
    const struct {
        const char *from, *to;
        Status status;
    } cases[] = {
        {"0912345678", "0212345678", Status::BadRequest},
        {"0912345678", "091234567x", Status::BadRequest},
        {"bí mật 1", "bímật", Status::BadRequest},
        {"Tèo Lém", " T ", Status::BadRequest},
        {"Tèo Lém", "Mười lăm ký tự.", Status::BadRequest},
        {"Tèo Lém", "Tèo\\nLém", Status::BadRequest},
        {R"("bm":5,"bd":17)", R"("bm":2,"bd":31)", Status::BadRequest},
        {"1990", "1919", Status::BadRequest},
        {"1990", "\"1990\"", Status::BadRequest},
        {R"(1990,"bm":5,"bd":17)", R"(2010,"bm":6,"bd":16)", Status::BadRequest},
        {R"("","by":1990)", R"("+84912345678","by":2015)", Status::BadRequest},
        {R"("","by":1990)", R"("0987654321","by":2027)", Status::BadRequest},
        {R"("","by":1990)", R"("0987654321","by":2015)", Status::Ok},
        {"0912345678", "+84912345678", Status::Conflict},
    };
    for (const auto& [from, to, status] : cases) {
        const ApiReply reply = Post("/api/register", Replace(Form, from, to));
        EXPECT_EQ(reply.status, status) << to;
        EXPECT_NE(Field(reply, status == Status::Ok ? "token" : "error"), "") << to;
    }
}

TEST_F(ServerApi, RepeatedWrongPasswordsWaitLongerAndLonger) {
    const auto wait = [](double seconds) { Clock::Set(Clock::UtcNow().AddSeconds(seconds)); };
    Register();
    EXPECT_EQ(LogIn("bí mật 1", "0900000000").status, Status::Unauthorized);
    for (int i = 0; i < Accounts::FreeTries; ++i) {
        EXPECT_EQ(LogIn("sai rồi").status, Status::Unauthorized);
    }
    EXPECT_EQ(LogIn().status, Status::TooManyRequests);

    wait(6);
    EXPECT_EQ(LogIn("sai rồi").status, Status::Unauthorized);
    wait(6);
    // The failure after the first wait started one of 10 seconds, of which 6 have passed. Being
    // refused here does not lengthen it, as the login 6 seconds later shows.
    EXPECT_EQ(Field(LogIn(), "error"), "Sai mật khẩu nhiều lần. Thử lại sau 4 giây.");
    wait(6);
    EXPECT_EQ(LogIn().status, Status::Ok);

    EXPECT_EQ(LogIn("sai rồi").status, Status::Unauthorized);
    // The success above cleared the count, so one wrong try costs no wait.
    EXPECT_EQ(LogIn().status, Status::Ok);
}

TEST_F(ServerApi, OneDeviceTooManyLogsTheOldestOut) {
    const std::string oldest = Register();
    // Registering already counts as one device, so the loop starts at 1 and ends with the last
    // place taken.
    for (int i = 1; i < Accounts::MaxDevices; ++i) LogIn();
    EXPECT_EQ(Get("/api/me", oldest).status, Status::Ok);
    LogIn();
    EXPECT_EQ(Get("/api/me", oldest).status, Status::Unauthorized);
}

TEST_F(ServerApi, BadRequestsAreRefusedWithAMessage) {
    const std::string me = "Bearer " + Register();
    // The cases cover a missing or altered token, bodies that do not parse or nest 200,000 deep,
    // fields of the wrong type, and paths or methods that are not served. Each must answer with an
    // error text as well as its status.
    const std::pair<ApiRequest, Status> cases[] = {
        {{"GET", "/api/me"}, Status::Unauthorized},
        {{"GET", "/api/pay/status?order=1", me + "0"}, Status::Unauthorized},
        {{"POST", "/api/save", "Bearer ", R"({"save":"{}"})"}, Status::Unauthorized},
        {{"POST", "/api/pay/create", "", R"({"product":"vip"})"}, Status::Unauthorized},
        {{"POST", "/api/grants/ack", "", R"({"ids":[1]})"}, Status::Unauthorized},
        {{"POST", "/api/login", "", "\xff{"}, Status::BadRequest},
        {{"POST", "/api/save", me, std::string(200'000, '[') + std::string(200'000, ']')},
         Status::BadRequest},
        {{"POST", "/api/save", me, "{}"}, Status::BadRequest},
        {{"POST", "/api/grants/ack", me, R"({"ids":["1"]})"}, Status::BadRequest},
        {{"POST", "/api/pay/create", me, R"({"product":"gold"})"}, Status::BadRequest},
        {{"GET", "/api/pay/status?order=x", me}, Status::BadRequest},
        {{"GET", "/api/save", me}, Status::MethodNotAllowed},
        {{"GET", "/../ironvale.db"}, Status::NotFound},
        {{"GET", "/live-content.json"}, Status::NotFound},
        {{"POST", "/checkout/1/pay"}, Status::NotFound},
        {{"GET", "/checkout/"}, Status::NotFound},
    };
    for (const auto& [request, status] : cases) {
        const ApiReply reply = api.Handle(request);
        EXPECT_EQ(reply.status, status) << request.target;
        EXPECT_NE(Field(reply, "error"), "") << request.target;
    }
}

TEST_F(ServerApi, EveryProductCostsWhatTheStoreShows) {
    const std::string token = Register();
    std::vector<int> amounts;
    for (const Product& product : Config::Products) {
        amounts.push_back(Field<int>(Buy(product.id, token), "amount"));
    }
    EXPECT_THAT(amounts, testing::ElementsAre(19'000, 20'000, 50'000, 100'000, 200'000, 500'000,
                                              39'000, 59'000));
}

TEST_F(ServerApi, AnOrderIsGrantedOnceAndRepeatedUntilItsOwnerAcknowledges) {
    const std::string token = Register();
    const std::string stranger = Register("0987654321");
    const ApiReply order = Buy("kim_50", token);
    const std::string page = Checkout(order);
    EXPECT_THAT(Field(order, "checkoutUrl"), StartsWith("https://gym.example/checkout/"));
    EXPECT_THAT(Get(page).body, HasSubstr("không trừ tiền thật"));

    // Only a POST pays: a GET, as from a browser loading the address, leaves the order pending.
    Get(page + "/pay");
    // Acknowledging a grant before it exists must not use it up; grant 1 still appears after the
    // payment.
    Post("/api/grants/ack", R"({"ids":[1]})", token);
    EXPECT_EQ(Field(CheckOrder(order, token), "status"), "PENDING");

    EXPECT_EQ(Post(page + "/pay").status, Status::Ok);
    // Paying again is answered as a success but adds no second grant, as the list below shows.
    EXPECT_EQ(Post(page + "/pay").status, Status::Ok);
    EXPECT_EQ(Post(page + "/cancel").status, Status::Conflict);
    EXPECT_EQ(Field(CheckOrder(order, token), "status"), "PAID");

    EXPECT_EQ(CheckOrder(order, stranger).status, Status::NotFound);
    EXPECT_THAT(Get("/api/me", stranger).body, HasSubstr(R"("grants":[])"));
    // Neither a stranger naming the right id nor the owner naming a wrong one removes the grant.
    Post("/api/grants/ack", R"({"ids":[1]})", stranger);
    Post("/api/grants/ack", R"({"ids":[2]})", token);
    EXPECT_THAT(Get("/api/me", token).body, HasSubstr(R"([{"id":1,"product":"kim_50"}])"));

    Post("/api/grants/ack", R"({"ids":[1]})", token);
    Post(page + "/pay");
    EXPECT_THAT(Get("/api/me", token).body, HasSubstr(R"("grants":[])"));
}

TEST_F(ServerApi, ACancelledOrderCannotBePaid) {
    const std::string token = Register();
    const ApiReply order = Buy("vip", token);
    EXPECT_THAT(Post(Checkout(order) + "/cancel").body, Not(HasSubstr("<form")));
    EXPECT_EQ(Post(Checkout(order) + "/pay").status, Status::Conflict);
    EXPECT_EQ(Field(CheckOrder(order, token), "status"), "CANCELLED");
    EXPECT_THAT(Get("/api/me", token).body, HasSubstr(R"("grants":[])"));
}

TEST_F(ServerApi, TheStarterPackIsSoldOnceEvenWithTwoOrdersOpen) {
    const std::string token = Register();
    const ApiReply first = Buy("starter", token);
    const ApiReply second = Buy("starter", token);
    EXPECT_FALSE(Field<bool>(Get("/api/me", token), "starterBought"));

    Post(Checkout(second) + "/pay");
    EXPECT_EQ(Post(Checkout(first) + "/pay").status, Status::Conflict);
    EXPECT_EQ(Buy("starter", token).status, Status::Conflict);
    EXPECT_TRUE(Field<bool>(Get("/api/me", token), "starterBought"));
}

TEST_F(ServerApi, NothingIsSoldWithoutTheSandbox) {
    const std::string token = Register();
    const std::string earlier = Checkout(Buy("vip", token));

    // Shares the accounts and orders, so the token and the earlier order are valid and only the
    // default settings can cause the refusals.
    Api closed(accounts, orders, {});
    const ApiReply reply =
        closed.Handle({"POST", "/api/pay/create", "Bearer " + token, R"({"product":"vip"})"});
    EXPECT_EQ(Field(reply, "error"), "Máy chủ này chưa mở thanh toán.");
    EXPECT_EQ(closed.Handle({"POST", earlier + "/pay"}).status, Status::NotFound);
}

TEST_F(ServerApi, LiveContentFollowsItsFile) {
    const TempFolder folder;
    const std::string file = folder.Path() + "/live.json";
    Api live(accounts, orders, {.liveContentFile = file});
    for (const char* document : {R"({"version":1})", R"({"version":2})"}) {
        // The temporary stream closes at the end of this statement, so the text is in the file
        // before the request. The same Api must then serve the second version, not a remembered
        // first one.
        std::ofstream(file) << document;
        EXPECT_EQ(live.Handle({"GET", "/live-content.json"}).body, document);
    }
}

}  // namespace
