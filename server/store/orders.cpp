/*
 * Takes an order from PENDING to PAID or CANCELLED, and a paid one on to delivered. Create stores
 * the digest of the checkout key, by which AtCheckout and Settle find the order again, while the
 * other methods go by account. The helpers work inside the caller's transaction, so that a check
 * and the write that depends on it cannot be separated by another thread.
 */
#include "server/store/orders.h"

#include "catalog/config.h"
#include "platform/core/lists.h"
#include "platform/core/text.h"
#include "server/refusal.h"

namespace {

/// The one product that an account can buy only once.
constexpr std::string_view Starter = "starter";

const Refusal NoSuchOrder{Status::NotFound, "Không tìm thấy đơn hàng."};

/// The amount that the store shows: 19000 for "19.000đ".
int AmountOf(const Product& product) {
    return ParseInt(Replace(Replace(product.price, ".", ""), "đ", "")).value();
}

bool HasPaidStarter(Transaction& transaction, AccountId account) {
    return transaction
        .Query("SELECT 1 FROM orders WHERE account = ? AND product = ? AND status = ?", account,
               Starter, OrderStatus::Paid)
        .Next();
}

// The selected columns must stay in the order of Order's fields, which are filled by position.
Order Find(Transaction& transaction, std::string_view checkoutKey) {
    Rows row = transaction.Query(
        "SELECT code, account, product, amount, status FROM orders WHERE checkout_digest = ?",
        Secrets::Digest(checkoutKey));
    if (!row.Next()) throw NoSuchOrder;
    return {row.Int(0), row.Int(1), row.Text(2), row.Int(3), row.Text(4)};
}

}  // namespace

Order Orders::Create(AccountId account, const std::string& productId,
                     std::string_view checkoutKey) {
    const Product* product = Config::ProductOf(productId);
    if (!product) throw Refusal{Status::BadRequest, "Không có sản phẩm này."};

    Transaction transaction(database);
    if (productId == Starter && HasPaidStarter(transaction, account)) {
        throw Refusal{Status::Conflict, "Gói khởi đầu chỉ mua được 1 lần."};
    }
    // The amount is copied from the catalog, so a later price change leaves the order alone. The
    // checkout key must be new: a repeated one breaks the UNIQUE digest and throws a
    // runtime_error.
    transaction.Run(
        "INSERT INTO orders (account, checkout_digest, product, amount) VALUES (?, ?, ?, ?)",
        account, Secrets::Digest(checkoutKey), productId, AmountOf(*product));
    // Read back for the code and the PENDING status, which the database fills in.
    Order order = Find(transaction, checkoutKey);
    transaction.Commit();
    return order;
}

Order Orders::AtCheckout(std::string_view checkoutKey) {
    Transaction transaction(database);
    return Find(transaction, checkoutKey);
}

Order Orders::Settle(std::string_view checkoutKey, std::string_view status) {
    Transaction transaction(database);
    Order order = Find(transaction, checkoutKey);
    // A repeated call changes nothing, and the status returned may differ from the one passed in.
    if (order.status != OrderStatus::Pending) return order;

    order.status = status;
    transaction.Run("UPDATE orders SET status = ? WHERE code = ?", status, order.code);
    // Several starter orders can be pending at once. When A is paid, pending B is cancelled, and a
    // later Settle of B stops at the check above, so only one gets paid. A itself is already PAID
    // and escapes the filter.
    if (order.product == Starter && status == OrderStatus::Paid) {
        transaction.Run(
            "UPDATE orders SET status = ? WHERE account = ? AND product = ? AND status = ?",
            OrderStatus::Cancelled, order.account, Starter, OrderStatus::Pending);
    }
    transaction.Commit();
    return order;
}

std::string Orders::StatusOf(AccountId account, std::int64_t code) {
    Transaction transaction(database);
    Rows row = transaction.Query("SELECT status FROM orders WHERE code = ? AND account = ?", code,
                                 account);
    if (!row.Next()) throw NoSuchOrder;
    return row.Text(0);
}

std::vector<Grant> Orders::Undelivered(AccountId account) {
    Transaction transaction(database);
    // A grant is listed on every call until MarkDelivered names it, so the receiver has to
    // recognize repeats by id.
    Rows rows = transaction.Query(
        "SELECT code, product FROM orders WHERE account = ? AND status = ? AND NOT delivered "
        "ORDER BY code",
        account, OrderStatus::Paid);
    std::vector<Grant> grants;
    while (rows.Next()) grants.push_back({rows.Int(0), rows.Text(1)});
    return grants;
}

void Orders::MarkDelivered(AccountId account, std::span<const std::int64_t> grants) {
    // Fetched before the transaction below, since Undelivered opens its own and would wait for the
    // mutex forever. Ids that are not waiting are ignored: with 3 and 5 waiting, a call naming 5
    // and 9 marks only 5.
    const std::vector<Grant> waiting = Undelivered(account);

    Transaction transaction(database);
    for (const Grant& grant : waiting) {
        if (!IsIn(grants, grant.id)) continue;
        transaction.Run("UPDATE orders SET delivered = 1 WHERE code = ?", grant.id);
    }
    transaction.Commit();
}

// Still false while a starter order is pending, when Create would accept another.
bool Orders::StarterBought(AccountId account) {
    Transaction transaction(database);
    return HasPaidStarter(transaction, account);
}
