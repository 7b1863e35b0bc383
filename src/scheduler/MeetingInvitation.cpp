/*
 * Fills the invitation template with a meeting's values and derives the matching calendar values.
 * text() builds the dial-in text first, with its own round of replacements, then fills the main
 * template and puts the dial-in text in near the end. Both rounds share fillDate() and
 * replaceSpan(), so date and time read alike in both. The replacements depend on their order,
 * because some inserted texts bring placeholders of their own. calendarEntry() does not call
 * text(); its caller hands in the finished invitation.
 */
#include "scheduler/MeetingInvitation.h"

#include "scheduler/ReservationData.h"
#include "scheduler/TextTemplates.h"

#include <QCoreApplication>
#include <QUrl>

#include <algorithm>

namespace {

const QLatin1StringView kYear("<year>");
const QLatin1StringView kMonth("<month>");
const QLatin1StringView kDay("<day>");
const QLatin1StringView kHour("<hour>");
const QLatin1StringView kMinute("<minute>");
const QLatin1StringView kPasswordBegin("<pwd_line_beg>");
const QLatin1StringView kPasswordEnd("<pwd_line_end>");
// Contains placeholders itself, so it must enter the text before the password and the session id
// are filled in.
const QLatin1StringView kJoinPath("/?sp=<session_password>&sid=<session_id>");

// Pads with a zero on the left: 7 gives "07", 12 stays "12".
QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

/// Replaces the span from the first `first` through the end of the first `last` after it; false when the two are
/// missing or out of order.
bool replaceSpan(QString& text, QLatin1StringView first, QLatin1StringView last, const QString& with)
{
    const qsizetype begin = text.indexOf(first);
    if (begin < 0)
        return false;
    // The search starts at `begin`, so a `last` that stands only before `first` is not found and
    // the text stays untouched.
    const qsizetype end = text.indexOf(last, begin);
    if (end < 0)
        return false;
    text.replace(begin, end + last.size() - begin, with);
    return true;
}

/// Replaces the span of the date placeholders, from the first of them to the end of the last, whatever their order:
/// a translation may write the day first ("<day>.<month>.<year>"). False when there is none.
bool replaceDateSpan(QString& text, const QString& with)
{
    qsizetype begin = -1;
    qsizetype end = -1;
    // Widens one span over the placeholders found. In "<day>.<month>.<year>" the year gives 14 to
    // 20, the month moves the beginning to 6 and the day moves it to 0, so characters 0 to 20 are
    // replaced, separators included.
    for (const QLatin1StringView placeholder : {kYear, kMonth, kDay}) {
        const qsizetype at = text.indexOf(placeholder);
        if (at < 0)
            continue;
        begin = begin < 0 ? at : std::min(begin, at);
        end = std::max(end, at + placeholder.size());
    }
    if (begin < 0)
        return false;
    text.replace(begin, end - begin, with);
    return true;
}

/// The date placeholders: a weekday or the daily word for the span of a recurring meeting, the numbers for a
/// one-time one.
void fillDate(QString& text, const ReservationData& meeting, const MeetingInvitation::Values& values)
{
    const QDate date = meeting.m_startLocal.date();
    switch (meeting.m_recurrence) {
    // A recurring meeting has no single date, so one word takes the place of the whole span; a
    // one-time meeting keeps the template's own order and separators.
    case ReservationData::Weekly:
        replaceDateSpan(text, MeetingInvitation::weekdayText(meeting, values.dayNames));
        break;
    case ReservationData::Daily:
        replaceDateSpan(text, values.daily);
        break;
    case ReservationData::OneTime:
        text.replace(kYear, QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')));
        text.replace(kMonth, twoDigits(date.month()));
        text.replace(kDay, twoDigits(date.day()));
        break;
    default:
        break;
    }
}

QString dialInText(const ReservationData& meeting, const MeetingInvitation::Values& values, bool untranslated,
                   const QString& timeText)
{
    // Without call info the result is empty, and text() then replaces "<call_info>" with nothing.
    if (!meeting.m_includeCallInfo)
        return {};
    const TextTemplates& templates = *TextTemplates::Instance();
    // The meeting's own call info goes through the same replacements as the generated text, so
    // placeholders work in both.
    QString text = meeting.m_useExternalCallInfo ? meeting.m_callInfo
                                                 : templates.getCallInfo(values.withDialInNumbers, untranslated);
    QString id = meeting.m_key;
    id.remove(QLatin1Char('-'));
    text.replace(QLatin1StringView("<session_id>"), id);
    text.replace(QLatin1StringView("<session_key>"), meeting.getGUIKey());
    text.replace(QLatin1StringView("<session_password>"), meeting.m_password);
    text.replace(QLatin1StringView("<topic>"), meeting.m_topic);
    text.replace(QLatin1StringView("<url_telco>"),
                 templates.appendUilangToURL(values.webSiteAddress + QLatin1String("/jump/telco")));
    fillDate(text, meeting, values);
    // The span from the hour to the minute becomes the complete time text, zone included. Unlike
    // text(), this has no fallback when the span is not found.
    replaceSpan(text, kHour, kMinute, timeText);
    return text;
}

} // namespace

QString MeetingInvitation::timeText(const ReservationData& meeting, bool twelveHour)
{
    const QTime start = meeting.m_startLocal.time();
    QString text;
    if (twelveHour) {
        // The 12-hour clock has no hour 0: 0 gives "12 AM", 12 gives "12 PM" and 14 gives "02 PM".
        const int hour = start.hour() % 12 == 0 ? 12 : start.hour() % 12;
        text = twoDigits(hour) + QLatin1Char(':') + twoDigits(start.minute()) +
               (start.hour() > 11 ? QLatin1String(" PM") : QLatin1String(" AM"));
    } else {
        text = start.toString(QStringLiteral("HH:mm"));
    }
    return text + QLatin1Char(' ') + (meeting.m_timeZone.isEmpty() ? meeting.m_utcOffset : meeting.m_timeZone);
}

QString MeetingInvitation::weekdayText(const ReservationData& meeting, const QStringList& dayNames)
{
    const QDate date = meeting.m_startLocal.date();
    // QDate counts Monday as 1, so Monday maps to index 0, the first name. An invalid date gives
    // -1 and falls through to toString(), which returns an empty string for it.
    const int index = date.isValid() ? date.dayOfWeek() - 1 : -1;
    if (index >= 0 && index < dayNames.size())
        return dayNames.at(index);
    return date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString MeetingInvitation::text(const ReservationData& meeting, const Values& values)
{
    const QString duration = meeting.getDurationStr(values.hours, values.hour, values.min);
    const QString time = timeText(meeting, values.twelveHour);
    const QTime start = meeting.m_startLocal.time();
    QString id = meeting.m_key;
    id.remove(QLatin1Char('-'));

    const TextTemplates& templates = *TextTemplates::Instance();
    bool untranslated = false;
    QString text = templates.getInvitationTemplate(untranslated);
    const QString dialIn = dialInText(meeting, values, untranslated, time);

    // Has to come before the session id and password replacements below, which fill the
    // placeholders that kJoinPath brings in.
    text.replace(QLatin1StringView("<url_join_session>"), values.browserJoinAddress + kJoinPath);
    text.replace(QLatin1StringView("<url_dowload_guide>"),
                 templates.appendUilangToURL(values.webSiteAddress + QLatin1String("/jump/quickguide")));
    text.replace(QLatin1StringView("<url_product>"), values.webSiteAddress);
    text.replace(QLatin1StringView("<app_name>"), QCoreApplication::translate("QObject", "Nevaro"));
    text.replace(QLatin1StringView("<session_id>"), id);
    text.replace(QLatin1StringView("<session_key>"), meeting.getGUIKey());
    // Inside a link the password must be percent-encoded, so this runs before the plain
    // replacement: "a&b" becomes "sp=a%26b" in the link but stays "a&b" where people read it. In
    // the other order the link would receive the raw password.
    text.replace(QLatin1StringView("sp=<session_password>"),
                 QLatin1String("sp=") + QString::fromLatin1(QUrl::toPercentEncoding(meeting.m_password)));
    text.replace(QLatin1StringView("<session_password>"), meeting.m_password);
    text.replace(QLatin1StringView("<topic>"), meeting.m_topic);
    text.replace(QLatin1StringView("<url_session_login>"), values.sessionLoginAddress);
    fillDate(text, meeting, values);
    // When the template has no hour followed by a minute, the two are filled in separately as
    // 24-hour digits, without zone or AM/PM.
    if (!replaceSpan(text, kHour, kMinute, time)) {
        text.replace(kHour, twoDigits(start.hour()));
        text.replace(kMinute, twoDigits(start.minute()));
    }
    text.replace(QLatin1StringView("<duration>"), duration);
    text.replace(QLatin1StringView("<call_info>"), dialIn);
    // Without a password the whole marked block goes, markers included. Otherwise the two lines
    // below remove the opening marker and turn the closing one into a line break.
    if (meeting.m_password.isEmpty())
        replaceSpan(text, kPasswordBegin, kPasswordEnd, QString());
    text.replace(kPasswordBegin, QString());
    text.replace(kPasswordEnd, QStringLiteral("\n"));
    // Comes last so that line ends brought in by the inserted values, such as the call info, are
    // converted too.
    text.replace(QLatin1StringView("\r\n"), QLatin1StringView("\n"));
    return text;
}

MeetingInvitation::CalendarEntry
MeetingInvitation::calendarEntry(const ReservationData& meeting, const QString& invitation, const QString& productName,
                                 const QString& currentOffset, const QString& currentZone, const QString& sessionIdWord,
                                 const QString& seeDescription)
{
    CalendarEntry entry;
    entry.summary = meeting.m_topic;
    entry.description = invitation;
    entry.durationMinutes = QString::number(meeting.m_duration);
    if (meeting.isDaily())
        entry.frequency = QStringLiteral("DAILY;INTERVAL=1");
    else if (meeting.isWeekly())
        entry.frequency = QStringLiteral("WEEKLY;INTERVAL=1");

    // Zone names come back from the web service with blanks for "_": "America/New York" is "America/New_York".
    const auto sameZone = [](QString a, QString b) {
        // The parameters are taken by value because replace() changes them; the caller's strings
        // stay as they are.
        return a.replace(QLatin1Char('_'), QLatin1Char(' ')) == b.replace(QLatin1Char('_'), QLatin1Char(' '));
    };
    // Both the offset and the zone name must differ. If either matches, the entry keeps the
    // meeting's wall-clock start without "Z".
    const bool elsewhere = currentOffset != meeting.m_utcOffset && !sameZone(currentZone, meeting.m_timeZone);
    const QDateTime start = elsewhere ? meeting.m_startUTC : meeting.m_startLocal;
    entry.startDate = start.date().toString(QStringLiteral("yyyyMMdd"));
    // Whole minutes: a start saved with seconds still begins on the minute.
    entry.startTime = start.time().toString(QStringLiteral("HHmmss")).left(4) + QLatin1String("00");
    if (elsewhere)
        entry.startTime += QLatin1Char('Z');

    QString key = meeting.m_key;
    if (!key.contains(QLatin1Char('-'))) {
        // The later dash goes in first, so that it does not shift the earlier position:
        // "123456789" becomes "123456-789", then "123-456-789". A key that already has a dash is
        // left as it is.
        if (key.size() > 6)
            key.insert(6, QLatin1Char('-'));
        if (key.size() > 3)
            key.insert(3, QLatin1Char('-'));
    }
    entry.location = productName + QLatin1String(" - ") + sessionIdWord + QLatin1Char(' ') + key;
    if (meeting.m_includeCallInfo)
        entry.location += QLatin1Char(' ') + seeDescription;
    return entry;
}
