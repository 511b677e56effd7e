#pragma once

#include <exception>
#include <functional>
#include <string_view>

enum class LogType { Log, Warning, Error, Assert, Exception };

/// The engine's log: standard error, and one listener. Any thread may write to it.
namespace Log {

using Listener =
    std::function<void(std::string_view message, std::string_view stack, LogType type)>;

/// Replaces the listener. It is called on the thread that wrote the entry, one entry at a time.
void Listen(Listener listener);

/// Errors, assertions and exceptions carry the writer's stack.
void Write(LogType type, std::string_view message);

inline void Warning(std::string_view message) {
    Write(LogType::Warning, message);
}

inline void Error(std::string_view message) {
    Write(LogType::Error, message);
}

std::string_view NameOf(LogType type);

/// How many errors, assertions and exceptions this run has logged.
int ErrorCount();

/// Runs a piece of game code. What it throws is logged, and the frame goes on.
void Guarded(auto&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Write(LogType::Exception, error.what());
    }
}

}  // namespace Log
