#pragma once

#include "online/net.h"
#include "platform/core/json.h"

/// Calls a callback, unless it is empty.
void Tell(const auto& callback, const auto&... news) {
    if (callback) callback(news...);
}

/// The `ok` of a request whose reply is that record. `take(reply)` says whether it could use it;
/// a reply that it cannot, or that does not read, is a failure.
template <class Reply>
Net::TextCallback Reading(auto take, Net::TextCallback fail) {
    return [take, fail](const std::string& text) {
        const std::optional<Reply> reply = FromJson<Reply>(text);
        if (!reply || !take(*reply)) Tell(fail, Net::NoConnection);
    };
}
