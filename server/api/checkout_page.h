#pragma once

#include <string>
#include <string_view>

#include "server/store/orders.h"

/// The sandbox's stand-in for a payment provider, as HTML: two buttons while the order is pending,
/// and its outcome afterwards. Nothing that a player typed goes into it.
std::string CheckoutPage(const Order& order, std::string_view checkoutKey);
