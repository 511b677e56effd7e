#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "server/store/accounts.h"

namespace OrderStatus {

inline constexpr std::string_view Pending = "PENDING";
inline constexpr std::string_view Paid = "PAID";
inline constexpr std::string_view Cancelled = "CANCELLED";

}  // namespace OrderStatus

struct Order {
    std::int64_t code = 0;
    AccountId account = 0;
    std::string product;
    /// In đồng.
    std::int64_t amount = 0;
    std::string status;
};

/// A paid order that the game has yet to acknowledge. Its id is the order's code, so no order can
/// be granted twice.
struct Grant {
    std::int64_t id = 0;
    std::string product;

    static void Fields(auto& self, auto& field) {
        field("id", self.id);
        field("product", self.product);
    }
};

/// Purchases, from the order to the delivery. Any thread may call; a call that is turned down
/// throws a `Refusal`.
class Orders {
public:
    explicit Orders(Database& database) : database(database) {}

    /// Whoever knows the checkout key can see and settle the order.
    Order Create(AccountId account, const std::string& productId, std::string_view checkoutKey);
    Order AtCheckout(std::string_view checkoutKey);
    /// Gives a pending order its final status. An order that has one already keeps it.
    Order Settle(std::string_view checkoutKey, std::string_view status);

    std::string StatusOf(AccountId account, std::int64_t code);
    std::vector<Grant> Undelivered(AccountId account);
    void MarkDelivered(AccountId account, std::span<const std::int64_t> grants);
    bool StarterBought(AccountId account);

private:
    Database& database;
};
