#include "base/DateTime.h"

#include <gmock/gmock.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

/// Central European time with its summer time, spelled out so that no zone database is needed.
constexpr char kCentralEurope[] = "CET-1CEST,M3.5.0,M10.5.0/3";

void useZone(const char* zone)
{
    ::setenv("TZ", zone, 1);
    ::tzset();
}

time_t utc(int year, int month, int day, int hour, int minute, int second)
{
    std::tm fields{};
    fields.tm_year = year - 1900;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
    return ::timegm(&fields);
}

struct Fields {
    int year, month, day, hour, minute, second;
    bool operator==(const Fields&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Fields& f)
{
    return out << f.year << '-' << f.month << '-' << f.day << ' ' << f.hour << ':' << f.minute << ':' << f.second;
}

Fields fieldsOf(const DateTime& date)
{
    return {date.getYear(), date.getMonth(), date.getDate(), date.getHour(), date.getMinute(), date.getSecond()};
}

class DateTimeTest : public testing::Test {
protected:
    void SetUp() override
    {
        useZone(kCentralEurope);
        std::setlocale(LC_TIME, "C");
    }
};

using Parser = bool (DateTime::*)(const char*);

struct ParseCase {
    const char* text;
    Parser parser;
    bool accepted;
    Fields after; ///< what the date holds afterwards, also when the text was refused part-way
};

constexpr Fields kStart{2000, 1, 2, 3, 4, 5};

} // namespace

TEST_F(DateTimeTest, ParsersAcceptTheirFormsAndKeepTheStepsDoneBeforeAFailure)
{
    const ParseCase cases[] = {
        {"May 14 2018", &DateTime::parseUTC, true, {2018, 5, 14, 0, 0, 0}},
        {"May  4 2018", &DateTime::parseUTC, true, {2018, 5, 4, 0, 0, 0}},
        {"14 May 2018", &DateTime::parseUTC, true, {2018, 5, 14, 0, 0, 0}},
        {"May 14, 2018", &DateTime::parseUTC, true, {2018, 5, 14, 0, 0, 0}},
        {"Mon, 14 May 2018", &DateTime::parseUTC, false, kStart},
        {"May 14", &DateTime::parseUTC, false, kStart},
        {"may 14 2018 10:20:30", &DateTime::parseUTC, true, {2018, 5, 14, 10, 20, 30}},
        // The given zone is two hours east, as summer time is; in winter its 10:20 is 9:20 here.
        {"May 14, 2018 10:20:30 GMT+02", &DateTime::parseUTC, true, {2018, 5, 14, 10, 20, 30}},
        {"Jan 14, 2018 10:20:30 GMT+02", &DateTime::parseUTC, true, {2018, 1, 14, 9, 20, 30}},
        {"May 14, 2018 10:20:30 GMT", &DateTime::parseUTC, true, {2018, 5, 14, 12, 20, 30}},
        {"May 14, 2018 10:20:30 UTC", &DateTime::parseUTC, false, {2018, 5, 14, 10, 20, 30}},
        {"12/31/2018 10:00:00", &DateTime::parse, true, {2018, 12, 31, 10, 0, 0}},
        {"12/31/2018 ", &DateTime::parse, true, {2018, 12, 31, 0, 0, 0}},
        {"1/2/2018 25:00:00", &DateTime::parse, false, {2018, 1, 2, 0, 0, 0}},
        {"31/12/2018", &DateTime::parse, false, kStart},
        {"12/31", &DateTime::parseUS, false, kStart},
        {" 12/31/2018", &DateTime::parseUS, false, kStart},
        {"31.12.2018", &DateTime::parse, true, {2018, 12, 31, 0, 0, 0}},
        {"2018-05-14 10:00:00", &DateTime::parse, false, kStart},
        {"20180514", &DateTime::parse, true, {2018, 5, 14, 0, 0, 0}},
        {"20180514102030999", &DateTime::parse, true, {2018, 5, 14, 10, 20, 30}},
        {"2018", &DateTime::parse, true, {2018, 1, 1, 0, 0, 0}},
        {"2039", &DateTime::parse, false, kStart},
        {"201", &DateTime::parse, false, kStart},
        {"", &DateTime::parse, false, kStart},
        {"10:20", &DateTime::parseTime, false, kStart},
        {"24:00:00", &DateTime::parseTime, false, kStart},
        {"10:00:00 GMT+13", &DateTime::parseTime, true, {2000, 1, 2, 10, 0, 0}},
    };
    for (const ParseCase& test : cases) {
        DateTime date(kStart.year, kStart.month, kStart.day, kStart.hour, kStart.minute, kStart.second);
        EXPECT_EQ((date.*test.parser)(test.text), test.accepted) << test.text;
        EXPECT_EQ(fieldsOf(date), test.after) << test.text;
    }

    DateTime date;
    for (const Parser parser : {&DateTime::parse, &DateTime::parseUS, &DateTime::parseBG, &DateTime::parseUTC,
                                &DateTime::parseDT14, &DateTime::parseTime})
        EXPECT_FALSE((date.*parser)(nullptr));
}

TEST_F(DateTimeTest, MonthNames)
{
    const std::pair<const char*, int> cases[] = {
        {"January", 1}, {"JAN", 1}, {"may", 5}, {"Sep", 9}, {"december", 12}, {"Sept", -1}, {"Mon", -1}, {"", -1},
    };
    for (const auto& [name, month] : cases)
        EXPECT_EQ(DateTime::parseMonth(name), month) << name;
}

TEST_F(DateTimeTest, SummerTimeUsesTheOffsetInForceAtThatMoment)
{
    const DateTime summer(2018, 7, 10, 10, 0, 0);
    EXPECT_EQ(summer.m_time, utc(2018, 7, 10, 8, 0, 0));
    EXPECT_EQ(summer.getString(), "July 10, 2018 10:00:00 GMT+02");
    EXPECT_EQ(DateTime(2018, 1, 10, 10, 0, 0).getString(), "January 10, 2018 10:00:00 GMT+01");
    EXPECT_EQ(summer.getTimeZone(), 1) << "the standard offset, without summer time";

    DateTime moved(2018, 1, 10, 10, 0, 0);
    moved.setDate(2018, 7, 10);
    EXPECT_EQ(moved.m_time, summer.m_time);

    DateTime springForward(2018, 3, 25, 1, 0, 0); // the clocks go forward at 2:00 that night
    springForward.setTime(12, 0, 0);
    EXPECT_EQ(springForward.m_time, utc(2018, 3, 25, 10, 0, 0));

    DateTime rezoned = summer;
    rezoned.setTimeZone(0);
    EXPECT_EQ(rezoned.m_time, utc(2018, 7, 10, 10, 0, 0));
    rezoned = summer;
    rezoned.setTimeZone(2);
    EXPECT_EQ(rezoned.m_time, summer.m_time);
    rezoned.setTimeZone(13);
    EXPECT_EQ(rezoned.m_time, summer.m_time);
}

TEST_F(DateTimeTest, ZoneOffsetsAreWholeHoursTruncatedTowardZero)
{
    const struct {
        const char* zone;
        int standardHours;
        const char* suffix;
    } cases[] = {
        {"IST-5:30", 5, " GMT+05"},
        {"NST+3:30", -3, " GMT-03"},
        {"UTC0", 0, " GMT+00"},
        {"EST5EDT,M3.2.0,M11.1.0", -5, " GMT-04"},
        {"NZST-12NZDT,M9.5.0,M4.1.0/3", 12, " GMT+12"},
    };
    const DateTime july(utc(2018, 7, 10, 12, 0, 0));
    for (const auto& test : cases) {
        useZone(test.zone);
        EXPECT_EQ(july.getTimeZone(), test.standardHours) << test.zone;
        EXPECT_TRUE(july.getString().endsWith(test.suffix)) << test.zone << ": " << july.getString().c_str();
    }
}

TEST_F(DateTimeTest, SettersIgnoreFieldsOutOfRange)
{
    DateTime date(2018, 5, 14, 10, 20, 30);
    const time_t before = date.m_time;
    const int rejectedDates[][3] = {
        {1969, 12, 31}, {2039, 1, 1}, {2018, 0, 1}, {2018, 13, 1}, {2018, 1, 0}, {2018, 1, 32},
    };
    const int rejectedTimes[][3] = {{24, 0, 0}, {-1, 0, 0}, {0, 60, 0}, {0, -1, 0}, {0, 0, 60}, {0, 0, -1}};
    for (const auto& [year, month, day] : rejectedDates) {
        date.setDateTime(year, month, day, 0, 0, 0);
        date.setDate(year, month, day);
    }
    for (const auto& [hour, minute, second] : rejectedTimes) {
        date.setDateTime(2018, 1, 1, hour, minute, second);
        date.setTime(hour, minute, second);
    }
    date.setTimeZone(-13);
    EXPECT_EQ(date.m_time, before);
    EXPECT_EQ(DateTime(2039, 1, 1).m_time, 0);

    date.setDateTime(2038, 12, 31, 23, 59, 59);
    EXPECT_EQ(fieldsOf(date), (Fields{2038, 12, 31, 23, 59, 59}));
    date.setDate(2018, 2, 31);
    EXPECT_EQ(fieldsOf(date), (Fields{2018, 3, 3, 23, 59, 59}));

    EXPECT_EQ(DateTime(2018, 5, 13).getDayOfWeek(), 7);
    EXPECT_EQ(DateTime(2018, 5, 14).getDayOfWeek(), 1);
    EXPECT_EQ(DateTime(2018, 5, 19).getDayOfWeek(), 6);
}

TEST_F(DateTimeTest, AValueBeyondTheCalendarGivesTheFallbacks)
{
    const DateTime date(std::numeric_limits<time_t>::max());
    EXPECT_EQ(fieldsOf(date), (Fields{2012, 1, 1, 0, 0, 0}));
    EXPECT_EQ(date.getDayOfWeek(), 1);
    EXPECT_EQ(date.getTimeZone(), 0);
    EXPECT_TRUE(date.format("%Y").isEmpty());
    EXPECT_TRUE(date.getString().isEmpty());
    EXPECT_TRUE(date.getGMTString().isEmpty());
}

TEST_F(DateTimeTest, TextForms)
{
    const DateTime date(2018, 5, 14, 10, 20, 30);
    EXPECT_EQ(date.format("%Y%m%d%H%M%S"), "20180514102030");
    EXPECT_EQ(date.getDateString(), "May, 14 2018");
    EXPECT_EQ(date.getTimeString(), "10:20:30");
    EXPECT_EQ(date.getString(), "May 14, 2018 10:20:30 GMT+02");
    EXPECT_EQ(date.getGMTString(), "May 14, 2018 08:20:30 GMT+00");
    EXPECT_EQ(DateTime(utc(2018, 9, 30, 23, 59, 59)).getGMTString(), "September 30, 2018 23:59:59 GMT+00");
}

TEST_F(DateTimeTest, FormatGrowsToFitAndStaysBounded)
{
    const DateTime date(2018, 5, 14, 10, 20, 30);
    EXPECT_TRUE(date.format("").isEmpty());
    EXPECT_TRUE(date.format(nullptr).isEmpty());

    std::string pattern;
    std::string expected;
    for (int i = 0; i < 1000; ++i) {
        pattern += "%Y-";
        expected += "2018-";
    }
    EXPECT_EQ(date.format(pattern.c_str()).toStdString(), expected);

    // A field width no buffer of sensible size holds: the answer is empty, not gigabytes.
    EXPECT_TRUE(date.format("%2000000000Y").isEmpty());
}

TEST_F(DateTimeTest, ThreadsConvertingAtOnceSeeOnlyTheirOwnFields)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 500;
    std::vector<std::thread> threads;
    std::vector<int> failures(kThreads, 0);
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &failures] {
            const int year = 2001 + t;
            const std::string expected = std::to_string(year) + "0" + std::to_string(t + 1) + "1" + std::to_string(t) +
                                         "0" + std::to_string(t) + "0000";
            for (int round = 0; round < kRounds; ++round) {
                DateTime date;
                date.parseDT14(expected.c_str());
                if (date.format("%Y%m%d%H%M%S").toStdString() != expected || date.getYear() != year)
                    ++failures[static_cast<std::size_t>(t)];
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_THAT(failures, testing::Each(0));
}

TEST_F(DateTimeTest, ClocksFollowTheWallClock)
{
    const time_t before = std::time(nullptr);
    const std::int64_t millis = DateTime::currentTimeMillis();
    const std::int64_t nanos = DateTime::currentTimeNanos();
    const time_t after = std::time(nullptr);
    EXPECT_GE(millis / 1000, before);
    EXPECT_LE(millis / 1000, after);
    EXPECT_GE(nanos / 1'000'000, millis);
    EXPECT_GE(DateTime().m_time, before);
}
