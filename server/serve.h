#pragma once

#include <string>

#include "server/api/api.h"

struct ServerOptions {
    std::string dataDir;
    /// "ADDRESS:PORT", with an IPv6 address in brackets. Port 0 takes any free one.
    std::string listen = "127.0.0.1:8080";
    ApiOptions api;
};

/// Serves HTTP and the room sockets until SIGINT or SIGTERM, and prints one line once it listens.
/// Throws when it cannot start.
void Serve(const ServerOptions& options);
