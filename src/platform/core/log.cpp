/*
 * Sends each entry to standard error and then to the listener, under one lock that keeps entries
 * whole and in the same order for both. Failures are also counted, in an atomic that is read
 * without the lock.
 */
#include "platform/core/log.h"

#include <execinfo.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/text.h"

namespace {

// Recursive, so that a listener may itself write to the log without deadlocking.
std::recursive_mutex mutex;
Log::Listener listener;
std::atomic<int> errors = 0;

std::string StackTrace() {
    constexpr int Depth = 16;
    void* frames[Depth];
    const int count = backtrace(frames, Depth);
    // The names and their pointer table are one malloc block, so a single free releases both.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames, count),
                                                             std::free);
    std::string trace;
    // Frame 0 is this function itself.
    for (int i = 1; names && i < count; ++i) {
        const std::string_view name = names.get()[i];
        trace.append(name.substr(name.rfind('/') + 1)).append("\n");
    }
    return trace;
}

}  // namespace

void Log::Listen(Listener next) {
    const std::lock_guard lock(mutex);
    listener = std::move(next);
}

void Log::Write(LogType type, std::string_view message) {
    // Relies on the order of LogType, as the table in NameOf does.
    const bool failure = type >= LogType::Error;
    if (failure) ++errors;

    const std::lock_guard lock(mutex);
    std::fputs(Format("[{}] {}\n", NameOf(type), message).c_str(), stderr);
    if (listener) listener(message, failure ? StackTrace() : "", type);
}

std::string_view Log::NameOf(LogType type) {
    constexpr std::string_view Names[] = {"Log", "Warning", "Error", "Assert", "Exception"};
    return Names[static_cast<int>(type)];
}

int Log::ErrorCount() {
    return errors;
}
