#include "engine/platform/clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

// Days from 1970-01-01 to the given civil date (proleptic Gregorian); a month outside
// 1-12 or a day outside the month carries into the neighbouring months and years.
long long days_from_civil(long long y, long long m, long long d) {
    y += (m - 1 >= 0 ? (m - 1) / 12 : (m - 12) / 12);
    m = ((m - 1) % 12 + 12) % 12 + 1;
    y -= m <= 2;
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const long long yoe = y - era * 400;
    const long long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void civil_from_days(long long z, int* y, int* m, int* d) {
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    *y = static_cast<int>(yoe + era * 400 + (*m <= 2));
}

long long floor_div(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

DateTime from_tm(const std::tm& tm, int ms) {
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, ms};
}

std::unique_ptr<Clock>& installed() {
    static std::unique_ptr<Clock> c;
    return c;
}

constexpr const char* kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

// Milliseconds since 1970 of a DateTime read as universal time.
long long to_unix_ms(const DateTime& t) { return to_unix_seconds(t) * 1000 + t.millisecond; }

DateTime from_unix_ms(long long ms) {
    DateTime t = from_unix_seconds(floor_div(ms, 1000));
    t.millisecond = static_cast<int>(ms - floor_div(ms, 1000) * 1000);
    return t;
}

}  // namespace

DateTime SystemClock::now_local() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t t = std::chrono::system_clock::to_time_t(now);
    const int ms = static_cast<int>(
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    std::tm tm{};
    localtime_r(&t, &tm);
    return from_tm(tm, ms < 0 ? ms + 1000 : ms);
}

DateTime SystemClock::now_utc() const {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return from_unix_ms(ms);
}

FixedClock::FixedClock() {
    const DateTime noon{2024, 1, 1, 12, 0, 0, 0};
    set(noon, noon);
}

void FixedClock::set(const DateTime& local, const DateTime& utc) {
    local_ = local;
    utc_ = utc;
}

void FixedClock::advance(double seconds) {
    if (!std::isfinite(seconds)) return;
    const long long ms = std::llround(seconds * 1000.0);
    local_ = from_unix_ms(to_unix_ms(local_) + ms);
    utc_ = from_unix_ms(to_unix_ms(utc_) + ms);
}

Clock& clock() {
    auto& c = installed();
    if (!c) c = std::make_unique<SystemClock>();
    return *c;
}

void set_clock(std::unique_ptr<Clock> c) { installed() = std::move(c); }

int days_in_month(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    return days[month - 1];
}

int day_of_week(int year, int month, int day) {
    // 1970-01-01 was a Thursday.
    const long long z = days_from_civil(year, month, day);
    return static_cast<int>(((z + 4) % 7 + 7) % 7);
}

const char* weekday_name(int year, int month, int day) { return kWeekdays[day_of_week(year, month, day)]; }

const char* month_name(int month) { return month >= 1 && month <= 12 ? kMonths[month - 1] : ""; }

int day_of_year(int year, int month, int day) {
    return static_cast<int>(days_from_civil(year, month, day) - days_from_civil(year, 1, 1) + 1);
}

long long to_unix_seconds(const DateTime& t) {
    return days_from_civil(t.year, t.month, t.day) * 86400LL + t.hour * 3600LL + t.minute * 60LL + t.second;
}

DateTime from_unix_seconds(long long seconds) {
    const long long days = floor_div(seconds, 86400);
    const long long rest = seconds - days * 86400;
    DateTime t;
    civil_from_days(days, &t.year, &t.month, &t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest % 3600 / 60);
    t.second = static_cast<int>(rest % 60);
    t.millisecond = 0;
    return t;
}

}  // namespace engine
