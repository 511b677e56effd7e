/*
 * Runs a table of addresses past an opener that records what it is given, and expects the http and
 * https ones alone to reach it.
 */
#include "platform/device/desktop.h"

#include <gtest/gtest.h>

namespace {

TEST(Desktop, TheBrowserIsGivenOnlyWebAddresses) {
    const std::pair<const char*, bool> cases[] = {
        {"https://example.com/pay?order=1&x=$(id)", true},
        {"HTTP://example.com", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"/usr/bin/id", false},
        {"https://example.com --flag", false},
        {"https://example.com\n", false},
        {"", false},
    };
    std::string opened;
    Desktop::SetOpener({.browse = [&](const std::string& url) { return opened = url, true; }});
    for (const auto& [url, allowed] : cases) {
        // Cleared for each case, so a refused address must leave it empty.
        opened.clear();
        EXPECT_EQ(Desktop::OpenUrl(url), allowed) << url;
        EXPECT_EQ(opened, allowed ? url : "");
    }
    // The opener captures a local by reference, so it is replaced before that local goes.
    Desktop::SetOpener({});
}

}  // namespace
