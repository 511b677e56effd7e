/*
 * Turns a parsed HTTP request into a reply. Handle passes the request to Route, which picks one
 * member function by path and method. That function identifies the caller from the bearer token
 * where it needs one, reads the body and asks Accounts or Orders to do the work. Helpers and
 * endpoints turn a request down by throwing a Refusal, and Handle makes the reply of it. Api holds
 * only two references and its options, which do not change after construction.
 */
#include "server/api/api.h"

#include <fstream>
#include <iterator>

#include "platform/core/json.h"
#include "platform/core/lists.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "server/api/checkout_page.h"
#include "server/json_object.h"

namespace {

constexpr std::string_view RegisterPath = "/api/register";
constexpr std::string_view LoginPath = "/api/login";
constexpr std::string_view CheckoutPath = "/checkout/";

const Refusal Malformed{Status::BadRequest, "Yêu cầu không hợp lệ."};
const Refusal NoSuchPage{Status::NotFound, "Không tìm thấy trang này."};

// Register reads the same body through this twice, once as credentials and once as a profile, so
// the fields of both lie side by side in one JSON object.
template <class Record>
Record BodyAs(const ApiRequest& request) {
    std::optional<Record> record = FromJson<Record>(request.body);
    if (!record) throw Malformed;
    return std::move(*record);
}

template <class T>
T BodyMember(const ApiRequest& request, std::string_view key) {
    const std::optional<Json> body = Json::Parse(request.body);
    T value;
    if (!body || !(*body)[key].Read(value)) throw Malformed;
    return value;
}

void RequireMethod(const ApiRequest& request, std::string_view method) {
    if (request.method != method) throw Refusal{Status::MethodNotAllowed, Malformed.message};
}

ApiReply Page(Status status, const Order& order, std::string_view checkoutKey) {
    return {status, CheckoutPage(order, checkoutKey), "text/html; charset=utf-8"};
}

}  // namespace

std::string_view ApiRequest::Path() const {
    // Without a question mark, find gives npos and substr keeps the whole target. The view points
    // into target, so it must not outlive the request.
    return std::string_view(target).substr(0, target.find('?'));
}

std::string ApiRequest::Query(std::string_view key) const {
    const std::size_t mark = target.find('?');
    if (mark == std::string::npos) return "";

    // The equals sign belongs to the prefix, so that asking for "order" finds 7 in "order=7" but
    // passes over "orders=7". The first match wins, and a missing key looks the same as an empty
    // value.
    const std::string prefix = Format("{}=", key);
    for (const std::string& pair : Split(target.substr(mark + 1), '&')) {
        if (pair.starts_with(prefix)) return pair.substr(prefix.size());
    }
    return "";
}

ApiReply ApiReply::Of(const Refusal& refusal) {
    return {refusal.status, JsonObject().Add("error", refusal.message).Text()};
}

// CheckoutPath begins with a slash, so those at the end of the public address are dropped to keep
// checkout addresses from having two in a row.
Api::Api(Accounts& accounts, Orders& orders, ApiOptions given)
    : accounts(accounts), orders(orders), options(std::move(given)) {
    while (options.publicUrl.ends_with('/')) options.publicUrl.pop_back();
}

ApiReply Api::Handle(const ApiRequest& request) {
    try {
        return Route(request);
    } catch (const Refusal& refusal) {
        return ApiReply::Of(refusal);
    } catch (const std::exception& error) {
        Log::Warning(error.what());  // Without the request: its address may hold a secret.
        return ApiReply::Of({Status::InternalError, "Máy chủ đang gặp sự cố. Thử lại sau nhé."});
    }
}

bool Api::HashesPassword(const ApiRequest& request) {
    return request.Path() == RegisterPath || request.Path() == LoginPath;
}

ApiReply Api::Route(const ApiRequest& request) {
    struct Endpoint {
        std::string_view method;
        std::string_view path;
        ApiReply (Api::*answer)(const ApiRequest&);
    };
    static constexpr Endpoint Endpoints[] = {
        {"POST", RegisterPath, &Api::Register},
        {"POST", LoginPath, &Api::LogIn},
        {"POST", "/api/save", &Api::Save},
        {"GET", "/api/me", &Api::Me},
        {"POST", "/api/pay/create", &Api::CreateOrder},
        {"GET", "/api/pay/status", &Api::CheckOrder},
        {"POST", "/api/grants/ack", &Api::Acknowledge},
        {"GET", "/live-content.json", &Api::LiveDocument},
    };

    const std::string_view path = request.Path();
    // The key is part of the path, so checkout cannot be a row of the table, which is matched
    // exactly. With sandbox payments off, these paths fall through and end as not found.
    if (options.sandboxPayments && path.starts_with(CheckoutPath)) return Checkout(request);

    const Endpoint* endpoint = FindIn(Endpoints, [&](const Endpoint& e) { return e.path == path; });
    // The path is judged before the method: an unknown path gives 404, a known one with the wrong
    // method 405.
    if (!endpoint) throw NoSuchPage;
    RequireMethod(request, endpoint->method);
    return (this->*endpoint->answer)(request);
}

Identity Api::Caller(const ApiRequest& request) {
    constexpr std::string_view Bearer = "Bearer ";
    const std::string_view header = request.authorization;
    // A missing header or another scheme becomes an empty token, which leaves the verdict to
    // Identify.
    return accounts.Identify(header.starts_with(Bearer) ? header.substr(Bearer.size()) : "");
}

ApiReply Api::Register(const ApiRequest& request) {
    const Login login = accounts.Register(BodyAs<Credentials>(request), BodyAs<Profile>(request));
    return {.body = ToJson(login)};
}

ApiReply Api::LogIn(const ApiRequest& request) {
    return {.body = ToJson(accounts.LogIn(BodyAs<Credentials>(request)))};
}

ApiReply Api::Save(const ApiRequest& request) {
    const Identity caller = Caller(request);
    accounts.StoreSave(caller.id, BodyMember<std::string>(request, "save"));
    return {};
}

ApiReply Api::Me(const ApiRequest& request) {
    const Identity caller = Caller(request);
    return {.body = JsonObject()
                        .Add("name", caller.name)
                        .Add("phone", caller.phone)
                        .Add("grants", orders.Undelivered(caller.id))
                        .Add("starterBought", orders.StarterBought(caller.id))
                        .Text()};
}

ApiReply Api::CreateOrder(const ApiRequest& request) {
    const Identity caller = Caller(request);
    const auto product = BodyMember<std::string>(request, "product");
    // Checked before Create, so a server without payments leaves no order behind.
    if (!options.sandboxPayments) {
        throw Refusal{Status::Unavailable, "Máy chủ này chưa mở thanh toán."};
    }

    // Checkout does not ask who is calling, so this key is what leads from the page to the order.
    const std::string key = Secrets::New();
    const Order order = orders.Create(caller.id, product, key);
    const std::string url = Format("{}{}{}", options.publicUrl, CheckoutPath, key);
    return {.body = JsonObject()
                        .Add("orderCode", order.code)
                        .Add("checkoutUrl", url)
                        .Add("amount", order.amount)
                        .Text()};
}

ApiReply Api::CheckOrder(const ApiRequest& request) {
    const Identity caller = Caller(request);
    const std::optional<int> code = ParseInt(request.Query("order"));
    if (!code) throw Malformed;
    return {.body = JsonObject().Add("status", orders.StatusOf(caller.id, *code)).Text()};
}

ApiReply Api::Acknowledge(const ApiRequest& request) {
    const Identity caller = Caller(request);
    orders.MarkDelivered(caller.id, BodyMember<std::vector<std::int64_t>>(request, "ids"));
    return {};
}

// The page is at /checkout/KEY; its buttons post to /checkout/KEY/pay and /checkout/KEY/cancel.
ApiReply Api::Checkout(const ApiRequest& request) {
    const std::vector<std::string> steps = Split(request.Path().substr(CheckoutPath.size()), '/');
    const std::string& key = steps[0];
    // "KEY" splits into one part and shows the page; "KEY/pay" splits into two and settles the
    // order.
    if (steps.size() == 1) {
        RequireMethod(request, "GET");
        return Page(Status::Ok, orders.AtCheckout(key), key);
    }

    if (steps.size() > 2 || (steps[1] != "pay" && steps[1] != "cancel")) throw NoSuchPage;
    RequireMethod(request, "POST");
    const std::string_view wanted = steps[1] == "pay" ? OrderStatus::Paid : OrderStatus::Cancelled;
    const Order order = orders.Settle(key, wanted);
    // Settle returns the order as it now stands. If the player pressed pay but it comes back
    // cancelled, the reply is 409 with the page of the real outcome.
    return Page(order.status == wanted ? Status::Ok : Status::Conflict, order, key);
}

ApiReply Api::LiveDocument(const ApiRequest&) {
    std::ifstream file(options.liveContentFile, std::ios::binary);
    if (!file) throw NoSuchPage;
    return {.body = std::string(std::istreambuf_iterator<char>(file), {})};
}
