/*
 * Builds the sandbox's checkout page from one HTML template. CheckoutPage picks a heading and an
 * ending by the order's status, and Fill puts them into Layout with the style sheet and the
 * order's details. Only a pending order gets buttons, which are first filled with the checkout key
 * themselves.
 */
#include "server/api/checkout_page.h"

#include "catalog/config.h"
#include "platform/core/text.h"

namespace {

// PAID and CANCELLED colour the heading only while the order's status is spelled the same, since
// Layout uses that text as the heading's class.
constexpr std::string_view Style = R"(
body { margin: 0; min-height: 100vh; display: grid; place-items: center; background: #10131a;
       color: #1c2230; font: 17px/1.45 Inter, system-ui, sans-serif; text-align: center }
main { box-sizing: border-box; width: min(420px, 100vw - 32px); padding: 28px 24px;
       border-radius: 24px; background: #fff }
header { color: #ff7a1a; font-weight: 900; letter-spacing: .06em }
h1 { margin: 6px 0 18px; font-size: 25px }
p { margin: 16px 0 0; text-wrap: balance }
.order { padding: 18px; border-radius: 16px; background: #f2f4f8 }
.order b { display: block; font-size: 36px }
.order small { color: #5b6475 }
.note { padding: 12px 16px; border-radius: 16px; background: #fff3e6; font-size: 15px }
.PAID { color: #17914a }
.CANCELLED { color: #d63441 }
button { width: 100%; margin-top: 14px; padding: 15px; border: 0; border-radius: 16px;
         background: #f2f4f8; color: inherit; font: inherit; font-weight: 700; cursor: pointer }
.pay { background: #ff7a1a; color: #fff }
)";

constexpr std::string_view Layout = R"(<!doctype html>
<html lang="vi">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{0} · Ironvale Fit Vidi</title>
<style>{1}</style>
<main>
<header>IRONVALE FIT VIDI</header>
<h1 class="{2}">{0}</h1>
<div class="order">{3}<b>{4}</b><small>Đơn hàng số {5}</small></div>
<p class="note">Đây là trang thanh toán thử nghiệm: <b>không trừ tiền thật</b>.</p>
{6}
</main>
</html>
)";

// The actions are relative: on the page /checkout/KEY the browser resolves KEY/pay to
// /checkout/KEY/pay, so a path prefix in the public address is kept.
constexpr std::string_view Buttons = R"(
<form method="post" action="{0}/pay"><button class="pay">Thanh toán thử</button></form>
<form method="post" action="{0}/cancel"><button>Hủy đơn</button></form>)";

std::string Fill(const Order& order, std::string_view title, std::string_view ending) {
    const Product* product = Config::ProductOf(order.product);
    // If the catalogue lacks the product, the page shows the order's own product text and its
    // amount instead, such as 20000đ.
    const std::string name = product ? product->name : order.product;
    const std::string price = product ? product->price : Format("{}đ", order.amount);
    // Style goes in as an argument, so its braces are not taken for placeholders.
    return Format(Layout, title, Style, order.status, name, price, order.code, ending);
}

}  // namespace

std::string CheckoutPage(const Order& order, std::string_view checkoutKey) {
    if (order.status == OrderStatus::Pending) {
        return Fill(order, "Xác nhận thanh toán", Format(Buttons, checkoutKey));
    }
    if (order.status == OrderStatus::Paid) {
        return Fill(order, "Đã thanh toán", "<p>Quay lại game, quà sẽ tự vào trong vài giây.</p>");
    }
    return Fill(order, "Đơn đã hủy", "<p>Bạn có thể đóng trang này và quay lại game.</p>");
}
