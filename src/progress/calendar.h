#pragma once

#include <string>

#include "platform/core/clock.h"

// The real calendar, in the forms that the save keeps.

inline std::string DayKey(DateTime local) {
    return local.ToText("yyyy-MM-dd");
}

inline std::string TodayKey() {
    return DayKey(Clock::LocalNow());
}

inline std::string YesterdayKey() {
    return DayKey(Clock::LocalNow().AddDays(-1));
}

inline bool Unexpired(std::int64_t expiry) {
    return Clock::UtcNow().Ticks() < expiry;
}

inline std::int64_t DaysFromNow(int days) {
    return Clock::UtcNow().AddDays(days).Ticks();
}

/// The expiry after adding days to what is left of it.
inline std::int64_t Extended(std::int64_t expiry, int days) {
    return Unexpired(expiry) ? DateTime::FromTicks(expiry).AddDays(days).Ticks()
                             : DaysFromNow(days);
}
