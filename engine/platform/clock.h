#pragma once
// Wall-clock time through one injectable source, so dates (the daily challenge,
// the install date, the device id) can be pinned in tests.
#include <memory>

namespace engine {

struct DateTime {
    int year = 1970, month = 1 /*1-12*/, day = 1 /*1-31*/, hour = 0, minute = 0, second = 0;
    int millisecond = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime now_local() const = 0;
    virtual DateTime now_utc() const = 0;
};

// The machine's clock and time zone.
class SystemClock : public Clock {
public:
    DateTime now_local() const override;
    DateTime now_utc() const override;
};

// A clock that stands still until told to move. The default is 2024-01-01 12:00:00 in both zones.
class FixedClock : public Clock {
public:
    FixedClock();
    explicit FixedClock(const DateTime& both) { set(both, both); }
    FixedClock(const DateTime& local, const DateTime& utc) { set(local, utc); }
    void set(const DateTime& local, const DateTime& utc);
    // Moves both times on (or back, if negative), to the millisecond.
    void advance(double seconds);
    DateTime now_local() const override { return local_; }
    DateTime now_utc() const override { return utc_; }

private:
    DateTime local_, utc_;
};

// The process-wide clock; a SystemClock unless set. set_clock(nullptr) brings the system clock back.
Clock& clock();
void set_clock(std::unique_ptr<Clock> c);

// Gregorian calendar. A month outside 1-12 gives 0 days and an empty name.
int days_in_month(int year, int month);
int day_of_week(int year, int month, int day);           // 0 Sunday ... 6 Saturday
const char* weekday_name(int year, int month, int day);  // "Monday" ... "Sunday", in English whatever the locale
const char* month_name(int month);                       // "January" ... "December"
int day_of_year(int year, int month, int day);           // 1-based

// The fields read as universal time; milliseconds are dropped. from_unix_seconds is the inverse.
long long to_unix_seconds(const DateTime& t);
DateTime from_unix_seconds(long long seconds);

}  // namespace engine
