/*
 * Turns the raw fields of a meeting's description into the strings the lounge shows, in functions
 * that keep no state.
 */
#include "ui/start/WaitingLoungeText.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>

// Zero and negative lengths give an empty string; 45 gives "45 min", 90 "1 hour 30 min" and 120 "2
// hours".
QString WaitingLoungeText::getDurationStr(int minutes)
{
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    const QString restText =
        rest > 0 ? QStringLiteral("%1 %2").arg(rest).arg(QCoreApplication::translate("WaitingLoungeDialog", "min"))
                 : QString();
    if (minutes < -59 || hours == 0)
        return minutes < -59 ? QString() : restText;
    const QString hourText = QStringLiteral("%1 %2").arg(hours).arg(
        hours == 1 ? QCoreApplication::translate("WaitingLoungeDialog", "hour")
                   : QCoreApplication::translate("WaitingLoungeDialog", "hours"));
    return restText.isEmpty() ? hourText : hourText + u' ' + restText;
}

QString WaitingLoungeText::groupedKey(const QString& key)
{
    if (key.isEmpty())
        return QStringLiteral(" ");
    if (key.contains(u'-') || key.size() <= 4)
        return key;
    QString grouped = key;
    grouped.insert(3, u'-');
    // "1234567" has 8 characters after the first dash and becomes "123-456-7"; "123456" has 7 and
    // stays "123-456", without a dash at its end.
    if (grouped.size() >= 8)
        grouped.insert(7, u'-');
    return grouped;
}

QString WaitingLoungeText::parseSessionTime(const QString& startLocalTime, bool twelveHour)
{
    const QString stamp = startLocalTime.section(u' ', 0, 0);
    const QDate date = QDate::fromString(stamp.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(stamp.mid(8), QStringLiteral("HHmmss"));
    if (stamp.size() != 14 || !date.isValid() || !time.isValid())
        return {};
    const QString day = date.toString(QStringLiteral("yyyy-MM-dd"));
    if (!twelveHour)
        return day + u' ' + time.toString(QStringLiteral("HH:mm"));
    // Hours 0 and 12 both show as 12: 00:05 is "12:05 AM", 14:30 is "02:30 PM".
    const int hour12 = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QStringLiteral("%1 %2:%3 %4")
        .arg(day)
        .arg(hour12, 2, 10, QLatin1Char('0'))
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.hour() >= 12 ? QStringLiteral("PM") : QStringLiteral("AM"));
}

QString WaitingLoungeText::parseSessionTimeZone(const QString& startLocalTime)
{
    constexpr int kOffsetLength = 11;
    constexpr int kTrailerLength = 6;
    QString rest = startLocalTime;
    rest.replace(u'_', u' ');
    rest.chop(kTrailerLength);
    // The index comes from the unchanged text and still fits rest, as the replacement keeps the
    // length and chop cuts only the end. Eleven characters from the U skip "UTC+01:00)" and one
    // separator.
    const qsizetype utc = startLocalTime.indexOf(QStringLiteral("UTC"));
    if (utc >= 0) {
        QString zone = rest.mid(utc + kOffsetLength).trimmed();
        if (!zone.isEmpty())
            return zone;
    }
    return parseSessionUTCdelay(startLocalTime);
}

QString WaitingLoungeText::parseSessionUTCdelay(const QString& startLocalTime)
{
    const qsizetype utc = startLocalTime.left(26).indexOf(QStringLiteral("UTC"));
    // The character before "UTC" belongs to the result, as in "(UTC+01:00)", so a match at the
    // very start is refused.
    if (utc < 1)
        return {};
    return startLocalTime.mid(utc - 1, 11);
}

// The three dots come on top of kMaxShownLength.
QString WaitingLoungeText::elide(const QString& text)
{
    return text.size() > kMaxShownLength ? text.left(kMaxShownLength) + QStringLiteral("...") : text;
}
