#include "online/net.h"
#include "online/reply.h"
#include "platform/core/text.h"
#include "progress/game.h"
#include "world/presenter.h"

namespace {

constexpr int GrantsRemembered = 200;

/// Holds `busySync` for as long as it lives.
struct SyncUnderWay {
    SyncUnderWay() { Net::busySync = true; }
    ~SyncUnderWay() { Net::busySync = false; }
};

/// Hands out the grants that are new, and returns the names of their products.
std::vector<std::string> FulfilNew(const std::vector<GrantRow>& grants) {
    std::vector<int>& done = Game::I->save.grantsDone;
    std::vector<std::string> names;
    for (const GrantRow& grant : grants) {
        const Product* product = Config::ProductOf(grant.product);
        if (!product || IsIn(done, grant.id)) continue;

        Game::I->Fulfil(*product);
        done.push_back(grant.id);
        names.push_back(product->name);
    }
    if (Count(done) > GrantsRemembered) done.erase(done.begin(), done.end() - GrantsRemembered);
    return names;
}

void Acknowledge(const std::vector<GrantRow>& grants) {
    AckReq request;
    for (const GrantRow& grant : grants) request.ids.push_back(grant.id);
    Net::Run(Net::Send("POST", "/api/grants/ack", ToJson(request), {}, {}));
}

void Collect(const MeRes& me) {
    Game& game = *Game::I;
    if (me.starterBought && !game.save.starterBought) {
        game.save.starterBought = true;
        game.Dirty();
    }
    if (me.grants.empty()) return;

    const std::vector<std::string> delivered = FulfilNew(me.grants);
    const bool stored = game.Save();
    Net::UploadSave();
    // Until the goods are on the disk, only the server's grant keeps them from being lost.
    if (stored) Acknowledge(me.grants);
    if (delivered.empty()) return;

    Net::waitingOrder = 0;
    Ui().OnPurchaseDelivered(Join(delivered, ", "));
}

Routine SyncAccount() {
    std::optional<MeRes> me;
    {
        // A reload that ends the routine in mid-request lets go of it too.
        const SyncUnderWay busy;
        const auto read = [&me](const std::string& text) { me = FromJson<MeRes>(text); };
        Routine request = Net::Send("GET", "/api/me", std::nullopt, read, {});
        co_await std::move(request);
    }
    if (me) Collect(*me);
}

}  // namespace

void Net::Pay(const std::string& productId, TextCallback ok, TextCallback fail) {
    const auto take = [ok](const PayRes& order) {
        if (order.checkoutUrl.empty()) return false;

        waitingOrder = order.orderCode;
        waitingSince = Time::Unscaled();
        Tell(ok, order.checkoutUrl);
        return true;
    };
    Run(Send("POST", "/api/pay/create", ToJson(PayReq{productId}), Reading<PayRes>(take, fail),
             fail));
}

void Net::CheckOrder(TextCallback done) {
    if (waitingOrder == 0) {
        Sync();
        return Tell(done, "NONE");
    }

    const auto take = [done, order = waitingOrder](const StatusRes& reply) {
        // An order made meanwhile is still to be waited for.
        if (reply.status != "PENDING" && waitingOrder == order) waitingOrder = 0;
        Sync();
        Tell(done, reply.status);
        return true;
    };
    const TextCallback fail = [done](auto&) { Tell(done, "ERROR"); };
    Run(Send("GET", Format("/api/pay/status?order={}", waitingOrder), std::nullopt,
             Reading<StatusRes>(take, fail), fail));
}

void Net::Sync() {
    if (LoggedIn() && !busySync) Run(SyncAccount());
}
