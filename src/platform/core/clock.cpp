/*
 * Keeps frame time and calendar time. `Time::Advance` moves the frame's counters on, and the other
 * `Time` functions read them. A `DateTime` is a count of ticks from the start of year 1, held
 * within the years 1 to 9999, and the standard calendar types do its date arithmetic by way of
 * 1970. The clock follows the system until `Clock::Set` gives it a time; from then on it stands
 * still except when `Advance` adds the frame's seconds or it is set again.
 */
#include "platform/core/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "platform/core/text.h"

namespace {

using Tick = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;

constexpr int DaysBefore1970 = 719'162;
constexpr std::int64_t UnixEpoch = DaysBefore1970 * DateTime::TicksPerDay;
// The last tick of the year 9999: the days of all those years, less one tick.
constexpr std::int64_t LastTick = 3'652'059 * DateTime::TicksPerDay - 1;
// No real time can equal this, because `FromTicks` never goes below 0.
constexpr std::int64_t FollowsSystem = -1;

struct FrameTime {
    // The totals are summed in double, so that short frames still count after a long run; callers
    // get them as float.
    double engine = 0;
    double unscaled = 0;
    float delta = 0;
    float unscaledDelta = 0;
    std::int64_t number = 0;
} frame;

// Atomic, so the clock may be read on one thread while another sets it. The frame's counters have
// no such protection.
std::atomic<std::int64_t> setTicks = FollowsSystem;

std::chrono::year_month_day CalendarDay(std::int64_t ticks) {
    return std::chrono::sys_days(std::chrono::days(ticks / DateTime::TicksPerDay - DaysBefore1970));
}

int SecondOfDay(std::int64_t ticks) {
    return static_cast<int>(ticks % DateTime::TicksPerDay / DateTime::TicksPerSecond);
}

}  // namespace

float Time::Now() {
    return static_cast<float>(frame.engine);
}

float Time::Delta() {
    return frame.delta;
}

float Time::UnscaledDelta() {
    return frame.unscaledDelta;
}

float Time::Unscaled() {
    return static_cast<float>(frame.unscaled);
}

std::int64_t Time::Frame() {
    return frame.number;
}

bool Time::Due(float& timer, float period) {
    timer -= frame.delta;
    if (timer > 0) return false;

    // The timer restarts at the full period and lateness is not carried over: with a period of 1,
    // a timer at 0.01 and a frame of 0.03 it becomes 1, not 0.98.
    timer = period;
    return true;
}

void Time::Advance(double seconds) {
    // After a long frame, engine time moves by the limit at most, while the unscaled time and a
    // set clock take the full length.
    const double step = std::min<double>(seconds, MaxDelta);
    frame.delta = static_cast<float>(step);
    frame.unscaledDelta = static_cast<float>(seconds);
    frame.engine += step;
    frame.unscaled += seconds;
    ++frame.number;
    if (setTicks != FollowsSystem) Clock::Set(Clock::UtcNow().AddSeconds(seconds));
}

DateTime DateTime::FromTicks(std::int64_t ticks) {
    DateTime time;
    time.ticks = std::clamp<std::int64_t>(ticks, 0, LastTick);
    return time;
}

std::optional<DateTime> DateTime::FromDate(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return {};

    const std::chrono::year_month_day date = std::chrono::year(year) / month / day;
    // The check above lets 30 February through; this one knows the length of each month and the
    // leap years.
    if (!date.ok()) return std::nullopt;
    return FromTicks(UnixEpoch + Tick(std::chrono::sys_days(date).time_since_epoch()).count());
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    unsigned year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    int used = 0;
    // The count of used characters is stored after the date and again after the final Z. A bare
    // date of 10 characters therefore passes, but "2024-05-06T07" leaves the count at 10 of 13 and
    // is refused below, as is anything after the Z.
    std::sscanf(std::string(text).c_str(), "%4u-%2u-%2u%nT%2u:%2u:%2uZ%n", &year, &month, &day,
                &used, &hour, &minute, &second, &used);
    const std::optional<DateTime> date = FromDate(year, month, day);
    if (!date || used != std::ssize(text) || hour > 23 || minute > 59 || second > 59) return {};
    return date->AddSeconds(hour * 3600 + minute * 60 + second);
}

int DateTime::Year() const {
    return static_cast<int>(CalendarDay(ticks).year());
}

int DateTime::Month() const {
    return static_cast<unsigned>(CalendarDay(ticks).month());
}

int DateTime::Day() const {
    return static_cast<unsigned>(CalendarDay(ticks).day());
}

int DateTime::Hour() const {
    return SecondOfDay(ticks) / 3600;
}

int DateTime::Minute() const {
    return SecondOfDay(ticks) / 60 % 60;
}

int DateTime::Second() const {
    return SecondOfDay(ticks) % 60;
}

int DateTime::DayOfWeek() const {
    // Sunday is 0 and Saturday 6.
    return std::chrono::weekday(CalendarDay(ticks)).c_encoding();
}

DateTime DateTime::Date() const {
    return FromTicks(ticks - ticks % TicksPerDay);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Clamped before rounding, so that a huge number of seconds ends at the first or last tick
    // instead of overflowing.
    const double step = std::clamp<double>(seconds * TicksPerSecond, -LastTick, LastTick);
    return FromTicks(ticks + std::llround(step));
}

double DateTime::SecondsSince(DateTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / TicksPerSecond;
}

std::string DateTime::ToText(std::string_view pattern) const {
    const std::pair<std::string_view, int> fields[] = {
        {"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
        {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()},
    };
    std::string text(pattern);
    for (const auto& [name, value] : fields) {
        // The name's length is also the width: May under "MM" gives "05". Values are all digits,
        // so a later name cannot match inside one already put in.
        text = Replace(text, name, Format("{:0{}}", value, name.size()));
    }
    return text;
}

DateTime Clock::UtcNow() {
    // Read once into a local, so that the value tested is the value used even if another thread
    // sets the clock in between.
    if (const std::int64_t ticks = setTicks; ticks != FollowsSystem) {
        return DateTime::FromTicks(ticks);
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromTicks(UnixEpoch + std::chrono::duration_cast<Tick>(sinceEpoch).count());
}

DateTime Clock::LocalNow() {
    return ToLocal(UtcNow());
}

DateTime Clock::ToLocal(DateTime utc) {
    const std::time_t seconds = (utc.Ticks() - UnixEpoch) / DateTime::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    // The offset is the one in force at that moment, summer time included. The result reads as
    // local time and must not be converted again.
    return utc.AddSeconds(static_cast<double>(local.tm_gmtoff));
}

void Clock::Set(DateTime utc) {
    // `localtime_r` need not look at the time zone setting itself, so it is loaded here.
    tzset();
    setTicks = utc.Ticks();
}
