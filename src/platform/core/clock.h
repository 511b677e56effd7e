#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// The time of the frame, in seconds. It stands still between frames. Main thread only.
namespace Time {

/// The longest step that the game takes; a slower frame slows the game down instead.
inline constexpr float MaxDelta = 1.0f / 3;

/// Engine time: the sum of every `Delta` since start-up.
float Now();
float Delta();

/// The real length of the frame, however long. Time spent paused is in no frame.
float UnscaledDelta();
/// Real time since start-up: the sum of every `UnscaledDelta`.
float Unscaled();

/// Counts from 1; 0 before the first frame.
std::int64_t Frame();

/// Counts the timer down by this frame. When it runs out, restarts it at the period and is true.
bool Due(float& timer, float period);

/// For the host: begins a frame that many real seconds after the last one.
void Advance(double seconds);

}  // namespace Time

/// A date and time of day, in 100-nanosecond ticks since 0001-01-01 00:00. It carries no time zone.
/// Arithmetic saturates at the years 1 and 9999, so ticks from a damaged save cannot overflow.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

    constexpr DateTime() = default;
    static DateTime FromTicks(std::int64_t ticks);
    /// Midnight of that date, or nothing when the calendar has no such day.
    static std::optional<DateTime> FromDate(int year, int month, int day);
    /// Reads "2026-12-26" or "2026-12-26T03:00:00Z".
    static std::optional<DateTime> Parse(std::string_view text);

    std::int64_t Ticks() const { return ticks; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;
    /// Midnight at the start of this day.
    DateTime Date() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600); }
    DateTime AddDays(double days) const { return AddHours(days * 24); }
    double SecondsSince(DateTime earlier) const;
    double DaysSince(DateTime earlier) const { return SecondsSince(earlier) / 86'400; }

    /// The pattern with yyyy, MM, dd, HH, mm and ss filled in: `ToText("dd/MM HH:mm:ss")`.
    std::string ToText(std::string_view pattern) const;

    constexpr auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t ticks = 0;
};

/// The calendar. Any thread may read it.
namespace Clock {

DateTime UtcNow();
DateTime LocalNow();
/// The same instant in the device's time zone.
DateTime ToLocal(DateTime utc);

/// Leaves the system's clock: from this date on, the calendar moves only as frames go by.
void Set(DateTime utc);

}  // namespace Clock
