#include "base/DateTime.h"

#include "base/Convert.h"
#include "base/RecursiveLock.h"
#include "base/StaticAllocator.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 2038;
constexpr int kMaxZoneHours = 12;
constexpr int kSecondsPerHour = 3600;
constexpr int kTmYearBase = 1900;
constexpr int kSunday = 7;
constexpr time_t kFailedConversion = -1;

constexpr int kFallbackYear = 2012;

/// What `format` starts with, and how far it lets one byte of the pattern grow before it gives up.
constexpr std::size_t kInitialFormatBytes = 40;
constexpr std::size_t kFormatBytesPerPatternByte = 256;

/// The date lock: serialises every conversion between seconds and calendar fields, together with the zone set-up
/// that goes with it. Ready before any static object is built, and kept past the static destructors, since threads
/// that are still ending may read the time.
constinit StaticAllocator<RecursiveLock> dateTimeLock_Allocator{StaticAllocator<RecursiveLock>::AtExit::Keep};

/// Holds the date lock and brings the C library's zone up to date, as `localtime` does on each call.
class ZoneGuard {
public:
    ZoneGuard() { tzset(); }

private:
    std::lock_guard<RecursiveLock> m_hold{dateTimeLock_Allocator.get()};
};

std::optional<std::tm> localFields(time_t time)
{
    std::tm fields{};
    if (localtime_r(&time, &fields) == nullptr)
        return std::nullopt;
    return fields;
}

std::optional<std::tm> utcFields(time_t time)
{
    std::tm fields{};
    if (gmtime_r(&time, &fields) == nullptr)
        return std::nullopt;
    return fields;
}

bool isValidDate(int year, int month, int day)
{
    return year >= kFirstYear && year <= kLastYear && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

bool isValidTime(int hour, int minute, int second)
{
    return hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

void putDate(std::tm& fields, int year, int month, int day)
{
    fields.tm_year = year - kTmYearBase;
    fields.tm_mon = month - 1;
    fields.tm_mday = day;
}

void putTime(std::tm& fields, int hour, int minute, int second)
{
    fields.tm_hour = hour;
    fields.tm_min = minute;
    fields.tm_sec = second;
}

/// `mktime` of local fields with the offset in force at that moment; empty when the library refuses them.
std::optional<time_t> fromLocalFields(std::tm fields)
{
    fields.tm_isdst = -1;
    const time_t time = std::mktime(&fields);
    if (time == kFailedConversion)
        return std::nullopt;
    return time;
}

/// `strftime` into a buffer that grows until the text fits. A marker byte after the pattern keeps a text that is
/// empty apart from one that did not fit (`strftime` answers 0 for both); the growth is bounded by the pattern's
/// length, so a conversion with an absurd field width answers empty instead of taking all memory.
String expand(const char* pattern, const std::tm& fields)
{
    if (pattern == nullptr || *pattern == '\0')
        return {};
    const std::string marked = std::string(pattern) + '|';
    const std::size_t limit = kInitialFormatBytes + kFormatBytesPerPatternByte * marked.size();
    std::string buffer(kInitialFormatBytes, '\0');
    while (true) {
        const std::size_t written = std::strftime(buffer.data(), buffer.size(), marked.c_str(), &fields);
        if (written > 0)
            return String(buffer.data(), static_cast<int>(written - 1));
        if (buffer.size() >= limit)
            return {};
        buffer.resize(std::min(buffer.size() * 2, limit));
    }
}

/// Cuts a text at its first blank: the part before it, and the rest when the blank is not the last byte.
std::pair<String, String> cutAtBlank(const String& text)
{
    const int blank = text.find(" ");
    if (blank < 0)
        return {text, String()};
    return {String(text.data(), blank), String(text.data() + blank + 1, text.length() - blank - 1)};
}

struct Month {
    std::string_view name;
    std::string_view abbreviation;
};

constexpr std::array<Month, 12> kMonths{{
    {"january", "jan"},
    {"february", "feb"},
    {"march", "mar"},
    {"april", "apr"},
    {"may", "may"},
    {"june", "jun"},
    {"july", "jul"},
    {"august", "aug"},
    {"september", "sep"},
    {"october", "oct"},
    {"november", "nov"},
    {"december", "dec"},
}};

/// Where day, month and year stand among the three fields of a numeric date.
struct FieldOrder {
    int day;
    int month;
    int year;
};

/// A numeric date cut at `separator` into exactly three fields, optionally followed by a blank and a time.
bool parseNumericDate(DateTime& date, const char* text, char separator, FieldOrder order)
{
    if (text == nullptr)
        return false;
    const auto [datePart, time] = cutAtBlank(String(text));
    if (datePart.isEmpty())
        return false;
    Array<String, int> fields;
    datePart.split(separator, fields, true);
    if (fields.count() != 3)
        return false;
    const int day = Convert::str2int(fields[order.day]);
    const int month = Convert::str2int(fields[order.month]);
    const int year = Convert::str2int(fields[order.year]);
    if (!isValidDate(year, month, day))
        return false;
    date.setDateTime(year, month, day, 0, 0, 0);
    return time.isEmpty() || date.parseTime(time.c_str());
}

} // namespace

DateTime::DateTime()
    : m_time(std::time(nullptr))
{
}

DateTime::DateTime(time_t time)
    : m_time(time)
{
}

DateTime::DateTime(int year, int month, int day)
    : DateTime(year, month, day, 0, 0, 0)
{
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second)
{
    setDateTime(year, month, day, hour, minute, second);
}

void DateTime::setDateTime(int year, int month, int day, int hour, int minute, int second)
{
    if (!isValidDate(year, month, day) || !isValidTime(hour, minute, second))
        return;
    std::tm fields{};
    putDate(fields, year, month, day);
    putTime(fields, hour, minute, second);
    const ZoneGuard guard;
    if (const auto time = fromLocalFields(fields))
        m_time = *time;
}

void DateTime::setDate(int year, int month, int day)
{
    if (!isValidDate(year, month, day))
        return;
    const ZoneGuard guard;
    auto fields = localFields(m_time);
    if (!fields)
        return;
    putDate(*fields, year, month, day);
    if (const auto time = fromLocalFields(*fields))
        m_time = *time;
}

void DateTime::setTime(int hour, int minute, int second)
{
    if (!isValidTime(hour, minute, second))
        return;
    const ZoneGuard guard;
    auto fields = localFields(m_time);
    if (!fields)
        return;
    putTime(*fields, hour, minute, second);
    if (const auto time = fromLocalFields(*fields))
        m_time = *time;
}

void DateTime::setTimeZone(int hours)
{
    if (hours < -kMaxZoneHours || hours > kMaxZoneHours)
        return;
    const ZoneGuard guard;
    // The value was made from local wall-clock fields with the offset in force then; the same fields in the given
    // zone lie that offset minus the given one later.
    if (const auto fields = localFields(m_time))
        m_time += fields->tm_gmtoff - static_cast<time_t>(hours) * kSecondsPerHour;
}

int DateTime::localField(int std::tm::*field, int offset, int fallback) const
{
    const ZoneGuard guard;
    const auto fields = localFields(m_time);
    return fields ? (*fields).*field + offset : fallback;
}

int DateTime::getYear() const
{
    return localField(&std::tm::tm_year, kTmYearBase, kFallbackYear);
}

int DateTime::getMonth() const
{
    return localField(&std::tm::tm_mon, 1, 1);
}

int DateTime::getDate() const
{
    return localField(&std::tm::tm_mday, 0, 1);
}

int DateTime::getDayOfWeek() const
{
    const int day = localField(&std::tm::tm_wday, 0, 1);
    return day == 0 ? kSunday : day;
}

int DateTime::getHour() const
{
    return localField(&std::tm::tm_hour, 0, 0);
}

int DateTime::getMinute() const
{
    return localField(&std::tm::tm_min, 0, 0);
}

int DateTime::getSecond() const
{
    return localField(&std::tm::tm_sec, 0, 0);
}

int DateTime::getTimeZone() const
{
    const ZoneGuard guard;
    auto fields = utcFields(m_time);
    if (!fields)
        return 0;
    // The UTC fields carry no summer time, so `mktime` reads them as standard local time.
    const time_t converted = std::mktime(&*fields);
    if (converted == kFailedConversion)
        return 0;
    return static_cast<int>((m_time - converted) / kSecondsPerHour);
}

String DateTime::format(const char* pattern) const
{
    if (pattern == nullptr || *pattern == '\0')
        return {};
    const ZoneGuard guard;
    const auto fields = localFields(m_time);
    return fields ? expand(pattern, *fields) : String();
}

String DateTime::getDateString() const
{
    return format("%B, %d %Y");
}

String DateTime::getTimeString() const
{
    return format("%H:%M:%S");
}

String DateTime::getString() const
{
    const ZoneGuard guard;
    const auto fields = localFields(m_time);
    if (!fields)
        return {};
    const String local = expand("%B %d, %Y %H:%M:%S", *fields);
    if (local.isEmpty())
        return {};
    // The offset in force at that moment, with its sign and at least two digits: "GMT+02", "GMT-05".
    const auto hours = static_cast<int>(fields->tm_gmtoff / kSecondsPerHour);
    return String().format("%s GMT%+03d", local.c_str(), hours);
}

String DateTime::getGMTString() const
{
    const ZoneGuard guard;
    const auto fields = utcFields(m_time);
    return fields ? expand("%B %d, %Y %H:%M:%S GMT+00", *fields) : String();
}

bool DateTime::parse(const char* text)
{
    if (text == nullptr)
        return false;
    const std::string_view view(text);
    const std::size_t position = view.find_first_of(" ./");
    if (position == std::string_view::npos)
        return parseDT14(text);
    switch (view[position]) {
    case ' ':
        return parseUTC(text);
    case '.':
        return parseBG(text);
    default:
        return parseUS(text);
    }
}

bool DateTime::parseUS(const char* text)
{
    return parseNumericDate(*this, text, '/', {.day = 1, .month = 0, .year = 2});
}

bool DateTime::parseBG(const char* text)
{
    return parseNumericDate(*this, text, '.', {.day = 0, .month = 1, .year = 2});
}

bool DateTime::parseUTC(const char* text)
{
    if (text == nullptr)
        return false;
    String copy(text);
    copy.replace(",", " ");
    copy.replace("  ", " ");
    Array<String, int> fields;
    copy.split(' ', fields, true);
    if (fields.count() < 3 || fields[0].isEmpty())
        return false;
    const bool dayFirst = fields[0][0] >= '0' && fields[0][0] <= '9';
    const int day = Convert::str2int(fields[dayFirst ? 0 : 1]);
    const int month = parseMonth(fields[dayFirst ? 1 : 0]);
    const int year = Convert::str2int(fields[2]);
    if (!isValidDate(year, month, day))
        return false;
    setDateTime(year, month, day, 0, 0, 0);
    if (fields.count() == 3)
        return true;
    String time = fields[3];
    if (fields.count() >= 5)
        time += String(" ") + fields[4];
    return parseTime(time.c_str());
}

bool DateTime::parseDT14(const char* text)
{
    if (text == nullptr)
        return false;
    const std::string_view digits(text);
    if (digits.size() < 4)
        return false;
    // Year in four digits, then each later field in two, present when the text reaches that far.
    const auto field = [&](std::size_t position, std::size_t width, int missing) {
        return digits.size() >= position + width ? Convert::str2int(String(digits.substr(position, width))) : missing;
    };
    const int year = field(0, 4, 0);
    const int month = field(4, 2, 1);
    const int day = field(6, 2, 1);
    const int hour = field(8, 2, 0);
    const int minute = field(10, 2, 0);
    const int second = field(12, 2, 0);
    if (!isValidDate(year, month, day) || !isValidTime(hour, minute, second))
        return false;
    setDateTime(year, month, day, hour, minute, second);
    return true;
}

bool DateTime::parseTime(const char* text)
{
    if (text == nullptr)
        return false;
    const auto [time, zone] = cutAtBlank(String(text));
    Array<String, int> fields;
    time.split(':', fields, true);
    if (fields.count() != 3)
        return false;
    const int hour = Convert::str2int(fields[0]);
    const int minute = Convert::str2int(fields[1]);
    const int second = Convert::str2int(fields[2]);
    if (!isValidTime(hour, minute, second))
        return false;
    setTime(hour, minute, second);
    if (zone.isEmpty())
        return true;
    constexpr std::string_view kZonePrefix = "GMT";
    if (!zone.view().starts_with(kZonePrefix))
        return false;
    setTimeZone(Convert::str2int(String(zone.view().substr(kZonePrefix.size()))));
    return true;
}

int DateTime::parseMonth(const String& name)
{
    if (name.isEmpty())
        return -1;
    std::string lowered(name.view());
    std::transform(lowered.begin(), lowered.end(), lowered.begin(),
                   [](char byte) { return byte >= 'A' && byte <= 'Z' ? static_cast<char>(byte - 'A' + 'a') : byte; });
    const auto match = std::find_if(kMonths.begin(), kMonths.end(), [&](const Month& month) {
        return lowered == month.name || lowered == month.abbreviation;
    });
    return match == kMonths.end() ? -1 : static_cast<int>(match - kMonths.begin()) + 1;
}

std::int64_t DateTime::currentTimeMillis()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t DateTime::currentTimeNanos()
{
    using namespace std::chrono;
    return duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
}
