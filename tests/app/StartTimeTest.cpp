// --start-time: what it accepts, what it refuses, and the instant a local time names in a zone
// with summer time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/StartTime.h"

TEST(StartTime, TakesARealLocalDateAndTimeOnlyWithHeadless) {
    struct Case {
        std::string text;
        bool ok;
    };
    // The pairs sit on either side of a limit: 2028 is a leap year and 2027 is not, and the minute
    // before 1970 is refused. The fields have a fixed width and take digits only, so +027 fails
    // although a number parser would accept it.
    const Case cases[] = {
        {"2027-01-02T04:00", true},  {"2028-02-29T23:59", true},
        {"1970-01-01T00:00", true},  {"2027-02-29T04:00", false},
        {"2027-13-01T04:00", false}, {"2027-01-32T04:00", false},
        {"2027-01-02T24:00", false}, {"2027-01-02T04:60", false},
        {"2027-01-02 04:00", false}, {"2027-1-2T4:00", false},
        {"+027-01-02T04:00", false}, {"2027-01-02T04:00Z", false},
        {"1969-12-31T23:59", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const CommandLine cl = CommandLine::Parse({"--headless", "--start-time", c.text});
        // Error and value must agree: a refused text leaves no start time behind, and an accepted
        // one leaves no error.
        EXPECT_EQ(cl.error.empty(), c.ok) << cl.error;
        EXPECT_EQ(cl.startTime.has_value(), c.ok);
    }
    const CommandLine read = CommandLine::Parse({"--headless", "--start-time", "2027-03-28T04:30"});
    ASSERT_TRUE(read.startTime);
    EXPECT_EQ(read.startTime->year, 2027);
    EXPECT_EQ(read.startTime->month, 3);
    EXPECT_EQ(read.startTime->day, 28);
    EXPECT_EQ(read.startTime->hour, 4);
    EXPECT_EQ(read.startTime->minute, 30);
    // A windowed game's dates come from the machine's clock.
    EXPECT_EQ(CommandLine::Parse({"--start-time", "2027-01-02T04:00"}).error,
              "--start-time needs --headless");
    EXPECT_NE(CommandLine::Parse({"--headless", "--start-time"}).error, "");
    EXPECT_NE(CommandLine::Usage().find("--start-time YYYY-MM-DDTHH:MM"), std::string::npos);
}

TEST(StartTime, ALocalTimeNamesTheInstantItsZoneShowsIt) {
    // Keeps an unset TZ apart from an empty one, and copies the text because setenv may invalidate
    // what getenv returned.
    std::optional<std::string> old;
    if (const char* tz = std::getenv("TZ")) old = tz;
    setenv("TZ", "Europe/Berlin", 1);
    // Makes the C library take up the new zone; it is called again after TZ is put back.
    tzset();
    struct Case {
        const char* what;
        engine::CalendarTime local;
        int64_t utcSeconds;
    };
    // Summer time is two hours ahead, so 12:00 is 10:00 UTC. The skipped 02:30 is taken with the
    // winter offset, 01:30 UTC, which is 1800 seconds after the instant of 03:00 in the last row.
    const Case cases[] = {
        {"winter", {2027, 1, 2, 4, 0, 0}, 1798858800},                        // 03:00 UTC
        {"summer", {2027, 7, 1, 12, 0, 0}, 1814436000},                       // 10:00 UTC
        {"the hour skipped in spring", {2027, 3, 28, 2, 30, 0}, 1806197400},  // read as 03:30 CEST
        {"just after the spring change", {2027, 3, 28, 3, 0, 0}, 1806195600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A failed EXPECT lets the loop go on, so the zone is still restored below; an ASSERT
        // would return and leave Berlin set for later tests.
        EXPECT_EQ(LocalTimeToUtcMicros(c.local, engine::SystemClock()), c.utcSeconds * 1000000);
    }
    if (old)
        setenv("TZ", old->c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}
