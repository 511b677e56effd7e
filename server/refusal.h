#pragma once

#include <string>

enum class Status {
    Ok = 200,
    BadRequest = 400,
    Unauthorized = 401,
    NotFound = 404,
    MethodNotAllowed = 405,
    Conflict = 409,
    TooLarge = 413,
    TooManyRequests = 429,
    InternalError = 500,
    Unavailable = 503,
};

/// Thrown by a rule that turns a request down. The game shows the message to the player.
struct Refusal {
    Status status;
    std::string message;
};
