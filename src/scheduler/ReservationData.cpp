/*
 * Converts a planned meeting between the web service's texts and typed fields, and answers
 * questions about its start. load() splits "start_local_time" into wall-clock start, offset and
 * zone name; makeTimeString() joins them again, and fields() gathers the values for a request. The
 * wall-clock start and the offset text belong together: the UTC text is worked out from these two,
 * so whoever changes one must keep the other fitting. Parsing reports unreadable times as invalid
 * dates or empty strings instead of failing.
 */
#include "scheduler/ReservationData.h"

#include "base/Convert.h"
#include "base/XMLItem.h"
#include "session/wire/Text.h"

#include <QTimeZone>

#include <cstdlib>
#include <optional>
#include <utility>

namespace {

constexpr qint64 kSecondsPerHour = 3600;
constexpr qint64 kSecondsPerMinute = 60;
/// The head of a "start_local_time" text that holds the date, the time and the offset text.
constexpr int kTimeHeadLength = 26;
/// "(UTC+02:00)".
constexpr int kOffsetTextLength = 11;
/// The offset written once more after the zone name: "UTC+02".
constexpr int kOffsetSuffixLength = 6;
// Its 14 characters are also the length that dateAndTime() demands of the head of a time text.
const QString kTimePattern = QStringLiteral("yyyyMMddHHmmss");
const QLatin1StringView kUtc("UTC");

// Used for the key, the times and the reminder address; password, topic, organizer and call info
// go through decoded() instead.
QString plain(const XMLItem& meeting, const char* name)
{
    return QString::fromUtf8(meeting[name].m_value.toByteArray());
}

QString decoded(const XMLItem& meeting, const char* name)
{
    return tools::Text::decode(meeting[name].m_value);
}

/// The date and the time at the head of a "start_local_time" or "start_time" text, read apart so that no time
/// zone takes part.
std::optional<std::pair<QDate, QTime>> dateAndTime(const QString& text)
{
    // Cuts "20180514120000 (UTC+02:00)_..." at the first blank, leaving "20180514120000". A plain
    // UTC text has no blank and passes unchanged.
    QString head = text.left(kTimeHeadLength);
    if (const auto blank = head.indexOf(QLatin1Char(' ')); blank >= 0)
        head.truncate(blank);
    const QDate date = QDate::fromString(head.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(head.mid(8), QStringLiteral("HHmmss"));
    // The length check makes the head exactly a date and a time; a date alone is refused rather
    // than read as midnight.
    if (head.size() != kTimePattern.size() || !date.isValid() || !time.isValid())
        return std::nullopt;
    return std::pair{date, time};
}

// Latin-1 matches the fromLatin1() calls in utcStart() and fields(), which read these texts back.
String toString(const QString& text)
{
    const QByteArray bytes = text.toLatin1();
    return {bytes.constData(), static_cast<int>(bytes.size())};
}

} // namespace

void ReservationData::load(const XMLItem& meeting)
{
    m_active = Convert::str2bool(meeting["active"].m_value);
    m_key = plain(meeting, "key");
    m_password = decoded(meeting, "pass");
    const QString localTime = plain(meeting, "start_local_time");
    // One text feeds three fields: the start, the zone name and the offset.
    m_startLocal = parseSessionTime(localTime);
    m_timeZone = parseSessionTimeZone(localTime);
    m_utcOffset = parseSessionUTCdelay(localTime);
    // The text is already UTC: read straight into UTC, where no local daylight-saving change can move it.
    const auto utc = dateAndTime(plain(meeting, "start_time"));
    // An unreadable text leaves an invalid date and time, which callers can test with isValid().
    m_startUTC = utc ? QDateTime(utc->first, utc->second, QTimeZone::utc()) : QDateTime();
    m_topic = decoded(meeting, "topic");
    m_organizer = decoded(meeting, "organizer");
    m_duration = Convert::str2int(meeting["duration"].m_value);
    m_recurrence = Convert::str2int(meeting["recurrence"].m_value);
    m_profile = Convert::str2int(meeting["profile"].m_value);
    m_includeCallInfo = Convert::str2bool(meeting["include_call_info"].m_value);
    m_useExternalCallInfo = Convert::str2bool(meeting["use_external_call_info"].m_value);
    m_callInfo = decoded(meeting, "call_info");
    m_remindMe = Convert::str2bool(meeting["remind_me"].m_value);
    m_remindEmail = plain(meeting, "remind_email");
}

String ReservationData::makeTimeString() const
{
    const QString start = m_startLocal.toString(kTimePattern);
    if (m_timeZone.isEmpty())
        return toString(QStringLiteral("%1 (UTC+00:00)").arg(start));
    QString zone = m_timeZone;
    zone.replace(QLatin1Char(' '), QLatin1Char('_'));
    // Skips the opening bracket and takes six characters: "(UTC+02:00)" gives "UTC+02".
    // parseSessionTimeZone() cuts off exactly this many, so the two must stay in step.
    zone += m_utcOffset.mid(1, kOffsetSuffixLength);
    return toString(QStringLiteral("%1 %2_%3").arg(start, m_utcOffset, zone));
}

String ReservationData::getUTCstarttime() const
{
    // In "(UTC+02:00)" this is 1, so the sign stands at 4, the hours at 5 and the minutes at 8. An
    // empty offset text gives -1, fails both length checks below and counts as zero offset.
    const int at = static_cast<int>(m_utcOffset.indexOf(kUtc));
    const auto twoDigits = [this](int from) {
        bool ok = false;
        const int value = m_utcOffset.mid(from, 2).toInt(&ok);
        return ok ? value : 0;
    };
    int hours = 0;
    int minutes = 0;
    if (m_utcOffset.size() >= at + 9)
        minutes = twoDigits(at + 7);
    if (m_utcOffset.size() >= at + 6)
        hours = twoDigits(at + 4);
    // The sign applies to hours and minutes alike: "(UTC-03:30)" means -3 hours and -30 minutes,
    // not -3 hours and +30.
    if (m_utcOffset.mid(at + 3, 1) == QLatin1String("-")) {
        hours = -hours;
        minutes = -minutes;
    }
    // In UTC spec: a local start that this machine's clock skips or repeats keeps its wall-clock value.
    const QDateTime wallClock(m_startLocal.date(), m_startLocal.time(), QTimeZone::utc());
    // UTC is the wall clock minus the offset: 12:00 at +02:00 gives 10:00, and 12:00 at -03:30
    // gives 15:30. The date moves along when midnight is crossed.
    const QDateTime utc = wallClock.addSecs(-(hours * kSecondsPerHour + minutes * kSecondsPerMinute));
    return toString(utc.toString(kTimePattern));
}

QDateTime ReservationData::utcStart() const
{
    const QString text = QString::fromLatin1(getUTCstarttime().toByteArray());
    const QDate date = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(text.mid(8), QStringLiteral("HHmmss"));
    // An invalid local start yields an empty text above and therefore an invalid result here.
    return date.isValid() && time.isValid() ? QDateTime(date, time, QTimeZone::utc()) : QDateTime();
}

QString ReservationData::offsetText(int offsetSeconds)
{
    // The division drops seconds towards zero, so -30 seconds count as 0 and get "+". The sign is
    // then written apart from the magnitude: -12600 seconds are -210 minutes, "(UTC-03:30)".
    const int minutesEast = offsetSeconds / int(kSecondsPerMinute);
    const int magnitude = std::abs(minutesEast);
    return QStringLiteral("(UTC%1%2:%3)")
        .arg(minutesEast < 0 ? QLatin1Char('-') : QLatin1Char('+'))
        .arg(magnitude / 60, 2, 10, QLatin1Char('0'))
        .arg(magnitude % 60, 2, 10, QLatin1Char('0'));
}

QString ReservationData::offsetTextAt(const QTimeZone& zone, const QDateTime& start)
{
    if (!zone.isValid() || !start.date().isValid() || !start.time().isValid())
        return {};
    // Building the date and time in the zone itself applies its daylight-saving rules for that
    // day: Berlin gives +01:00 in January and +02:00 in July.
    return offsetText(QDateTime(start.date(), start.time(), zone).offsetFromUtc());
}

QTimeZone ReservationData::zoneNamed(const QString& name)
{
    if (name.isEmpty())
        return {};
    // Names travel with "_" for blanks and read back with blanks: "America/New York" is "America/New_York".
    QString id = name;
    id.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QByteArray bytes = id.toUtf8();
    // The lookup comes first, so a text that is no zone id, such as an offset text kept in
    // `m_timeZone`, gives an invalid zone.
    return QTimeZone::isTimeZoneIdAvailable(bytes) ? QTimeZone(bytes) : QTimeZone();
}

ReservationFields ReservationData::fields() const
{
    ReservationFields fields;
    fields.sessionKey = m_key;
    fields.sessionPassword = m_password;
    // Worked out anew from the local start and the offset; `m_startUTC` is not used here, so a
    // changed local start is sent in both texts.
    fields.utcStartTime = QString::fromLatin1(getUTCstarttime().toByteArray());
    fields.localStartTime = QString::fromLatin1(makeTimeString().toByteArray());
    fields.topic = m_topic;
    fields.organizer = m_organizer;
    fields.duration = m_duration;
    fields.recurrence = m_recurrence;
    fields.profileId = m_profile;
    fields.includeCallInfo = m_includeCallInfo;
    fields.useExternalCallInfo = m_useExternalCallInfo;
    fields.callInfo = m_callInfo;
    fields.remindMe = m_remindMe;
    fields.remindEmail = m_remindEmail;
    return fields;
}

QDateTime ReservationData::parseSessionTime(const QString& text)
{
    const auto parts = dateAndTime(text);
    return parts ? QDateTime(parts->first, parts->second) : QDateTime();
}

QString ReservationData::parseSessionUTCdelay(const QString& text)
{
    // Looks only at the first 26 characters, so the "UTC+02" after the zone name is not mistaken
    // for the offset. The position must be at least 1 because the bracket before "UTC" is part of
    // the result.
    const auto at = text.left(kTimeHeadLength).indexOf(kUtc);
    if (at < 1)
        return {};
    return text.mid(at - 1, kOffsetTextLength);
}

QString ReservationData::parseSessionTimeZone(const QString& text)
{
    QString copy = text;
    copy.replace(QLatin1Char('_'), QLatin1Char(' '));
    // Drops the closing "UTC+02". Swapping "_" for a blank keeps the length, so a position found
    // in `text` also holds in `copy`.
    copy.chop(kOffsetSuffixLength);
    const auto at = text.indexOf(kUtc);
    // "UTC" stands at 16 in "20180514120000 (UTC+02:00)_Europe/BerlinUTC+02"; 11 further on, past
    // the bracket and the "_", the name begins at 27. A text that ends with the offset leaves
    // nothing here and falls back to the offset text.
    const QString zone = at >= 0 ? copy.mid(at + kOffsetTextLength) : QString();
    return zone.isEmpty() ? parseSessionUTCdelay(text) : zone;
}

bool ReservationData::isToday(const QDateTime& now) const
{
    if (!m_startLocal.isValid())
        return false;
    // Covers all recurrences, including a first occurrence later today; the checks below need a
    // start that has already passed.
    if (m_startLocal.date() == now.date())
        return true;
    const bool started = now >= m_startLocal;
    if (isDaily())
        return started;
    if (isWeekly())
        return started && now.date().dayOfWeek() == m_startLocal.date().dayOfWeek();
    return false;
}

void ReservationData::adjustWeeklyDate(QDateTime& start, const QDateTime& now)
{
    constexpr qint64 kSecondsPerDay = 86400;
    constexpr qint64 kSecondsPerWeek = 604800;
    const int todayWeekday = now.date().dayOfWeek();
    const int startWeekday = start.date().dayOfWeek();
    start.setDate(now.date());
    // Puts the start on its weekday within the current Monday-to-Sunday week. With a Wednesday
    // start on a Friday, 3 - 5 goes back two days; that has passed, so the next line adds a week.
    // A start equal to `now` is not yet past.
    const qint64 seconds = start.toSecsSinceEpoch() + (startWeekday - todayWeekday) * kSecondsPerDay;
    start = QDateTime::fromSecsSinceEpoch(seconds < now.toSecsSinceEpoch() ? seconds + kSecondsPerWeek : seconds);
}

QString ReservationData::getGUIKey() const
{
    QString key = m_key;
    // Removing old dashes first makes the result the same for keys with and without them. Shorter
    // keys get fewer groups: "12345" gives "123-45".
    key.remove(QLatin1Char('-'));
    if (key.size() > 6)
        key.insert(6, QLatin1Char('-'));
    if (key.size() > 3)
        key.insert(3, QLatin1Char('-'));
    return key;
}

QString ReservationData::getDurationStr(int minutes, const QString& hours, const QString& hour, const QString& min)
{
    const int h = minutes / 60;
    const int m = minutes % 60;
    // Carries its own leading blank and is empty for full hours: 120 gives "2 hours", 150 gives "2
    // hours 30 min".
    const QString rest = m > 0 ? QStringLiteral(" %1 %2").arg(m).arg(min) : QString();
    if (minutes < 60)
        return m > 0 ? QStringLiteral("%1 %2").arg(m).arg(min) : QString();
    if (minutes < 120)
        return QStringLiteral("1 %1").arg(hour) + rest;
    return QStringLiteral("%1 %2").arg(h).arg(hours) + rest;
}

QString ReservationData::getDurationStr(const QString& hours, const QString& hour, const QString& min) const
{
    return getDurationStr(m_duration, hours, hour, min);
}

void ReservationData::parseDateTimeStr(QString& date, QString& time) const
{
    const QDate day = m_startLocal.date();
    const QTime clock = m_startLocal.time();
    date = QStringLiteral("%1-%2-%3")
               .arg(day.year(), 4, 10, QLatin1Char('0'))
               .arg(day.month(), 2, 10, QLatin1Char('0'))
               .arg(day.day(), 2, 10, QLatin1Char('0'));
    // Always the 24-hour clock with the offset text, unlike MeetingInvitation::timeText(), which
    // prefers the zone name.
    time = QStringLiteral("%1:%2 %3")
               .arg(clock.hour(), 2, 10, QLatin1Char('0'))
               .arg(clock.minute(), 2, 10, QLatin1Char('0'))
               .arg(m_utcOffset.isEmpty() ? QStringLiteral("UTC") : m_utcOffset);
}
