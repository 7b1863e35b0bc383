#pragma once

#include "base/String.h"

#include <cstdint>
#include <ctime>

/// A point in time in whole seconds since 1970-01-01 00:00:00 UTC.
///
/// There is no zone member: every calendar getter, setter and formatter works in the process's local zone, and only
/// `getGMTString()` in UTC. Setters validate their fields (years 1970 to 2038, months 1 to 12, days 1 to 31 whatever
/// the month, hours 0 to 23, minutes and seconds 0 to 59) and ignore out-of-range arguments without a word. Parsers
/// answer false on failure, but the steps they completed before the failing one stay applied.
///
/// A value is owned by one thread at a time. The conversions to and from calendar fields run under one
/// process-wide date lock, so that a change of the process's zone never shows up half-way through one.
class DateTime {
public:
    /// The current time.
    DateTime();
    explicit DateTime(time_t time);
    /// Local date and time; the epoch when validation rejects the fields.
    DateTime(int year, int month, int day);
    DateTime(int year, int month, int day, int hour, int minute, int second);

    /// Local date and time. Summer time is applied when it is in force on that day.
    void setDateTime(int year, int month, int day, int hour, int minute, int second);
    /// Replaces the local date and keeps the local time of day, with the offset in force on the new date.
    void setDate(int year, int month, int day);
    /// Replaces the local time of day and keeps the local date, with the offset in force at the new time.
    void setTime(int hour, int minute, int second);
    /// Re-reads the local wall-clock fields as fields of the zone UTC+`hours` (-12 to 12; others are ignored).
    void setTimeZone(int hours);

    /// Local fields. When the value cannot be broken down, 2012, 1, 1, 1, 0, 0, 0 and 0.
    int getYear() const;
    int getMonth() const;
    int getDate() const;
    /// 1 Monday ... 7 Sunday.
    int getDayOfWeek() const;
    int getHour() const;
    int getMinute() const;
    int getSecond() const;
    /// The zone's standard offset from UTC in whole hours, truncated toward zero: summer time is not included.
    int getTimeZone() const;

    /// `strftime` of the local time with the caller's pattern; empty for an empty pattern or an absurd expansion.
    String format(const char* pattern) const;
    /// "May, 14 2018".
    String getDateString() const;
    /// "10:20:30".
    String getTimeString() const;
    /// "May 14, 2018 10:20:30 GMT+02": the local time and the offset in force at that moment, in whole hours.
    String getString() const;
    /// "May 14, 2018 08:20:30 GMT+00".
    String getGMTString() const;

    /// Picks a parser by the first blank, "." or "/" of the text: `parseUTC`, `parseBG` or `parseUS`; with none of
    /// them, `parseDT14`.
    bool parse(const char* text);
    /// "12/31/2018", optionally followed by a blank and a `parseTime` text.
    bool parseUS(const char* text);
    /// "31.12.2018", optionally followed by a blank and a `parseTime` text.
    bool parseBG(const char* text);
    /// "May 14, 2018" or "14 May 2018", optionally followed by a time and a zone: "10:20:30 GMT+02".
    bool parseUTC(const char* text);
    /// "20180514102030": four digits of year, then optionally month, day, hour, minute and second in two each.
    bool parseDT14(const char* text);
    /// "10:20:30", optionally followed by a blank and "GMT" with a signed hour offset. Sets the time of day.
    bool parseTime(const char* text);
    /// 1 to 12 for an English month name or its three-letter abbreviation in any case; -1 otherwise.
    static int parseMonth(const String& name);

    /// The wall clock in milliseconds since 1970. Not monotonic: a change of the system clock moves it.
    static std::int64_t currentTimeMillis();
    /// The wall clock in nanoseconds since 1970.
    static std::int64_t currentTimeNanos();

    /// Seconds since 1970-01-01 00:00:00 UTC. Callers read it directly as the time stamp.
    time_t m_time = 0;

private:
    int localField(int std::tm::*field, int offset, int fallback) const;
};
