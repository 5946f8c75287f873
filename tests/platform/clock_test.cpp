#include "engine/platform/clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using engine::DateTime;

TEST(Calendar, DaysInMonth) {
    struct Case {
        int year, month, days;
    };
    const Case cases[] = {{2023, 1, 31}, {2023, 2, 28}, {2024, 2, 29}, {1900, 2, 28}, {2000, 2, 29},
                          {2100, 2, 28}, {2023, 4, 30}, {2023, 6, 30}, {2023, 9, 30}, {2023, 11, 30},
                          {2023, 12, 31}, {2023, 7, 31}, {2023, 8, 31}, {2023, 0, 0},  {2023, 13, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month));
        EXPECT_EQ(engine::days_in_month(c.year, c.month), c.days);
    }
}

TEST(Calendar, WeekdaysInEnglish) {
    struct Case {
        int year, month, day;
        int weekday;
        const char* name;
    };
    const Case cases[] = {
        {1970, 1, 1, 4, "Thursday"},  {2000, 1, 1, 6, "Saturday"}, {2020, 3, 7, 6, "Saturday"},
        {2023, 12, 31, 0, "Sunday"},  {2024, 1, 1, 1, "Monday"},   {2024, 2, 29, 4, "Thursday"},
        {2024, 3, 5, 2, "Tuesday"},   {2024, 3, 6, 3, "Wednesday"}, {2024, 3, 8, 5, "Friday"},
        {1969, 12, 31, 3, "Wednesday"}, {1900, 1, 1, 1, "Monday"}, {2400, 2, 29, 2, "Tuesday"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + "-" + std::to_string(c.day));
        EXPECT_EQ(engine::day_of_week(c.year, c.month, c.day), c.weekday);
        EXPECT_STREQ(engine::weekday_name(c.year, c.month, c.day), c.name);
    }
}

TEST(Calendar, MonthNamesAndDayOfYear) {
    EXPECT_STREQ(engine::month_name(1), "January");
    EXPECT_STREQ(engine::month_name(9), "September");
    EXPECT_STREQ(engine::month_name(12), "December");
    EXPECT_STREQ(engine::month_name(0), "");
    EXPECT_STREQ(engine::month_name(13), "");

    EXPECT_EQ(engine::day_of_year(2023, 1, 1), 1);
    EXPECT_EQ(engine::day_of_year(2023, 3, 1), 60);
    EXPECT_EQ(engine::day_of_year(2024, 3, 1), 61);
    EXPECT_EQ(engine::day_of_year(2023, 12, 31), 365);
    EXPECT_EQ(engine::day_of_year(2024, 12, 31), 366);
}

TEST(Calendar, UnixSecondsMatchTheCLibraryBothWays) {
    EXPECT_EQ(engine::to_unix_seconds({1970, 1, 1, 0, 0, 0}), 0);
    EXPECT_EQ(engine::to_unix_seconds({2000, 1, 1, 0, 0, 0}), 946684800);
    EXPECT_EQ(engine::to_unix_seconds({1969, 12, 31, 23, 59, 59}), -1);
    EXPECT_EQ(engine::to_unix_seconds({1970, 1, 1, 9, 0, 0}) - engine::to_unix_seconds({1970, 1, 1, 8, 0, 0}), 3600);
    EXPECT_EQ(engine::to_unix_seconds({2024, 1, 1, 0, 0, 0, 999}), 1704067200) << "milliseconds are dropped";

    // Some 4000 instants from 1800 to 2240, against gmtime_r.
    for (long long s = -5364662400LL; s < 8520000000LL; s += 3456789) {
        const DateTime t = engine::from_unix_seconds(s);
        std::time_t tt = static_cast<std::time_t>(s);
        std::tm tm{};
        gmtime_r(&tt, &tm);
        ASSERT_EQ(t, (DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 0}))
            << s;
        ASSERT_EQ(engine::to_unix_seconds(t), s);
        ASSERT_EQ(engine::day_of_week(t.year, t.month, t.day), tm.tm_wday) << s;
        ASSERT_EQ(engine::day_of_year(t.year, t.month, t.day), tm.tm_yday + 1) << s;
    }
}

TEST(FixedClock, StandsStillAndAdvancesAcrossBoundaries) {
    engine::FixedClock c;
    EXPECT_EQ(c.now_local(), (DateTime{2024, 1, 1, 12, 0, 0, 0}));
    EXPECT_EQ(c.now_utc(), c.now_local());

    c.set({2023, 12, 31, 23, 59, 59, 500}, {2024, 1, 1, 7, 59, 59, 500});
    EXPECT_EQ(c.now_local(), (DateTime{2023, 12, 31, 23, 59, 59, 500}));
    c.advance(0.75);
    EXPECT_EQ(c.now_local(), (DateTime{2024, 1, 1, 0, 0, 0, 250}));
    EXPECT_EQ(c.now_utc(), (DateTime{2024, 1, 1, 8, 0, 0, 250}));

    c.set({2024, 2, 28, 23, 0, 0}, {2024, 2, 28, 23, 0, 0});
    c.advance(3600);
    EXPECT_EQ(c.now_local(), (DateTime{2024, 2, 29, 0, 0, 0}));
    c.advance(86400);
    EXPECT_EQ(c.now_local(), (DateTime{2024, 3, 1, 0, 0, 0}));
    c.advance(-0.001);
    EXPECT_EQ(c.now_local(), (DateTime{2024, 2, 29, 23, 59, 59, 999}));
    c.advance(-30.0 * 86400);
    EXPECT_EQ(c.now_utc(), (DateTime{2024, 1, 30, 23, 59, 59, 999}));
}

TEST(Clock, ProcessWideClockIsReplaceable) {
    engine::set_clock(nullptr);
    const long long before = static_cast<long long>(std::time(nullptr));
    const long long sys = engine::to_unix_seconds(engine::clock().now_utc());
    EXPECT_LE(before, sys);
    EXPECT_LE(sys, static_cast<long long>(std::time(nullptr)));

    engine::set_clock(std::make_unique<engine::FixedClock>(DateTime{2020, 3, 7, 10, 30, 0}));
    EXPECT_EQ(engine::clock().now_utc(), (DateTime{2020, 3, 7, 10, 30, 0}));
    static_cast<engine::FixedClock&>(engine::clock()).advance(60);
    EXPECT_EQ(engine::clock().now_local(), (DateTime{2020, 3, 7, 10, 31, 0}));

    engine::set_clock(nullptr);
    EXPECT_GE(engine::clock().now_utc().year, 2024);
}

TEST(SystemClock, LocalTimeFollowsTheTimeZone) {
    const char* old = std::getenv("TZ");
    const std::string saved = old ? old : "";
    setenv("TZ", "QQQ-5", 1);  // five hours east of Greenwich
    tzset();
    engine::SystemClock c;
    const DateTime local = c.now_local();
    const DateTime utc = c.now_utc();
    old ? setenv("TZ", saved.c_str(), 1) : unsetenv("TZ");
    tzset();

    const long long diff = engine::to_unix_seconds(local) - engine::to_unix_seconds(utc);
    EXPECT_NEAR(static_cast<double>(diff), 5 * 3600.0, 2.0);
    EXPECT_GE(local.millisecond, 0);
    EXPECT_LT(local.millisecond, 1000);
}
