#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

/// One subject of measurement. A file adds its own with a constant at namespace scope:
///
///     const Topic startUp("Start-up", MeasureStartUp);
///
/// Each runs in a process of its own, so it may keep one `LocalGame`.
struct Topic {
    Topic(const char* name, void (*measure)());
};

/// Prints a figure beside the most that it may be.
void Report(std::string_view what, double value, std::string_view unit,
            std::optional<double> budget = std::nullopt);

/// The most memory that this process has held.
double PeakMegabytes();
/// How often this thread has called `new`.
std::int64_t Allocations();
